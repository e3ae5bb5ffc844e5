#pragma once
// Soft flying: the hero takes off from the ground (a short scripted lift-off) or from the air, glides
// along the way its body faces, steers pitch and yaw with the two movement axes, can hold a fast turn
// that keeps the old course, brakes in the air, fires a timed boost, and ends the flight by landing or
// falling back to the ground. The flight moves the hero's rigid body directly, with gravity off, and
// shows its state in the animator integer "FlyingState". Starting a flight ends the ability the hero
// was using, when its switch allows it.
#include <array>
#include <string>
#include <vector>

#include "abilities/casts/IZRKColliderFilter.h"
#include "abilities/casts/zkZRKShapes.h"
#include "abilities/core/zkValueTypes.h"
#include "abilities/flying/SoftFlyingAnimator.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Animator;
class Collider;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine
class HeroHold;
class vRagdoll;
class zkThirdPersonInput;
class zkThirdPersonMotor;

class zkSoftFlying : public vBehaviour, public IZRKColliderFilter {
    ENGINE_COMPONENT(zkSoftFlying)
public:
    // Written to the animator integer "FlyingState".
    enum class FlyingAnimatorState : int {
        None = 0,
        JumpToFlyng = 1,
        Flying = 2,
        ReadyToBoost = 3,
        AirBrake = 4,
        Landing = 5,
        Falling = 6,
    };
    // What an obstacle in front does to the flight.
    enum class CollisionBehaviour : int { None = 0, CancelFlying = 1, AirBrake = 2 };

    static constexpr float ANIMATOR_SMOOTH = 0.2f;  // damping time of the animator's input floats

    zkSoftFlying();

    // Buttons and axes. The toggle counts only while the sub-input is held (or went down in the same
    // frame, so that one tap of a control that feeds both starts or ends a flight).
    GenericInput flyingToggleInput{"Space", "", ""};
    GenericInput flyingToggleSubInput{"LeftShift", "", ""};  // while held it also keeps the air brake off
    bool invertPitching = false;
    GenericInput verticalInput{"Vertical", "", ""};
    GenericInput horizontalInput{"Horizontal", "", ""};
    GenericInput fastTurnInput{"LeftShift", "", ""};
    GenericInput boostInput{"LeftControl", "", ""};
    GenericInput airBrakeInput{"Space", "", ""};

    // Camera.
    std::string flyingCameraState = "SoftFlying";
    bool useLockCamera = false;                      // behind the hero from entering Flying to the end of the flight
    zkFloatOrigin behindTargetSmoothRotation{3, 0};  // origin: while locked; current: the camera's own
    bool oldAutoBehindTarget = false;
    float oldBehindTargetDelay = 0;
    bool startFlyingToCameraDirection = true;

    // Lift-off: height added per physics step, by elapsed time.
    engine::AnimationCurve jumpToFlyingCurve{{0.0f, 0.05f, 0.0f, 0.35f}, {0.8f, 0.0f}};
    float jumpToFlyingDuration = 0;  // the time of the curve's last key, taken when lift-off starts
    float jumpToFlyingTimer = 0;

    // Speed and turning.
    float flyingDrag = 0.2f;
    float minStartFlyingSpeed = 1.5f;
    float maxFlyingSpeed = 4;
    float flyingSpeedAccel = 1.5f;  // speed to velocity, normal mode
    float speedReduceRatio = 0.1f;  // speed lost per step of a fast turn, scaled by dotFactor
    float rotationSpeed = 3;
    float resetPoseSpeed = 50;
    zkFloatMinMax pitchingAngle{-360, 90, 0};
    zkFloatMinMax yawingAngle{-360, 360, 0};
    zkFloatMinMax pitchingSpeed{10, 40, 0};  // min normally, max during a fast turn
    zkFloatMinMax yawingSpeed{10, 40, 0};

    // Ground, gravity and fall.
    float minGroundDistance = 0.2f;
    float extraGravity = 5;  // added while landing or falling
    float fallMinHeight = 20;
    float fallMinVerticalVelocity = -15;

    // Stamina, per second.
    float stamina = 2;
    float boostStamina = 10;
    float staminaRecoveryDelay = 2.5f;

    // Faster mode (open space ahead) and boost.
    float maxFasterFlyingSpeed = 10;
    float fasterFlyingSpeedAccel = 2;
    float maxBoostSpeed = 15;
    zkFloatOrigin boostTime{3.5f, 0};  // origin: boost length; current: time left
    engine::AnimationCurve boostSpeedCurve{
        {0.0f, 1.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -5.0f, 0.0f}};
    float cancelBoostDotFactor = 0.5f;

    // Air brake.
    zkFloatOrigin airBrakeTime{2, 0};  // origin: time to a stop; current: braking time elapsed
    bool rotateOnAirBrake = true;
    float rotateSpeedOnAirBrake = 1;

    bool useAirResistance = true;
    float flyingGravity = 10;  // along the body, in Flying and ReadyToBoost

    // Detection.
    int groundLayerMask = 1;
    zkZRKSphereCast surfaceCaster;
    int obstacleLayerMask = 1;
    zkZRKSphereCast collisionCaster;
    CollisionBehaviour collisionBehaviour = CollisionBehaviour::None;
    zkFloatMinMax collisionAngle{30, 90, 0};  // current: the last measured angle
    zkFloatOrigin crashVelocity{8, 0};        // origin: crash speed; current: the last measured speed
    bool useCrashRagdoll = true;
    float collisionKnockBackForce = 0.2f;
    zkZRKBoxCast fasterFlyingCaster;

    // Effects.
    engine::Ref<engine::SceneObject> airTrailsObj;  // active only in Flying
    engine::Ref<engine::SceneObject> shockWaveReadyFxPrefab;
    engine::Ref<engine::SceneObject> shockWaveFxPrefab;

    // The abilities a flight may start from (and then ends).
    std::string chainedAction = "Chained-Actions are provided as an option";
    bool allowFromVehicleRider = true;
    bool allowFromGrapplingRope = true;
    bool allowFromGrapplingHook = true;
    bool allowFromMotorcycle = true;
    bool allowFromWallRun = true;

    engine::Event<> OnStartOnGround;
    engine::Event<> OnStartOnAir;
    engine::Event<> OnFinishJumpToFlyng;
    engine::Event<> OnFinish;
    engine::Event<> OnStartBoost;
    engine::Event<> OnFinishBoost;
    engine::Event<> OnStartLanding;
    engine::Event<> OnStartFalling;
    engine::Event<> OnCrash;

    bool debugMode = false;

    // Run-time state.
    bool isAvailable = false;
    bool isOnAction = false;  // from the start of a flight to its end, landing and falling included
    FlyingAnimatorState flyingState = FlyingAnimatorState::None;
    engine::Vector2 input;  // x yaw axis, y pitch axis
    bool hasFastTurnInput = false;
    bool hasAirBrakeInput = false;
    bool hasCollisionAirBrake = false;
    zkFloatOrigin speed{0, 0};  // current: flying speed; origin: the speed when the air brake began
    bool isFasterFlyingMode = false;
    float dot = 0;
    float dotFactor = 0;  // 0 moving straight ahead, 0.5 sideways, 1 backwards
    engine::Ref<zkThirdPersonInput> tpInput;
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<vRagdoll> ragdoll;
    std::vector<engine::Ref<engine::Collider>> colliders;  // the hero's own, active at creation
    float flyingSpeedReciprocal = 0;
    float fasterFlyingSpeedReciprocal = 0;
    float speedProportion = 0;  // speed share of maxBoostSpeed, 0..1
    float origianlDrag = 0;
    engine::Vector3 currentAirResistance;
    engine::Vector3 fixedDirection;  // the course kept by a fast turn or an air brake
    bool fastTurnTriggered = false;
    engine::Vector3 eulerAngles;  // last commanded pitch, yaw, 0
    // Runs every frame of a flight, before the input is read.
    engine::Event<> OnUpdate;
    int flyingStateHash = SoftFlyingAnimator::FlyingState.id;

    // IZRKColliderFilter: the hero's own colliders never count.
    bool FilterCollider(engine::Collider& collider) override;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }
    virtual FlyingAnimatorState FlyingState() const { return flyingState; }
    // Stores the state and writes it to the animator, when it changes.
    virtual void SetFlyingState(FlyingAnimatorState value);
    virtual engine::Vector3 CameraDirection() const;
    // Open space ahead at the last forward detection; false while that detection is off.
    virtual bool IsFasterFlyingMode();
    // +1 nose straight down, 0 level, -1 straight up.
    virtual float ToGroundAngleFactor() const;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void PhysicsUpdate() override;

    // Waits for the end of the first frame, then finds the hero's input and body.
    virtual engine::Routine StartAbility();
    // Collisions between every collider of the hero and `collider`, at once or after `delay` seconds.
    virtual void IgnoreColliders(engine::Collider* collider, bool ignore);
    virtual void DelayedIgnoreCollision(engine::Collider* collider, bool ignore, float delay);

    // The only way the state changes.
    virtual void SetFlyingMode(FlyingAnimatorState newMode);

    // Frame input.
    virtual void ToggleFlyingInput();
    virtual void FlyingInput();
    virtual void FastTurnInput();
    virtual void AirBrakeInput();
    virtual void BoostInput();
    virtual void UpdateRotation();

    // Physics step.
    virtual void UpdateFlying();
    // Drains the flight's stamina; false when none is left.
    virtual bool StaminaConsumption();
    virtual void UpdateSurfaceDetection();
    virtual void UpdateCollisionDetection();
    virtual void UpdateForwardDetection();

    // Boost: ReadyToBoost on the button, the boost itself on the ready-to-boost animation's event.
    virtual bool BoostStartCondition();
    virtual void StartBoost();
    virtual void FinishBoost();
    static void BindMethods(engine::MethodBinder& bind);

    // Body.
    virtual void RotateToDirection(engine::Vector3 direction);
    virtual void UpdateAnglesFromTransform();
    virtual void ResetPose(bool immediate);
    // Lying along Z in Flying, standing along Y otherwise.
    virtual void SetCapsuleCollider();
    virtual void LockCamera(bool lockCamera);

    // Take-off, landing and leaving.
    virtual bool StartFlyingCondition();
    // Ends the abilities a starting flight replaces.
    virtual void CheckChainedAction();
    virtual void EnterActionState(bool fromGround);
    virtual void EnterLandingState(bool isFalling);
    // Ends a flight; nothing outside one.
    virtual void ExitActionState();

protected:
    engine::Routine DoIgnoreCollision(engine::Ref<engine::Collider> collider, bool ignore, float delay);

    // The hero's motor: the input's controller; null without either.
    zkThirdPersonMotor* Motor() const;
    // The same where a flight needs it: a missing one throws the missing-reference error.
    zkThirdPersonMotor& HeroMotor() const;
    // The hero's hold, through which a flight takes the hero and gives it back.
    HeroHold& Hold() const;
    // The motor's animator when it plays a controller, else null.
    engine::Animator* LiveAnimator() const;

private:
    static constexpr int kUprightAxis = 1;  // the capsule's axis standing: Y
    static constexpr int kLyingAxis = 2;    // lying along the flight: Z

    bool InState(FlyingAnimatorState state) const { return flyingState == state; }
    bool InFlight() const;
    bool InControlledFlight() const;  // Flying, ReadyToBoost or AirBrake
    bool SubInputHeld() const;
    void SetTrailsActive(bool active) const;
    void SpawnEffect(const engine::Ref<engine::SceneObject>& prefab, const engine::Vector3& position) const;
    void SetBodyFloat(int id, float value) const;
    void ClearInputFloats() const;
    // A collision with behaviour CancelFlying: a crash or a soft contact, and the flight ends.
    void CrashOrLand(const engine::RaycastHit& hit);
    // The parts of UpdateFlying.
    void UpdateLiftOff();
    // Of `rise`, what the hero's capsule, its feet at `feet`, can rise before it meets an obstacle (its
    // own colliders aside).
    float RoomToRise(const engine::Vector3& feet, float rise);
    void UpdateSpeed(zkThirdPersonMotor& motor, float step);
    void UpdateBrakingSpeed(float step);
    void UpdateBoostSpeed(float step);
    void UpdateCruiseSpeed(float step);
    void UpdateDotFactor();
    void ApplyFlightVelocity();
    void UpdateDescent(zkThirdPersonMotor& motor);
    void ApplyAirResistance(const zkThirdPersonMotor& motor);

    bool cameraLocked_ = false;  // LockCamera saved the camera's own settings and has not given them back
    float descentVelocity_ = 0;  // the vertical velocity of the last step of a descent still in the air
    float liftOffHeight_ = 0;    // m: as high as the lift-off has carried the feet
    std::array<engine::RaycastHit, 8> riseHits_;
};
