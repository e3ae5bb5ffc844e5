#pragma once
// Stand-in for the third-person controller package: the free-climb action. In front of a steep wall
// of its climb layers the enter button makes the character hold the wall (the drag record's
// `inDrag`): gravity, the ground check, the controller's turning and the basic input are off, and
// the climb moves the character along the wall with the movement axes, facing it. Climbing past the
// top edge pulls the character onto the top; climbing down onto the ground, losing the wall, dying,
// the exit button or a disable let go. While it holds, the hands' IK goals rest on the wall. The
// input type is a template parameter (the input class at the top of the character's input chain);
// member definitions are in vFreeClimbImpl.h.
// Inserting a layer after it: docs/inserting-a-layer.md.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
struct RaycastHit;
}

// Where the climber holds the wall.
struct vClimbDragInfo {
    bool inDrag = false;       // holding a wall
    engine::Vector3 position;  // the wall point in front of the chest
    engine::Vector3 normal;    // the wall's normal there, toward the climber
};

template <class Input>
class vFreeClimb : public vBehaviour {
public:
    GenericInput enterInput{"E", "A", "Climb"};
    GenericInput exitInput{"Space", "X", "Jump"};

    int climbLayer = 1;
    float climbSpeed = 1.5f;          // metres per second at full input
    float climbSmooth = 8.0f;         // how fast oldInput follows the input, per second
    float wallDetectDistance = 0.6f;  // how far in front of the capsule a wall is looked for
    float wallGap = 0.05f;            // kept between the capsule and the wall
    float minWallAngle = 60.0f;       // degrees between the wall's normal and up that still count as a wall
    float handSpread = 0.25f;         // hands either side of the held point
    float handRaise = 0.45f;          // and above it

    vClimbDragInfo dragInfo;
    engine::Vector2 input;     // this frame's climb input: x along the wall, y up
    engine::Vector2 oldInput;  // the remembered input the climb moves with, following `input`
    engine::Ref<Input> tpInput;

    // After the controller, so that the climb's velocity is the one each physics step keeps.
    int ExecutionOrder() const override { return 1; }

    void Start() override;
    // Enter and exit buttons, the climb input and the animator's "InputHorizontal"/"InputVertical".
    void Update() override;
    // Along the wall, onto its top, or off it.
    void PhysicsUpdate() override;
    // Hands on the wall while holding it, their IK weights 0 otherwise.
    void OnIK(int layerIndex) override;
    void OnDisable() override;

    // A climbable wall in front and a character free to climb; the wall goes into the drag record.
    virtual bool CanEnterClimb();
    virtual void EnterClimb();
    // Lets go of the wall (nothing when not holding one).
    virtual void ExitClimb();

protected:
    typename Input::ControllerType* Controller() const;
    // A climbable wall hit by a level ray from `origin` along the climber's facing.
    bool FindWall(const engine::Vector3& origin, engine::RaycastHit& hit) const;
    void FaceWall();
    // Onto the top surface beyond the held edge; false when there is none to stand on.
    bool ClimbOntoTop();
    bool GroundBelowFeet() const;
    // Holds the basic input, the movement, the turning, the animations, the ground check and gravity
    // for the climb, and gives back what it held; here by keeping the values from before (the ground
    // check comes back on).
    virtual void TakeCharacter(typename Input::ControllerType& controller);
    virtual void GiveCharacterBack(typename Input::ControllerType& controller);

private:
    bool savedLockMovement_ = false;
    bool savedLockRotation_ = false;
    bool savedDisableAnimations_ = false;
    bool savedUseGravity_ = true;
};
