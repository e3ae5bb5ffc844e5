#pragma once
// The motorcycle's state, shared by the pack's bikes: health (it is a health controller), stamina,
// engine speed, gear, speed limits, lean and steering, jump and boost, and the rider who is on it.
// zkMotorcycle adds the wheels, the engine, the rider's enter and exit and the physics step.
#include "abilities/core/zkHealthController.h"
#include "abilities/core/zkValueTypes.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "vehicles/motorcycle/zkGroundData.h"

namespace engine {
class Animator;
class CapsuleCollider;
class RigidBody;
class SceneObject;
class Transform;
}  // namespace engine
class zkEngineSound;
class zkMotorcycleRider;
class zkVWLauncher;
class zkVWRocketLauncher;
struct vDamage;

class zkMotorcycleBase : public zkHealthController {
public:
    enum class Axis : int { X = 0, Y = 1, Z = 2 };

    static constexpr float MIN_SPEED_THRESHOLD = 1.0f;  // km/h; boosting slower costs nothing

    // Stamina.
    zkFloatOrigin maxStamina{500, 500};         // origin: maximum, current: present stamina
    zkFloatOrigin staminaRecovery{1.2f, 1.2f};  // current: stamina added per physics step while recovering
    float staminaRecoveryDelay = 0;             // s left before stamina recovers again
    float inventoryCameraPosition = -0.15f;     // m: the rider's inventory camera height while riding

    // Jump and boost.
    zkIntOrigin maxJumpCount{3, 3};  // origin: jumps before touching ground again; current: jumps made
    float jumpStamina = 20;
    float jumpStaminaRecoveryDelay = 2;   // s
    zkFloatOrigin jumpDuration{0.4f, 0};  // origin: length of the lift (s); current: time left
    float jumpHeight = 5;                 // m/s held upward during the lift
    float jumpForce = 8;                  // the jump impulse and the push in the air
    float boostMultiplier = 2;            // on the motor torque of the rear powered wheels
    float boostStamina = 15;              // per s
    float bostStaminaRecoveryDelay = 2;   // s
    float jumpBoostForceMultiplier = 5;
    float overturnedAngle = 55;  // overturned when the up axis' height is below -overturnedAngle * 0.01

    // Body, handlebar and steering.
    engine::Ref<engine::Transform> bodyTransform;  // the visible body that leans; a child of the bike
    engine::Ref<engine::Transform> centerOfMass;
    engine::Ref<engine::Transform> steeringWheel;  // optional
    Axis steeringWheelAxis = Axis::Y;
    zkFloatOrigin steeringAngle{30, 0};  // origin: full angle (degrees); current: present angle
    engine::Quaternion orginSteeringWheelRotation{0, 0, 0, 0};

    // Speed and engine. Speeds in km/h.
    zkFloatMinMax maxSpeed{5, 30, 0};       // min: reverse top speed, max: forward; current: present speed
    zkFloatMinMax boostSpeed{40, 50, 0};    // ceilings while boosting: min reverse, max forward
    int gear = 0;                           // -1 reverse, 0 neutral, 1 drive
    zkFloatMinMax engineRPM{800, 8000, 0};  // idle and top; current: present engine speed
    float gearShiftUpRPM = 6000;
    float gearShiftDownRPM = 2500;
    float engineRPMInertia = 0.1f;  // per s: the engine's run-down and the pull back to the speed limit
    float maxMotorTorque = 2500;    // N m
    float maxBrakeTorque = 5000;    // N m

    // Where the rider's hands and feet go.
    engine::Ref<engine::Transform> ikLeftHand, ikRightHand, ikLeftFoot, ikRightFoot;
    engine::Ref<engine::SceneObject> waterSplashFXPrefab;

    // Input.
    float throttleInputSmooth = 0;  // -1..1
    float throttleSmoothDamp = 2;   // per s
    float throttleInputAbs = 0;
    float steerInputAbs = 0;
    zkFloatMinMax steeringSmoothDamp{50, 80, 10};  // min: steering follow factor, max: with the hand brake
    float brakeInput = 0;                          // 0..1
    bool handBrakeInput = false;
    bool boostInput = false;
    float gearShiftingInput = 0;
    engine::Vector3 moveDirection;

    // Physics.
    float wheelColliderMassRatio = 0.12f;  // share of the bike's mass per wheel collider
    float maxAngularVelocity = 8;
    float downForce = 15;  // times the speed in km/h, newtons, while grounded
    std::shared_ptr<const zkWheelFrictionData> wheelFrictionData;
    std::shared_ptr<const zkGroundData> groundData;
    float ESPThreshold = 0.5f;  // sideways slip from which a wheel slips
    float ESPStrength = 0.25f;
    float frontSlip = 0, rearSlip = 0;
    float stabilierCheckDelay = 1;  // s before the stabiliser first tests
    engine::RoutineHandle stabilizerCoroutine;

    // Weapons: slots the scene may fill.
    engine::Ref<zkVWLauncher> gunLauncher;
    engine::Ref<zkVWRocketLauncher> rocketLauncher;

    engine::Event<float> onChangeStamina;
    engine::Event<float> onChangeMaxStamina;
    engine::Event<> onStaminaEnd;
    engine::Event<engine::SceneObject*> OnStartAction;   // with the rider's object, when a rider takes over
    engine::Event<engine::SceneObject*> OnFinishAction;  // with the rider's object, when the rider leaves
    engine::Event<> OnJumpOnGround;
    engine::Event<> OnJumpOnAir;
    engine::Event<> OnLackWorkingTime;
    engine::Event<> OnCrashed;
    bool debugMode = false;

    // State.
    bool isAvailable = false;
    bool isOnAction = false;  // a rider is on the bike
    bool isEngineOn = false;
    engine::Vector3 input;  // last rider input: x steering, z throttle, -1..1
    bool lockMovement = false;
    bool isGrounded = false;  // every wheel touches ground
    bool isDisabledCheckGround = false;
    float rpmProportion = 0;    // engine speed share 0..1
    float speedProportion = 0;  // speed share 0..1 of the top speed in the present direction
    int allWheelCount = 0;
    int powerWheelCount = 0;
    float wheelRPM = 0;
    bool changingGear = false;
    bool isJumping = false;  // in the lift of a jump
    bool isOverturned = false;
    float heightReached = 0;      // m
    float localVelocityZ = 0;     // m/s, forward in the bike's frame
    float velocityMagnitude = 0;  // m/s
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    engine::Ref<zkEngineSound> engineSound;
    engine::Ref<zkMotorcycleRider> rider;
    bool triggerActionState = false;
    engine::Ref<engine::Animator> animator;  // may be none
    bool IsUnderSteering = false, IsOverSteering = false, isESPWorking = false;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }
    float CurrentStamina() const { return maxStamina.current; }
    virtual bool HasVehicleWeapon() const;

    // Wake-up: the body, its collider and sound; the rigid body kinematic until a rider takes it.
    void OnCreate() override;
    // The health controller's start, then the bike's height and handlebar rest; available from then.
    void Start() override;
    // Called by the bike's input when it starts: full health and stamina, the bike's own colliders
    // apart from its capsule.
    virtual void Init();
    virtual void UpdateAnimator(float deltaTime);
    // Stamina down by `value` (per second of physics time when `accumulative`); below 0 it stops at
    // 0 and onStaminaEnd is raised.
    virtual void ReduceStamina(float value, bool accumulative);
    virtual void ChangeStamina(int value);
    virtual void ChangeMaxStamina(int value);
    // Destroys every behaviour on the bike's object, this one included.
    virtual void RemoveComponents();
    virtual void UpdateBoostStamina(float deltaTime);
    virtual void UpdateAirControl(float deltaTime);
    virtual void UpdateJump(float deltaTime);
    virtual void UpdateDownForce();
    // Half a turn about the bike's own forward axis.
    virtual void UpdateFlip();
    virtual void EnableLaunchers(engine::Transform* sender, bool enable);
    virtual void LaunchGun();
    virtual void LaunchRocket();
    virtual void UpdateGear(float deltaTime);
    // Only -1, 0 or 1, and only a change: a gear-shift sound, then the gear.
    virtual void SetGear(int targetGear);
    virtual void Jump();
    // The velocity limited to maxSpeed km/h.
    virtual engine::Vector3 ClampMaxVelocityBySpeed(const engine::Vector3& sourceVelocity, float maxSpeed);
    // Throws a riding rider off with ragdoll; the damage record is not read.
    virtual void OnActiveRagdoll(const vDamage* damage);

    // Whether `asking` may get on: not while another rider is on, before start-up, when dead, or while
    // the stabiliser runs.
    bool IsAvailableGetOn(const zkMotorcycleRider* asking) const;
    // The last step of each physics step: after the recovery delay, stamina back up to the maximum.
    void StaminaRecovery(float deltaTime);

protected:
    // The pieces the bike cannot run without, each reported once by name; false when one is missing.
    virtual bool HasRequiredParts() const;
};
