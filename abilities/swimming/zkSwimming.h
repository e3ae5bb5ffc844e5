#pragma once
// The hero's swimming. It finds out whether the hero is in water (a trigger tagged "Water" on the water
// layers, whose origin is the surface, or a surface height another component writes), decides each
// physics step whether the hero floats at the surface, is under water, dives or jumps into water,
// takes the character over from the controller while it swims, and gives it back when the hero leaves
// the water or stands up in the shallows. While swimming the hero sprints, dashes, breathes (the
// oxygen runs down under water and refills at the surface) and drowns when it runs out. The mode and
// state are written to the animator integers "SwimMode" and "SwimState". Entering water ends the
// ability the hero was using.
//
// The lifecycle, water detection and set-up are in zkSwimming.cpp, movement, dash and diving in
// zkSwimmingMovement.cpp, oxygen, breath and drowning in zkSwimmingBreath.cpp.
#include <string>
#include <vector>

#include "abilities/casts/IZRKColliderFilter.h"
#include "abilities/casts/zkZRKShapes.h"
#include "abilities/core/zkValueTypes.h"
#include "abilities/swimming/SwimmingAnimator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Animator;
class AudioSource;
class CapsuleCollider;
class Collider;
class RigidBody;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine
class vFootStep;
class vRagdoll;
class zkGenericAction;
class zkMSwimmingDivingTrigger;
class zkParticleEmitter;
class zkThirdPersonController;
class zkThirdPersonInput;

class zkSwimming : public vBehaviour, public IZRKColliderFilter {
    ENGINE_COMPONENT(zkSwimming)
public:
    // Written to the animator integer "SwimMode".
    enum class SwimModeAnimatorState : int {
        None = 0,
        AboveWater = 1,
        UnderWater = 2,
        DivingAboveWater = 3,
        DivingJump = 4
    };
    // Written to the animator integer "SwimState". StandUp is never set by this component.
    enum class SwimStateAnimatorState : int {
        None = 0,
        Swim = 1,
        SwimUp = 2,
        SwimDown = 3,
        SwimDash = 4,
        StandUp = 5,
        Drown = 6
    };
    // Trigger: the water is a trigger the hero touches. WaterSurfaceLevel: the hero is in water when
    // the surface height that another component writes into WaterSurfaceLevel is deep enough.
    enum class WaterTriggerType : int { Trigger = 0, WaterSurfaceLevel = 1 };
    enum class SwimDashDirection : int { Camera = 0, Character = 1, MoveInput = 2 };

    zkSwimming();

    // Buttons and axes.
    GenericInput divingAboveWaterInput{"Q", "", ""};  // the dive from standing in water
    GenericInput verticalInput{"Vertical", "", ""};
    GenericInput horizontalInput{"Horizontal", "", ""};
    GenericInput upInput{"Space", "", ""};          // held: swim up
    GenericInput downInput{"LeftControl", "", ""};  // held: swim down
    GenericInput dashInput{"Q", "", ""};
    GenericInput sprintInput{"LeftShift", "", ""};  // held: sprint
    float moveInputSmooth = 4;
    float animatorSmooth = 0.4f;  // s, damping time of the animator's input floats
    float sprintAnimationSpeed = 1.5f;
    bool useRollingInWater = false;  // off: the controller's roll button is switched off in water
    bool oldRollingInput = false;
    bool oldSprintInput = true;  // the sprint button's switch, given back when the action ends

    // Camera states.
    std::string swimIdleCameraState = "SwimIdle";
    std::string swimAboveWaterCameraState = "SwimAboveWater";
    std::string swimUnderWaterCameraState = "SwimUnderWater";

    // Water and body.
    int waterLayerMask = 16;  // layer 4
    std::string waterTag = "Water";
    float waterResistance = 5.5f;  // per second
    float swimDrag = 0.2f;
    float origianlDrag = 0;                                     // the body's own, taken at start
    engine::Vector3 swimColliderCenter{0, 1, 0};                // upright in water
    engine::Vector3 swimAboveWaterColliderCenter{0, 1, -0.2f};  // lying, at the surface
    engine::Vector3 swimUnderWaterColliderCenter{0, 1, -0.2f};  // lying, under water
    WaterTriggerType waterTriggerType = WaterTriggerType::Trigger;
    // The hero's waterline point: a point on the body that floats at the surface; required.
    engine::Ref<engine::Transform> waterSurfaceTarget;
    float waterThreshold = 0.2f;         // m, surface-level water: depth of the feet that counts as in water
    float waterSurfaceThreshold = 0.2f;  // m, half the width of the surface band

    // Animator states.
    std::string aboveWaterIdleAnimation{SwimmingAnimator::AboveWaterIdle.name};
    std::string aboveWaterSwimAnimation{SwimmingAnimator::AboveWaterSwim.name};
    std::string underWaterIdleAnimation{SwimmingAnimator::UnderWaterIdle.name};
    std::string underWaterSwimAnimation{SwimmingAnimator::UnderWaterSwim.name};

    // Stamina and speed. Speeds are per physics step: 90 at a 0.02 s step is 1.8 m/s.
    float sprintStamina = 10;  // per second of sprinting
    float dashStamina = 25;    // a dash needs this much; a pressed dash costs it, a held one drains it per second
    float staminaRecoveryDelay = 2.5f;  // s
    float swimSpeed = 90;
    float swimUpSpeed = 110;
    float swimDownSpeed = 100;
    float swimSpeedSmooth = 20;
    float rotationSpeed = 1;
    float rotationAtSpotSpeed = 1.5f;
    float matchSurfaceSpeed = 10;
    float resetPoseSpeed = 2;  // turning upright and gliding to a halt
    float sprintSpeedMultiplier = 1.3f;

    // The dive from standing in water.
    std::string divingAboveWaterAnimation{SwimmingAnimator::DivingAboveWater.name};
    float divingAboveWaterForce = 10;  // impulse along the body's forward
    bool divingAboveWaterTriggered = false;

    // Dash.
    std::string swimDashUpAnimation{SwimmingAnimator::SwimDashUp.name};
    std::string swimDashFAboveWaterAnimation{SwimmingAnimator::SwimDashForwardAboveWater.name};
    std::string swimDashFUnderWaterAnimation{SwimmingAnimator::SwimDashForwardUnderWater.name};
    std::string swimDashDownAnimation{SwimmingAnimator::SwimDashDown.name};
    bool ignoreLockOn = true;
    bool useContinuousDash = true;  // a press runs a whole dash; off: it lasts while held
    SwimDashDirection swimDashDirection = SwimDashDirection::Camera;
    engine::Vector3 dashDirection;        // unit length
    zkFloatOrigin swimDashTime{1.2f, 0};  // origin: s a dash lasts; current: s into it
    zkFloatOrigin swimDashSpeed{8, 0};    // origin: peak speed; current: this step's
    float dashStopSpeed = 10;             // rate at which an obstacle ahead brakes the dash
    engine::AnimationCurve swimDashSpeedCurve{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.4f, 1.0f, 0.0f, 0.0f}, {0.85f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};

    // Sound, splashes and bubbles.
    bool useWaterAmbient = true;  // hands the camera's ambient water sound this component at start
    bool disableFootstepInWater = true;
    engine::Ref<engine::SceneObject> swimWaterSplashFXPrefab;    // at the feet, swimming at the surface
    engine::Ref<engine::SceneObject> divingWaterSplashFXPrefab;  // on falling into water
    float waterSplashVelocity = -10;                             // m/s, a fall at or below this splashes
    engine::Ref<engine::SceneObject> mouthBubbleFX;
    float mouthBubbleFrequency = 5;                                              // s between puffs
    engine::AnimationCurve mouthBubbleAmountCurve{{0.0f, 10.0f}, {1.0f, 1.0f}};  // over the oxygen ratio
    engine::AnimationCurve mouthBubbleVolumeCurve{{0.0f, 0.8f}, {1.0f, 0.3f}};
    engine::AudioClip mouthBubbleBClip;                 // large
    engine::AudioClip mouthBubbleMClip;                 // medium
    engine::AudioClip mouthBubbleSClip;                 // small
    engine::Ref<zkParticleEmitter> mouthBubbleEmitter;  // found at start on mouthBubbleFX
    float mouthBubbleTimer = 0;
    engine::Ref<engine::SceneObject> shockWaveReadyFxPrefab;  // when a dash starts
    engine::Ref<engine::SceneObject> shockWaveFxPrefab;       // at the dash's push-off

    // Oxygen.
    engine::Ref<engine::Slider> oxygenSlider;
    zkFloatOrigin oxygen{100, 0};  // origin: full (0 or less: no oxygen rules); current: left
    float breathAmount = 1.5f;     // used per second under water
    float oxygenRecoverySpeed = 2.5f;
    engine::Ref<engine::AudioSource> audioSource;
    zkFloatMinMax lightBreathOxygenRatio{0.3f, 0.7f, 0};  // surfacing in this band: a light breath; below: deep
    std::vector<engine::AudioClip> lightBreathClipList;
    std::vector<engine::AudioClip> deepBreathClipList;

    // Detection.
    int groundLayerMask = 1;
    zkZRKSphereCast groundCaster;
    int dashStopLayerMask = 1073878529;  // layers 0, 9, 10, 12, 17, 30
    zkZRKSphereCast dashStopCaster{{0, 0.8f, 0}, 0.25f, 0.5f};

    // Drowning.
    std::string drowningAnimation{SwimmingAnimator::SwimDeath.name};
    bool useDeadGravity = true;  // a drowned body sinks
    float deadExtraGravity = 7;  // m/s each second, downward, added to a drowned body's fall

    std::string chainedAction = "Chained-Actions are provided as an option";
    engine::Event<> OnStart;
    engine::Event<> OnFinish;
    engine::Event<> OnEnterWater;
    engine::Event<> OnExitWater;
    engine::Event<> OnAboveWater;
    engine::Event<> OnUnderWater;
    engine::Event<> OnStartDash;
    engine::Event<> OnFinishDash;
    engine::Event<> OnLightBreath;
    engine::Event<> OnDeepBreath;
    bool debugMode = false;

    // Run-time state.
    bool isAvailable = false;
    bool isOnAction = false;  // the swim action runs
    engine::Vector3 inputSmooth;
    engine::Vector3 moveDirection;  // unit or zero
    float moveStopWeight = 0;       // 0..1, how much an obstacle ahead brakes the dash
    bool isSwimSprint = false;
    SwimModeAnimatorState swimMode = SwimModeAnimatorState::None;
    SwimStateAnimatorState swimState = SwimStateAnimatorState::None;
    float waterSurfaceTargetY = 0;
    float characterWaterDepth = 0;  // m below the surface, positive under it
    float waterSurfaceTargetDistance = 0;
    float distanceToWaterSurface = 0;  // kept for the scene; not read
    float targetSwimSpeed = 0;
    float currentSwimSpeed = 0;
    bool canSwimMove = false;                // the swim clips' stroke, by SetSwimMovement
    bool inWater = false;                    // surface-level water
    engine::Ref<engine::SceneObject> water;  // trigger water: the trigger the hero is in
    float waterSurfaceLevel = 0;             // world height of the surface
    float waterDepth = 0;                    // kept for the scene; not read
    engine::Ref<zkThirdPersonInput> tpInput;
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::CapsuleCollider> capsuleCollider;
    std::vector<engine::Ref<engine::Collider>> colliders;  // the hero's own, active at creation
    engine::Ref<zkGenericAction> genericAction;
    engine::Ref<vRagdoll> ragdoll;
    engine::Ref<vFootStep> footStep;
    float oldFootStepVolume = 1;
    engine::Ref<engine::Transform> trCamera;
    bool oldApplyRootMotion = false;
    bool oldUseSlide = false;
    engine::Vector3 inputSmoothVel;
    float currentSwimSpeedVel = 0;
    int swimModeHash = SwimmingAnimator::SwimMode.id;
    int swimStateHash = SwimmingAnimator::SwimState.id;

    // IZRKColliderFilter: the hero's own colliders never count.
    bool FilterCollider(engine::Collider& collider) override;

    virtual bool IsAvailable() const { return isAvailable; }
    virtual void SetIsAvailable(bool value) { isAvailable = value; }
    bool IsOnAction() const { return isOnAction; }
    void SetIsOnAction(bool value) { isOnAction = value; }
    // The input's main camera, looked up once it has one; null before.
    virtual engine::Transform* CameraTransform();
    virtual engine::Vector3 CameraDirection();
    virtual bool InWater() const { return inWater; }
    // True enters water without a water object, false leaves the water.
    virtual void SetInWater(bool value);
    // Trigger water: the hero is in a water trigger; surface-level water: InWater.
    bool HasWater() const;
    virtual float WaterSurfaceLevel() const { return waterSurfaceLevel; }
    virtual void SetWaterSurfaceLevel(float value) { waterSurfaceLevel = value; }
    // World height of the waterline point (also kept in waterSurfaceTargetY).
    virtual float WaterSurfaceTargetY();
    virtual engine::Vector3 WaterSurfaceTargetDirection() const;
    virtual float WaterSurfaceTargetDistance();
    virtual SwimModeAnimatorState SwimMode() const { return swimMode; }
    // Stores the mode and writes it to the animator, when it changes.
    virtual void SetSwimMode(SwimModeAnimatorState value);
    virtual SwimStateAnimatorState SwimState() const { return swimState; }
    virtual void SetSwimState(SwimStateAnimatorState value);
    virtual bool SwimSprint() const { return isSwimSprint; }
    // Stores the flag and writes "AnimationSpeed", when it changes.
    virtual void SetIsSwimSprint(bool value);

    void OnCreate() override;
    void Start() override;
    void PhysicsUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    static void BindMethods(engine::MethodBinder& bind);

    // Waits for the end of the first frame, then finds the hero's input, body and capsule.
    virtual engine::Routine StartAbility();

    // Frame input, movement and dash (zkSwimmingMovement.cpp).
    virtual void DivingAboveWaterInput();
    virtual void SwimmingInput();
    virtual void SwimDashInput();
    virtual bool SwimDashStartCondition();
    virtual bool SwimDashCondition();
    virtual void StartSwimDash();
    // The dash clip's push-off (an animation event).
    virtual void StartSwimDashAction();
    virtual void SwimDashControl();
    virtual void FinishSwimDash();
    virtual void SwimSprintInput();
    virtual void SetSwimSprint(bool isSprint);
    virtual void SetTargetSpeed();
    virtual void UpdateSpeed();
    virtual void UpdateRotation();
    virtual void UpdateMovement(float deltaTime);
    virtual void ResetPose(bool immediate);
    virtual void StartDivingJump(zkMSwimmingDivingTrigger& divingTrigger);
    // Drains the sprint's stamina for one physics step; false once none is left.
    virtual bool SprintStaminaConsumption();
    // A pressed dash pays its whole cost once; a held one drains it for one physics step. False once
    // no stamina is left.
    virtual bool SwimDashStaminaConsumption();
    // The surface swim clip's kicks (an animation event).
    virtual void PlayFootWaterSplash(bool leftFoot);
    // Whether the hero faces within angleToCompare degrees of the target's forward.
    virtual bool IsInForward(const engine::Transform& target, float angleToCompare) const;

    // Oxygen, breath and drowning (zkSwimmingBreath.cpp).
    // Each frame of the action: uses or refills oxygen and puffs bubbles; false when the swimmer is
    // out of oxygen or dead, which ends that frame's swim update.
    virtual bool BreathConsumption();
    virtual void SetOxygenSlider(bool enable);
    virtual void SetMouthBubble(bool enable);
    virtual void SetDrowning();
    // The drowning clip's event; nothing happens then.
    virtual void SetDead();
    // Adds oxygen up to the full supply; an amount that is not positive changes nothing.
    virtual void AddOxygen(float value);

    // Water and action (zkSwimming.cpp).
    virtual void UpdateWater();
    virtual void UpdateGroundDetection();
    virtual void UpdateCharacterWaterDepth();
    virtual void SetSwimCapsuleCollider();
    virtual void SetSwimRigidbody();
    virtual void SetWaterFootstepVolume(bool inWater);
    virtual void EnterWater(engine::SceneObject* waterObj);
    // Takes the hero out of the water and ends the action; also ends a dive that has found no water.
    virtual void ExitWater();
    virtual bool StartSwimmingCondition();
    // Ends the abilities that entering water replaces.
    virtual void CheckChainedAction();
    virtual void EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState);
    virtual void ExitActionState();

    // Non-virtual: the swim clips' stroke switch (an animation event).
    void SetSwimMovement(bool move) { canSwimMove = move; }

protected:
    // Found at start: the input, its controller (the motor), the body, the capsule and the waterline
    // point. Nothing runs without them, even when availability is set from outside.
    bool HasParts() const;
    zkThirdPersonController* Motor() const;
    zkThirdPersonController& HeroMotor() const;
    engine::Animator* LiveAnimator() const;
    bool InDive() const;
    bool CapsuleUpright() const;
    bool CapsuleLying() const;
    void CrossFade(const std::string& state, float seconds) const;
    void SpawnAtCapsuleCentre(const engine::Ref<engine::SceneObject>& prefab) const;
    void PlaySplash(const engine::Ref<engine::SceneObject>& prefab, const engine::Vector3& position) const;
    void SetBodyFloat(int id, float value) const;
    void SetBodyFloatDamped(int id, float value) const;
    engine::Vector3 CameraRight();
    // The camera's heading, level.
    engine::Vector3 FlatCameraForward();

private:
    static constexpr int kUprightAxis = 1;         // the capsule's axis standing: Y
    static constexpr int kLyingAxis = 2;           // lying along the body: Z
    static constexpr float kDiveRestSpeed = 0.1f;  // m/s: a dive slower than this has come to rest
    static constexpr float kDiveMinDrop = 0.5f;    // m below its highest before a landing counts

    // The parts of the physics step.
    void WaterStep(zkThirdPersonController& motor);
    void UpdateSurfaceBand();
    void DampSinking(zkThirdPersonController& motor);
    bool StandsUp() const;
    void ActionStep(zkThirdPersonController& motor);
    // The swim's motion takes the hero no lower than its feet on the floor under it (the ground
    // detection's), and lifts them back onto it when they are below.
    void KeepOffTheFloor();
    // A dive that meets no water, or a dive from standing in water too shallow for it, ends once the
    // hero has come to rest or has landed on ground some way below the highest it has been.
    bool EndStrandedDive(const zkThirdPersonController& motor);
    void PushDivingAboveWater();
    void EnterSplash(float verticalVelocity) const;
    // Breath and drowning parts.
    void TakeSurfacingBreath();
    void UpdateDrownedBody(const zkThirdPersonController& motor);
    void ReleaseDrowned();
    void GiveBackDrownedBody();
    void PuffMouthBubbles(bool oxygenRules, float ratio);
    float OxygenRatio() const;
    bool OxygenRules() const { return oxygen.origin > 0; }
    void ClearInputFloats(bool withVerticalVelocity) const;
    // Parts of the dash.
    bool DashClip(std::string& clip) const;
    engine::Vector3 DashAim();
    void BrakeDashAtObstacles();

    float diveTopY_ = -engine::Mathf::Infinity;  // the highest the dive has been
    bool waterLeftDuringDive_ = false;           // the water trigger was left while diving from standing
};
