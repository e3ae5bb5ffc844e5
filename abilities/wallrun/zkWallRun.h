#pragma once
// The hero's wall run: when a forward probe meets a wall tagged "WallRun" and a short ray to the
// left-front or right-front finds a tagged wall, the hero sticks to that wall with gravity off, turns
// along it, runs with half its capsule height and a side camera, drains stamina, and can jump off
// toward a tagged wall across. The run state lives in the animator integer "WallRunState". The run
// turns the hero and holds it; what carries the body along the wall (or across, in a wall jump) is
// the scene's: see MoveAlongWall.
#include <string>

#include "abilities/core/zkAnimatorParameters.h"
#include "abilities/wallrun/WallRunAnimator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class HeroHold;
class zkThirdPersonInput;
class zkThirdPersonMotor;

class zkWallRun : public vBehaviour {
    ENGINE_COMPONENT(zkWallRun)
public:
    // Written to the animator integer "WallRunState".
    enum class WallRunStateType : int { None = 0, RunL = 1, RunR = 2, Jump = 3 };

    // Buttons. A forward press also jumps off the wall; the side buttons and the move-stop settings
    // below are kept for the scenes, no step reads them.
    GenericInput forwardInput{"W", "", ""};
    GenericInput leftInput{"A", "", ""};
    GenericInput rightInput{"D", "", ""};
    GenericInput sprintInput{"LeftShift", "LeftStickClick", "LeftStickClick"};  // held: sprint speed and stamina
    GenericInput wallJumpInput{"Space", "X", "X"};
    int moveStopLayerMask = 1;
    float maxMoveStopCheckDistance = 3;
    float moveStopWeight = 0;

    // Walls.
    std::string wallRunTag = "WallRun";
    int wallLayer = 1;               // layers of every wall ray
    float minGroundDistance = 0.3f;  // no step reads it
    float maxWallDistance = 1.2f;    // m, the side rays
    float wallRunHeight = 1.5f;      // m above the start the run climbs to
    float wallRunPositioningSpeed = 3;
    float wallRunSpeed = 5;                // m/s along the wall
    float wallRunSprintSpeed = 8;          // m/s
    float wallRunTime = 0;                 // s a run may last; 0: no limit
    bool useSprintToStartWallRun = false;  // no step reads it
    std::string cameraStateLSide = "WallRunL";
    std::string cameraStateRSide = "WallRunR";

    // Wall jump.
    bool useWallJump = true;
    bool useCameraDirectionForWallJump = false;  // along the camera instead of away from the wall
    bool cancelWhenWallJumpFail = true;          // a jump with no tagged wall to reach ends the run
    float maxWallJumpDistance = 10;              // m, also the reach of the forward probe
    float wallJumpSpeed = 12;                    // m/s
    float wallJumpAnimationLength = 1;           // s of the jump animation at speed 1
    float wallExitTime = 0.3f;                   // s without side checks after a start or a jump

    // Stamina.
    float wallRunStamina = 5;        // per second
    float wallRunSprintStamina = 8;  // per second
    float wallJumpStamina = 10;      // needed for a wall jump, not spent
    float staminaRecoveryDelay = 2.5f;

    // The abilities a run may start from (and then interrupts).
    std::string chainedAction = "Chained-Actions are provided as an option";
    bool allowFromGrapplingHook = true;
    bool allowFromGrapplingRope = true;

    engine::Event<> OnStartAction;
    engine::Event<> OnFinishAction;

    bool debugMode = false;

    // Run-time state.
    bool isAvailable = false;
    bool isOnAction = false;
    bool canStartAction = false;  // the last result of WallRunStartCondition
    bool hasLeftWall = false;     // the side wall of the run; kept from the start to the end of a run
    bool hasRightWall = false;
    float wallRunTimer = 0;  // s left of a time-limited run
    float wallExitTimer = 0;
    engine::Ref<zkThirdPersonInput> tpInput;
    engine::Ref<engine::Transform> tr;
    engine::RaycastHit wallHit;  // the wall in use
    engine::Vector3 wallRunDirection;
    engine::Vector3 wallJumpDirection;
    engine::Vector3 wallJumpStartPoint;
    float wallRunTargetHeight = 0;  // world y the run climbs or sinks to
    float wallDistance = 0;         // kept from the wall: the capsule's diameter
    int animationSpeedHash = zkAnimatorParameters::AnimationSpeed.id;
    int wallRunStateHash = WallRunAnimator::WallRunState.id;
    bool StartClimb = false;       // set by a jump press that starts a run; no step reads it
    float wallRunUpwardSpeed = 3;  // m/s toward wallRunTargetHeight

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    virtual float AnimationSpeed() const;
    virtual void SetAnimationSpeed(float value);
    bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }
    // The animator's "WallRunState"; None without a playing animator.
    WallRunStateType WallRunState() const;
    void SetWallRunState(WallRunStateType value);
    // 0.2 m above the feet, where the side rays start.
    engine::Vector3 WallCheckPosition() const;
    // 45 degrees to the left and to the right of straight ahead.
    engine::Vector3 LeftWallCheckDirection() const;
    engine::Vector3 RightWallCheckDirection() const;
    float WallJumpRemainDistance() const;

    void Start() override;
    // Counts the run's timers down, probes ahead and starts, keeps or ends a run.
    void PhysicsUpdate() override;
    static void BindMethods(engine::MethodBinder& bind);

    // Waits for the end of the first frame, then finds the hero's input.
    virtual engine::Routine StartAbility();
    // Given each jump press first (by the input); true when the run takes it: a press during a run
    // is swallowed, and one that may start a run starts it.
    virtual bool JumpInput();
    // Jumps off the wall on the wall-jump or forward button, toward a tagged wall within reach.
    virtual void WallJumpInput();
    // Looks for a tagged wall to the left-front and right-front, and starts a run along the one found.
    virtual void CheckForWall();
    virtual void StartWallRun();
    // Whether a run may start now; also stored in canStartAction. It needs stamina, and after a run
    // whose time ran out, a landing first.
    virtual bool WallRunStartCondition();
    // Interrupts the hook or the rope that a starting run replaces.
    virtual void CheckChainedAction();
    virtual void SetCameraState();
    // Half the standing height while running.
    virtual void SetCapsuleCollider(bool activated);
    // Drains a step of stamina; false when none is left.
    virtual bool StaminaConsumption();
    // The per-step control of a running run: the target height follows the input, and the direction
    // keeps facing the way the hero looks.
    virtual void WallRunControl();
    // A full movement step with its own exit test, for scenes that wire it.
    virtual void WallRunControlBackup();
    // `triggeredByJoystick` starts a run past its start condition.
    virtual void EnterActionState(bool triggeredByJoystick);
    // Ends a running run, whoever asks. (An unforced call once ended a run only after the time limit,
    // with no side wall or with no stamina left, so another ability starting ran beside it.)
    virtual void ExitActionState(bool triggeredByJoystick);
    // Sets the motor's movement input to straight ahead: the run keeps going while the basic input is
    // locked. The hero recipe wires it to the run's start.
    void StartRun();
    // The body's velocity for the current state: along the wall toward the target height, or across
    // to the target wall in a wall jump. The scene calls it every physics step of a run, in place of
    // the motion that the run's animations would carry.
    void MoveAlongWall();

protected:
    zkThirdPersonMotor* Motor() const;
    // The same where a run needs it: a missing one throws the missing-reference error.
    zkThirdPersonMotor& HeroMotor() const;
    // The hero's hold, through which a run takes the hero and gives it back.
    HeroHold& Hold() const;
    engine::Animator* LiveAnimator() const;

private:
    bool HasMoveInput() const;
    bool SprintHeld() const;
    void CountDownTimers(float step);
    // A ray against the wall layer that hits a game object tagged wallRunTag.
    bool HitsTaggedWall(const engine::Vector3& origin, const engine::Vector3& direction, float distance,
                        engine::RaycastHit& hit) const;
    // Along the wall, turned toward the way the hero faces.
    void FaceRunDirection();
    // Toward wallRunTargetHeight at wallRunUpwardSpeed, without passing it.
    float VerticalSpeedToTarget(float step) const;
    void SetRunVelocity(bool hasMoveInput, float step);
    void KeepWallDistance(float step);
    bool TimeIsUp() const;
    bool RunMustEnd();
    void HoldHero();
    void GiveHeroBack();

    bool landBeforeNextRun_ = false;  // the last run's time ran out, and the hero has not landed since
};
