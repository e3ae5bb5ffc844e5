#pragma once
// Stand-in for the third-person controller package: the ladder action of a character. At a ladder
// (its trigger) the enter button takes it, on the ground or in the air: the body turns kinematic,
// the basic input and the motor's movement, turning and ground check are held, the character moves
// onto the ladder and then climbs with the vertical axis. Climbing past the top steps off there,
// climbing down to the foot or the exit button lets go, and everything held is given back. The
// input type is a template parameter; member definitions are in vLadderActionImpl.h.
#include "engine/core/Ref.h"
#include "kits/third_person/actions/vTriggerLadderAction.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Collider;
}

template <class Input>
class vLadderAction : public vBehaviour {
public:
    GenericInput enterInput{"E", "A", "A"};
    GenericInput exitInput{"Space", "X", "X"};
    float climbSpeed = 1.5f;  // metres per second at full vertical input
    float enterSpeed = 3.0f;  // metres per second onto the ladder

    engine::Ref<vTriggerLadderAction> targetLadderAction;  // the ladder the character is at
    engine::Ref<vTriggerLadderAction> ladderAction;        // the ladder in use
    bool enterLadderStarted = false;                       // from the entry to letting go
    bool isUsingLadder = false;                            // on the ladder, climbing
    engine::Ref<Input> tpInput;

    void Start() override;
    // The enter button, then the entry or the climb.
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    // With a ladder at hand, no custom action, the button just pressed, no entry started, no ladder
    // in use and the ladder not automatic: the entry.
    virtual void EnterLadderInput();
    virtual void TriggerEnterLadder();
    virtual void UsingLadder();
    virtual void ExitLadder();

protected:
    typename Input::ControllerType* Controller() const;
    // Holds the basic input, the movement, the turning, the ground check and a kinematic body for the
    // ladder, and gives back what it held; here by keeping the values from before.
    virtual void TakeCharacter(typename Input::ControllerType& controller, Input& input);
    virtual void GiveCharacterBack();

private:
    bool savedLockInput_ = false;
    bool savedLockMovement_ = false;
    bool savedLockRotation_ = false;
    bool savedDisableCheckGround_ = false;
    bool savedKinematic_ = false;
};
