#pragma once
// Stand-in for the third-person controller package: the motor. A rigid-body capsule that checks the
// ground every physics step, walks, runs and sprints with the speeds of its movement-speed records,
// jumps, falls (with fall damage), crouches, rolls, slides on steep ground and spends and recovers
// stamina. Its base is a template parameter so that another layer can be inserted between it and
// the character; the member definitions are in vThirdPersonMotorImpl.h.
// Inserting a layer after it: docs/inserting-a-layer.md.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "kits/third_person/character/vCharacter.h"
#include "kits/third_person/character/vMovementSpeed.h"

namespace engine {
class CapsuleCollider;
class PhysicsMaterial;
class RigidBody;
}  // namespace engine

enum class vLocomotionType { FreeWithStrafe, OnlyStrafe, OnlyFree };
// How a dead character falls: its "Dead" state, that state and the ragdoll, or the ragdoll alone.
enum class vDeathBy { Animation, AnimationWithRagdoll, Ragdoll };

template <class Base>
class vThirdPersonMotor : public Base {
public:
    // Layers above call the motor's own overloads through this type, so that a layer in between
    // that adds an overload of the same name (RotateToDirection, CanExitCrouch) hides none of them.
    using MotorType = vThirdPersonMotor;

    // Locomotion.
    vLocomotionType locomotionType = vLocomotionType::FreeWithStrafe;
    vMovementSpeed freeSpeed;
    vMovementSpeed strafeSpeed;
    bool useContinuousSprint = true;  // a sprint once started lasts while the character moves
    vDeathBy deathBy = vDeathBy::Animation;

    // Jump and air.
    bool jumpWithRigidbodyForce = false;  // the lift is added to the body's velocity instead of replacing it
    bool jumpAndRotate = true;            // turns toward the input while airborne
    float jumpTimer = 0.3f;               // seconds of rising during which the ground is not checked
    float jumpHeight = 4.0f;              // metres the lift carries the character
    float jumpStandingDelay = 0.25f;      // a jump from standing leaves the ground after this
    float airSpeed = 5.0f;
    float airSmooth = 6.0f;

    // Ground.
    int groundLayer = 1;
    float groundMinDistance = 0.25f;  // grounded at or below this distance
    float groundMaxDistance = 0.5f;   // stays grounded up to this distance while walking
    float groundCheckRange = 10.0f;   // how far below the feet the ground is looked for
    float slopeLimit = 75.0f;
    bool useSlide = true;
    float slideDownVelocity = 7.0f;
    float slideSidewaysVelocity = 5.0f;

    // Fall.
    float fallMinHeight = 6.0f;
    float fallMinVerticalVelocity = -10.0f;
    float fallDamage = 10.0f;  // health per metre fallen beyond fallMinHeight

    // Crouch and roll.
    float crouchHeightFactor = 0.6f;  // capsule height while crouching or rolling, share of the standing height
    float crouchHeadDetect = 0.95f;
    int autoCrouchLayer = 1;
    float rollSpeed = 8.0f;
    float rollDuration = 0.8f;
    float timeToRollAgain = 0.6f;  // a roll may start again once the current one has run this long
    bool noDamageWhileRolling = true;
    bool noActiveRagdollWhileRolling = true;

    // Stamina.
    float maxStamina = 200.0f;
    float staminaRecovery = 1.2f;       // added each physics step once the recovery delay has run out
    float staminaRecoveryDelay = 1.0f;  // pause after sprinting, jumping or rolling
    float sprintStamina = 30.0f;        // per second
    float jumpStamina = 30.0f;
    float rollStamina = 25.0f;
    float currentStamina = 0;
    float currentStaminaRecoveryDelay = 0;
    engine::Event<> onStaminaEnd;
    engine::Event<float> onChangeStamina;
    engine::Event<float> onChangeMaxStamina;

    // Components, found when the motor starts.
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::CapsuleCollider> _capsuleCollider;

    // State.
    engine::Vector3 input;                                     // x side, z forward, as the input handler writes it
    float inputMagnitude = 0;                                  // 0.5 walking, 1 running, 1.5 sprinting at full input
    engine::Vector3 moveDirection;                             // world direction of the input, its length the input's
    engine::Vector3 cameraForward = engine::Vector3::forward;  // level forward of the last reference
    float moveSpeed = 0;
    float horizontalSpeed = 0;  // animator side and forward inputs
    float verticalSpeed = 0;
    float verticalVelocity = 0;
    float groundDistance = 0;
    engine::RaycastHit groundHit;
    float heightReached = 0;  // highest point since the character left the ground
    bool isStrafing = false;
    bool isSprinting = false;
    bool isCrouching = false;
    bool isJumping = false;
    bool isRolling = false;
    bool isSliding = false;
    bool isGrounded = false;
    bool customAction = false;
    bool lockMovement = false;
    bool lockRotation = false;
    bool lockSetMoveSpeed = false;
    bool lockStrafe = false;
    bool disableAnimations = false;
    bool disableCheckGround = false;
    engine::Vector3 colliderCenterDefault;
    float colliderRadiusDefault = 0;
    float colliderHeightDefault = 0;

    void Start() override;
    // Finds the components, checks the settings and takes the capsule's shape as its defaults.
    virtual void Init();
    // One physics step: ground check, capsule height, jump, air control, roll, stamina.
    virtual void UpdateMotor();
    virtual void CheckGround();
    virtual void ControlCapsuleHeight();
    virtual void AirControl();
    virtual void CheckGroundDistance();
    virtual void CheckFallDamage();
    // Moves the grounded character along the ground toward `direction` (its length the input's).
    virtual void MoveCharacter(const engine::Vector3& direction);
    // The target speed of the record for the current state, approached with its smoothing.
    virtual void SetControllerMoveSpeed(const vMovementSpeed& speed);
    // Turns toward a level direction at the current record's rotation speed, or at a given one.
    virtual void RotateToDirection(engine::Vector3 direction);
    virtual void RotateToDirection(engine::Vector3 direction, float rotationSpeed);
    // Whether there is head room to stand up.
    virtual bool CanExitCrouch();
    // Takes stamina once, or per second (value times the physics step); never below 0.
    virtual void ReduceStamina(float value, bool accumulative);
    virtual void ChangeStamina(int value);
    virtual void ChangeMaxStamina(int value);
    virtual void StaminaRecovery();
    virtual bool IgnoreDamageRolling() const;
    virtual bool IgnoreDamageActiveRagdollRolling() const;
    // Damage while rolling may be ignored (and its ragdoll), then the character's intake.
    void TakeDamage(vDamage damage) override;

    bool CanRollAgain() const { return isRolling && rollTimer >= timeToRollAgain; }
    float GroundAngle() const;
    // Rigid body, capsule and animator are present; without them the character stays still.
    bool IsMotorReady() const;
    const vMovementSpeed& CurrentSpeed() const { return isStrafing ? strafeSpeed : freeSpeed; }
    // An angle in degrees brought into 0..360.
    static float NormalizeAngle(float angle);

protected:
    // Nothing blocks the character just ahead, so the air control may push it forward.
    virtual bool JumpFwdCondition() const;
    virtual void ControlJumpBehaviour();
    virtual void ControlRollBehaviour();
    virtual void ControlSprintStamina();
    void CheckHealth() override;
    // Lifts the character off for a jump of jumpHeight.
    void ApplyJumpVelocity();
    // A jump or roll starts: counters and state.
    void BeginJump(bool standingStart);
    void BeginRoll();
    void SetStamina(float value);

    float jumpCounter = 0;
    float jumpStandingTimer = 0;
    float rollTimer = 0;
    engine::Vector3 rollDirection;

private:
    void ClampSettings();
    void FindComponents();
    // Reports a missing component once; true when the motor can run. Asked by every step of the motor,
    // so the ready case is a few reads inline.
    bool CheckReady() { return IsMotorReady() || ReportNotReady(); }
    bool ReportNotReady();
    void SetSlippery(bool slippery);
    void SlideDownSlope();

    std::shared_ptr<engine::PhysicsMaterial> frictionPhysics_;
    std::shared_ptr<engine::PhysicsMaterial> slippyPhysics_;
    bool slippery_ = false;
    bool reportedMissing_ = false;
    float fallVelocity_ = 0;  // vertical velocity of the last airborne step
};
