// Swimming: readiness, water detection, the mode machine of the physics step, the frame update,
// entering and leaving the water and the swim action, and the body's set-up while swimming.
#include "abilities/swimming/zkSwimming.h"

#include "abilities/core/ChainedActions.h"
#include "abilities/core/ZRKMath.h"
#include "abilities/core/ZRKVorl.h"
#include "abilities/core/zkAnimatorParameters.h"
#include "abilities/core/zkGenericAction.h"
#include "abilities/core/zkParticleEmitter.h"
#include "abilities/core/zkParticleSizeAdjust.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/swimming/WaterProps.h"
#include "abilities/swimming/zkWaterAmbient.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "kits/third_person/character/vAnimatorParameters.h"
#include "kits/third_person/character/vFootStep.h"
#include "kits/third_person/character/vRagdoll.h"

using engine::Mathf;
using engine::Vector3;
using Mode = zkSwimming::SwimModeAnimatorState;
using State = zkSwimming::SwimStateAnimatorState;
using Trigger = engine::QueryTriggerInteraction;

namespace {

// Entering water may not happen while riding or climbing, and ends a hook, a rope, a flight or a wall
// run, in that order. (The vehicle rider, which the order would interrupt first, cannot run then.)
constexpr ChainRule<zkSwimming> kChainedActions[] = {
    {ChainedAbilities::VehicleRider, ChainAllow::Never},   {ChainedAbilities::Motorcycle, ChainAllow::Never},
    {ChainedAbilities::FreeClimb, ChainAllow::Never},      {ChainedAbilities::GrapplingHook, ChainAllow::Always},
    {ChainedAbilities::GrapplingRope, ChainAllow::Always}, {ChainedAbilities::SoftFlying, ChainAllow::Always},
    {ChainedAbilities::WallRun, ChainAllow::Always},
};

}  // namespace

zkSwimming::zkSwimming() {
    // The dash timer starts at zero and the oxygen at its full supply, because the member's own
    // initialiser leaves current at 0, which would read as an empty tank.
    swimDashTime.current = 0;
    oxygen.current = oxygen.origin;
}

// These strings are what animation events look the methods up by, so renaming a C++ method must
// leave its string unchanged.
void zkSwimming::BindMethods(engine::MethodBinder& bind) {
    bind("SetSwimMovement", &zkSwimming::SetSwimMovement);
    bind("StartSwimDashAction", &zkSwimming::StartSwimDashAction);
    bind("PlayFootWaterSplash", &zkSwimming::PlayFootWaterSplash);
    bind("SetDead", &zkSwimming::SetDead);
}

// True means the collider is to be left out. The ground cast passes this component as its filter,
// so the downward sphere does not stop on the hero's own body.
bool zkSwimming::FilterCollider(engine::Collider& collider) {
    for (const engine::Ref<engine::Collider>& own : colliders)
        if (own.get() == &collider) return true;
    return false;
}

// ---- properties

engine::Transform* zkSwimming::CameraTransform() {
    // The lookup is repeated on each call until the input has a camera, then the transform is
    // kept. Callers must cope with null until then, as CameraDirection does by falling back to the
    // body's forward.
    if (!trCamera) {
        const zkThirdPersonInput* input = tpInput.get();
        if (const engine::Camera* camera = input ? input->cameraMain.get() : nullptr) trCamera = &camera->transform();
    }
    return trCamera.get();
}

Vector3 zkSwimming::CameraDirection() {
    const engine::Transform* camera = CameraTransform();
    return camera ? camera->forward() : transform().forward();
}

// UpdateWater calls this every physics step, so repeats must be harmless: EnterWater returns when
// inWater is already set, and false is passed on only while inWater holds. In trigger mode, true
// has no effect, because EnterWater refuses a null water object there.
void zkSwimming::SetInWater(bool value) {
    if (value)
        EnterWater(nullptr);
    else if (inWater)
        ExitWater();
}

// Reading the height also refreshes the stored field. StandsUp uses that field directly, so this
// has to run earlier in the same step, which UpdateSurfaceBand sees to.
float zkSwimming::WaterSurfaceTargetY() {
    waterSurfaceTargetY = waterSurfaceTarget->position().y;
    return waterSurfaceTargetY;
}

Vector3 zkSwimming::WaterSurfaceTargetDirection() const {
    return waterSurfaceTarget->position() - transform().position();
}

float zkSwimming::WaterSurfaceTargetDistance() {
    waterSurfaceTargetDistance = WaterSurfaceTargetDirection().magnitude();
    return waterSurfaceTargetDistance;
}

// The early return keeps the many per-step calls from writing the animator again when nothing
// changed. The integer value of the enum is what the animator receives, so the enum's numbers must
// not be reordered.
void zkSwimming::SetSwimMode(SwimModeAnimatorState value) {
    if (value == swimMode) return;
    swimMode = value;
    if (engine::Animator* animator = LiveAnimator()) animator->SetInteger(swimModeHash, static_cast<int>(value));
}

void zkSwimming::SetSwimState(SwimStateAnimatorState value) {
    if (value == swimState) return;
    swimState = value;
    if (engine::Animator* animator = LiveAnimator()) animator->SetInteger(swimStateHash, static_cast<int>(value));
}

void zkSwimming::SetIsSwimSprint(bool value) {
    if (value == isSwimSprint) return;
    isSwimSprint = value;
    SetBodyFloat(zkAnimatorParameters::AnimationSpeed.id, value ? sprintAnimationSpeed : 1.0f);
}

// ---- readiness

void zkSwimming::OnCreate() {
    std::vector<engine::Collider*> found;
    gameObject().GetComponentsInChildren<engine::Collider>(found, false);
    colliders.assign(found.begin(), found.end());
}

void zkSwimming::Start() { StartRoutine(StartAbility()); }

engine::Routine zkSwimming::StartAbility() {
    // Until this routine reaches its last line the component is not available, and the trigger,
    // physics and frame callbacks all return at once. Nothing therefore runs on half-found parts.
    co_await engine::EndOfFrame();
    tr = &transform();
    const engine::SceneObject& self = gameObject();
    tpInput = self.GetComponent<zkThirdPersonInput>();
    rb = self.GetComponent<engine::RigidBody>();
    capsuleCollider = self.GetComponent<engine::CapsuleCollider>();
    if (!HasParts()) {
        SetIsAvailable(false);
        co_return;
    }
    rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // Taken before any swim has altered the body. SetSwimRigidbody applies this drag again
    // whenever the mode is neither at the surface nor under water, as in a dive.
    origianlDrag = rb->drag();
    genericAction = self.GetComponent<zkGenericAction>();
    ragdoll = self.GetComponent<vRagdoll>();
    footStep = self.GetComponent<vFootStep>();
    // Read once, before any water can mute the steps. Reading it again on entering water could
    // pick up the muted 0 and make it permanent.
    if (const vFootStep* steps = footStep.get()) oldFootStepVolume = steps->volume;
    swimDashTime.current = 0;
    if (const engine::SceneObject* bubbles = mouthBubbleFX.get())
        mouthBubbleEmitter = bubbles->GetComponent<zkParticleEmitter>();
    if (OxygenRules()) {
        if (engine::Slider* slider = oxygenSlider.get()) {
            slider->SetMinValue(0);
            slider->SetMaxValue(oxygen.origin);
            slider->SetValue(oxygen.origin);
        } else if (debugMode) {
            engine::Log::Error("[zkMSwimming]BreathSlider should be assigned");
        }
    }
    SetOxygenSlider(false);
    lightBreathOxygenRatio.max = Mathf::Min(lightBreathOxygenRatio.max, 1.0f);
    lightBreathOxygenRatio.min = Mathf::Max(lightBreathOxygenRatio.min, 0.0f);
    if (useWaterAmbient)
        if (const engine::Transform* camera = CameraTransform())
            if (zkWaterAmbient* ambient = camera->gameObject().GetComponentInChildren<zkWaterAmbient>())
                ambient->Init(this);
    // The sphere has half the capsule's radius, so a capsule of 0.3 m casts one of 0.15 m. The
    // distance is unlimited because KeepOffTheFloor needs the floor's height at any depth; users
    // that care about nearness compare the distance themselves.
    groundCaster.useCast = true;
    groundCaster.radius = capsuleCollider->radius() * 0.5f;
    groundCaster.maxDistance = Mathf::Infinity;
    groundCaster.backOff = groundCaster.radius;
    SetIsAvailable(true);
}

// HeroMotor dereferences the input and its controller unchecked, so this test must come before any
// call to it. The footstep, ragdoll and generic action components are optional and are not part of
// it.
bool zkSwimming::HasParts() const {
    const zkThirdPersonInput* input = tpInput.get();
    return input && input->cc && rb && capsuleCollider && waterSurfaceTarget;
}

// ---- water detection

void zkSwimming::OnTriggerEnter(engine::Collider& other) {
    if (!IsAvailable() || !HasParts() || HeroMotor().customAction) return;
    engine::SceneObject& object = other.gameObject();
    // A diving spot counts only when the hero faces within its angle. Control then falls through
    // to OnTriggerStay, so a collider that is itself water is handled on the first contact.
    if (zkMSwimmingDivingTrigger* spot = object.GetComponent<zkMSwimmingDivingTrigger>())
        if (IsInForward(object.transform(), spot->forwardAngle)) StartDivingJump(*spot);
    OnTriggerStay(other);
}

// Also catches water touched while the start condition failed.
void zkSwimming::OnTriggerStay(engine::Collider& other) {
    if (!IsAvailable() || !HasParts() || HeroMotor().customAction || waterTriggerType != WaterTriggerType::Trigger)
        return;
    engine::SceneObject& object = other.gameObject();
    if (water.get() == &object) {
        waterLeftDuringDive_ = false;  // back in the water it dived out of
        return;
    }
    // While one water trigger is held, a second overlapping one is ignored. Once the first is
    // left, the next stay event of the second takes the hero in.
    if (!water && ZRKVorl::LayerMaskContains(waterLayerMask, object.layer()) && object.tag() == waterTag)
        EnterWater(&object);
}

// A dive from standing goes on over the water's edge; the hero leaves the water once the dive ends.
void zkSwimming::OnTriggerExit(engine::Collider& other) {
    // Leaving a trigger other than the one stored in water changes nothing, so overlapping volumes
    // cannot end the swim for each other.
    if (!IsAvailable() || !HasParts() || waterTriggerType != WaterTriggerType::Trigger ||
        water.get() != &other.gameObject())
        return;
    if (SwimMode() == Mode::DivingAboveWater)
        waterLeftDuringDive_ = true;
    else
        ExitWater();
}

void zkSwimming::UpdateWater() {
    if (waterTriggerType != WaterTriggerType::WaterSurfaceLevel) return;
    // With the default threshold of 0.2 and the feet at height 1.0, a surface at 1.5 counts as
    // water and one at 1.1 does not.
    SetInWater(WaterSurfaceLevel() >= transform().position().y + waterThreshold);
}

bool zkSwimming::HasWater() const {
    return waterTriggerType == WaterTriggerType::Trigger ? static_cast<bool>(water) : inWater;
}

void zkSwimming::EnterWater(engine::SceneObject* waterObj) {
    // A refusal stores nothing, so the next stay event or physics step simply tries again.
    if (!StartSwimmingCondition()) return;
    if (waterTriggerType == WaterTriggerType::WaterSurfaceLevel) {
        if (inWater) return;
        inWater = true;
    } else {
        if (!waterObj || water.get() == waterObj) return;
        water = waterObj;
        SetWaterSurfaceLevel(waterObj->transform().position().y);
    }
    if (debugMode) engine::Log::Info("EnterWater()");
    // The replaced abilities end before the roll and slide switches are saved below. Whatever they
    // give back on ending is then what gets saved, and what ExitWater later restores.
    CheckChainedAction();
    zkThirdPersonController& motor = HeroMotor();
    EnterSplash(motor.verticalVelocity);
    if (!useRollingInWater) {
        oldRollingInput = tpInput->rollInput.useInput;
        tpInput->rollInput.useInput = false;
    }
    SetWaterFootstepVolume(true);
    oldUseSlide = motor.useSlide;
    motor.useSlide = false;
    OnEnterWater.Invoke();
}

void zkSwimming::EnterSplash(float verticalVelocity) const {
    const engine::SceneObject* prefab = divingWaterSplashFXPrefab.get();
    // Downward speed is negative, so with the default of -10 a fall at -8 makes no splash and one
    // at -12 does.
    if (!prefab || verticalVelocity > waterSplashVelocity) return;
    const engine::Transform& self = transform();
    Vector3 at = self.position();
    at.y = WaterSurfaceLevel();
    engine::SceneObject& splash = engine::Instantiate(*prefab, at, self.rotation());
    // A fall at exactly waterSplashVelocity gives a size ratio of 1. The size is set before
    // SetActive, so a prefab stored inactive starts its effect already scaled.
    if (zkParticleSizeAdjust* size = splash.GetComponent<zkParticleSizeAdjust>())
        size->SetSizeRatio(Mathf::Abs(ZRKMath::Remap(verticalVelocity, 0, waterSplashVelocity, 0, 1)));
    splash.SetActive(true);
}

// Also ends a dive that found no water: its mode would otherwise hold the hero for good.
void zkSwimming::ExitWater() {
    // Remembered up front because the fields HasWater reads are cleared below. The footstep, roll
    // and slide values were saved by EnterWater, so they may be given back only if water had been
    // entered; a dive that met none has no saved values to return.
    const bool hadWater = HasWater();
    if (!hadWater && !isOnAction) return;
    if (debugMode) engine::Log::Info("ExitWater()");
    water.Reset();
    SetWaterSurfaceLevel(0);
    inWater = false;
    waterLeftDuringDive_ = false;
    // ExitActionState clears these too, but it returns early when no action runs.
    // UpdateSurfaceBand can set a mode while the action is refused, so the mode has to be cleared
    // here as well.
    SetSwimMode(Mode::None);
    SetSwimState(State::None);
    if (hadWater) {
        SetWaterFootstepVolume(false);
        if (!useRollingInWater) tpInput->rollInput.useInput = oldRollingInput;
        HeroMotor().useSlide = oldUseSlide;
    }
    ExitActionState();
    if (hadWater) OnExitWater.Invoke();
}

// ---- physics step and frame

void zkSwimming::PhysicsUpdate() {
    if (!IsAvailable() || !HasParts()) return;
    zkThirdPersonController& motor = HeroMotor();
    if (motor.customAction) return;
    // Order matters: water first, since it may enter or leave; then the ground cast, whose result
    // the standing, landing and floor checks read; then the depth, which depends on both the water
    // and the capsule's axis.
    UpdateWater();
    UpdateGroundDetection();
    UpdateCharacterWaterDepth();
    if (waterLeftDuringDive_ && !InDive()) {
        ExitWater();
        return;
    }
    if (HasWater()) {
        // ExitWater clears the mode itself, so the branch below catches a floating mode whose
        // water went away without it. Dive modes are left alone there, because a jump towards
        // water spends its flight without any.
        WaterStep(motor);
    } else if (SwimMode() == Mode::AboveWater || SwimMode() == Mode::UnderWater) {
        ExitActionState();
    }
    ActionStep(motor);
}

void zkSwimming::WaterStep(zkThirdPersonController& motor) {
    // The drowned state is looked at before isDead, so a body already drowned is updated instead
    // of being drowned anew, and a hero who is alive again is released.
    if (SwimState() == State::Drown) {
        if (motor.isDead)
            UpdateDrownedBody(motor);
        else
            ReleaseDrowned();
        return;
    }
    if (motor.isDead) {
        SetDrowning();
        return;
    }
    if (SwimMode() == Mode::DivingAboveWater && !divingAboveWaterTriggered) PushDivingAboveWater();
    UpdateSurfaceBand();
    DampSinking(motor);
    // This must follow UpdateSurfaceBand, which settles the mode and refreshes the waterline
    // height that StandsUp compares.
    if (StandsUp()) {
        ExitActionState();
        return;
    }
    // Retries a start that was refused when the band was crossed, for example while the hero was
    // still jumping. The band acts only on a change of mode and would not ask again.
    if (SwimMode() != Mode::None && !isOnAction && StartSwimmingCondition()) EnterActionState(SwimMode(), State::None);
}

// With the surface at 10 and a band of 0.2, a waterline point at 9.7 means under water and one at
// 9.9 or 10.1 means at the surface. At 10.3 the mode stays as it was, so a dive keeps its mode
// until the point sinks into the band. The mode tests make the breath, bubbles and events happen
// once per crossing.
void zkSwimming::UpdateSurfaceBand() {
    const float y = WaterSurfaceTargetY();
    const float level = WaterSurfaceLevel();
    const float band = waterSurfaceThreshold;
    if (y < level - band) {
        if (SwimMode() == Mode::UnderWater) return;
        SetSwimMode(Mode::UnderWater);
        if (!isOnAction) EnterActionState(SwimMode(), SwimState());
        SetSwimRigidbody();
        SetMouthBubble(true);
        OnUnderWater.Invoke();
    } else if (y <= level + band && SwimMode() != Mode::AboveWater) {
        // Called before the mode changes because EnterActionState checks the old mode through
        // InDive and skips the surface clip when coming from a dive. SetSwimMode is still needed
        // afterwards, for when the action already runs or was refused.
        if (!isOnAction) EnterActionState(Mode::AboveWater, SwimState());
        SetSwimMode(Mode::AboveWater);
        if (SwimState() == State::SwimUp) SetSwimState(State::None);
        SetSwimRigidbody();
        TakeSurfacingBreath();
        SetMouthBubble(false);
        OnAboveWater.Invoke();
    }
}

void zkSwimming::DampSinking(zkThirdPersonController& motor) {
    if (motor.verticalVelocity >= 0) return;
    const float step = engine::Time::fixedDeltaTime();
    // At the default resistance of 5.5 and a 0.02 s step, a vertical velocity of -6 becomes -5.89,
    // and the body's velocity loses 11 percent on all axes. The Min stops the damping at zero so
    // it cannot push the hero upward, and Clamp01 keeps a long step from overshooting.
    motor.verticalVelocity = Mathf::Min(motor.verticalVelocity + waterResistance * step, 0.0f);
    rb->SetVelocity(Vector3::Lerp(rb->velocity(), Vector3::zero, Mathf::Clamp01(waterResistance * step)));
}

// At the surface: the waterline point has risen out of the water (wading into the shallows), or the
// lying swimmer's body has come near the bottom.
bool zkSwimming::StandsUp() const {
    if (SwimMode() != Mode::AboveWater) return false;
    if (CapsuleUpright()) return waterSurfaceTargetY > WaterSurfaceLevel() + waterSurfaceThreshold;
    // Lying, the cast starts one caster radius below the body's centre rather than at the feet.
    // With a capsule radius of 0.3 the hero stands up once the bottom is within 0.6 m of that
    // start.
    return CapsuleLying() && groundCaster.isDetected && groundCaster.distance <= 2 * capsuleCollider->radius();
}

void zkSwimming::ActionStep(zkThirdPersonController& motor) {
    if (!isOnAction || EndStrandedDive(motor)) return;
    // The stamina call has the side effect of draining, so it must stay behind the sprint test;
    // swapping the two would charge a swimmer who is not sprinting.
    if (SwimSprint() && !SprintStaminaConsumption()) SetIsSwimSprint(false);
    if (SwimState() == State::SwimDash) {
        // A held dash is drained here on every step and ends when stamina runs out. With
        // useContinuousDash on, this call is skipped and the time limit or SwimDashCondition ends
        // the dash.
        if (!useContinuousDash && !SwimDashStaminaConsumption())
            FinishSwimDash();
        else if (swimDashTime.current >= swimDashTime.origin || !SwimDashCondition())
            FinishSwimDash();
        else
            SwimDashControl();
    } else if (SwimMode() == Mode::DivingJump) {
        motor.verticalVelocity = rb->velocity().y;  // the animator follows the fall
    } else {
        UpdateRotation();
        UpdateMovement(engine::Time::fixedDeltaTime());
    }
    // Runs last because it corrects the velocity the movement above has just written.
    KeepOffTheFloor();
}

void zkSwimming::KeepOffTheFloor() {
    const float step = engine::Time::fixedDeltaTime();
    if (!groundCaster.isDetected || step <= 0) return;
    const float above = transform().position().y - groundCaster.hit.point.y;
    Vector3 velocity = rb->velocity();
    // Limits the fall to the gap under the feet. At 0.03 m above the floor with a 0.02 s step, -2
    // m/s would travel 0.04 m and is cut to -1.5. With the feet 0.01 m below the floor, the gap is
    // negative and the velocity becomes +0.5, which lifts them back.
    if (velocity.y * step >= -above) return;
    velocity.y = -above / step;
    rb->SetVelocity(velocity);
}

bool zkSwimming::EndStrandedDive(const zkThirdPersonController& motor) {
    if (!InDive()) {
        // Reset outside a dive so the next one starts from its own height: the first Max against
        // minus infinity takes the current position.
        diveTopY_ = -Mathf::Infinity;
        return false;
    }
    if (SwimMode() == Mode::DivingAboveWater && !divingAboveWaterTriggered) return false;  // its push comes first
    const float y = transform().position().y;
    diveTopY_ = Mathf::Max(diveTopY_, y);
    // The edge it steps off is no landing: the dive must have dropped some way first.
    const bool nearGround = groundCaster.isDetected && groundCaster.distance <= motor.groundMinDistance;
    // A dive that peaked at 3.0 and is now at 2.4 has dropped 0.6, enough for the 0.5 limit. It
    // must also be close to the ground and no longer rising.
    const bool landed = diveTopY_ - y >= kDiveMinDrop && nearGround && rb->velocity().y <= 0;
    const bool atRest = rb->velocity().sqrMagnitude() < kDiveRestSpeed * kDiveRestSpeed;
    if (!landed && !atRest) return false;
    diveTopY_ = -Mathf::Infinity;
    // If the water was left on the way, the footstep, roll and slide settings are still changed
    // and need the full exit. Otherwise ending the action is enough, and a hero who landed in
    // shallow water stays registered in it.
    if (waterLeftDuringDive_)
        ExitWater();
    else
        ExitActionState();
    return true;
}

void zkSwimming::Update() {
    if (!IsAvailable() || !HasParts() || HeroMotor().customAction) return;
    // Asked before the isOnAction test because this dive starts from standing in water, when no
    // swim action is running.
    DivingAboveWaterInput();
    if (!isOnAction) return;
    HeroMotor().hold.Set(*this, HeroSwitch::LockBasicInput, true);
    if (!BreathConsumption()) return;
    // Movement and sprint input are not read during a dash, so they cannot replace its state
    // halfway.
    if (SwimState() != State::SwimDash) {
        SwimmingInput();
        SwimSprintInput();
    }
    SwimDashInput();
    // The capsule and camera follow the mode and state, so this comes after the input that may
    // have changed them.
    SetSwimCapsuleCollider();
    SetTargetSpeed();
    UpdateSpeed();
}

// ---- the swim action

bool zkSwimming::StartSwimmingCondition() {
    const zkThirdPersonController* motor = Motor();
    // The motor may be null at this point; the availability and parts tests in front of it are
    // what make the health read valid.
    if (!IsAvailable() || !HasParts() || motor->currentHealth <= 0) return false;
    if (const zkGenericAction* action = genericAction.get(); action && action->doingAction) return false;
    // A jump out of the water is not caught again by the water it leaves while it rises.
    if (motor->isJumping) return false;
    return MayStartFrom(*this, *motor, kChainedActions);
}

void zkSwimming::CheckChainedAction() { EndChained(*this, HeroMotor(), kChainedActions); }

void zkSwimming::EnterActionState(SwimModeAnimatorState targetSwimMode, SwimStateAnimatorState targetSwimState) {
    // Besides refusing a start, this guard protects the saved values below. A second pass would
    // store the switched-off sprint button and root motion as the old settings, and the exit would
    // then restore those.
    if (isOnAction || !StartSwimmingCondition()) return;
    if (debugMode) engine::Log::Info("EnterActionState()");
    isOnAction = true;
    zkThirdPersonController& motor = HeroMotor();
    zkThirdPersonInput& input = *tpInput;
    HeroHold& hold = motor.hold;
    // The callback goes through ExitWater, not ExitActionState, so ending the swim by way of the
    // hold also clears the water and gives back the roll, slide and footstep settings.
    hold.Acquire(
        *this, [](engine::Component& swimming) { static_cast<zkSwimming&>(swimming).ExitWater(); },
        RunsBeside<zkSwimming, kChainedActions>);
    hold.Set(*this, HeroSwitch::LockBasicInput, true);
    hold.Set(*this, HeroSwitch::LockMoveInput, true);
    motor.input = Vector3::zero;
    for (HeroSwitch locked : {HeroSwitch::LockMovement, HeroSwitch::LockRotation, HeroSwitch::LockSetMoveSpeed,
                              HeroSwitch::DisableCheckGround})
        hold.Set(*this, locked, true);
    // Off the ground while swimming: the motor's ground control would hold a dive on the spot.
    motor.isGrounded = false;
    oldSprintInput = input.sprintInput.useInput;
    input.sprintInput.useInput = false;
    inputSmooth = Vector3::zero;
    motor.horizontalSpeed = motor.verticalSpeed = 0;
    motor.isJumping = motor.isSprinting = motor.isCrouching = false;

    ClearInputFloats(false);
    if (engine::Animator* animator = LiveAnimator()) {
        animator->SetBool(vAnimatorParameters::Hash(vAnimatorParameters::IsSprinting), false);
        animator->SetFloat(zkAnimatorParameters::AnimationSpeed.id, 1);
    }
    hold.Set(*this, HeroSwitch::IgnoreFalling, true);
    if (engine::Animator* animator = motor.animator.get()) {
        oldApplyRootMotion = animator->applyRootMotion();
        animator->SetApplyRootMotion(false);
    }
    oxygen.current = oxygen.origin;  // each swim starts with full oxygen
    if (OxygenRules()) SetOxygenSlider(true);
    if (!swimIdleCameraState.empty()) hold.ChangeCameraState(*this, swimIdleCameraState, true);

    if (targetSwimMode == Mode::DivingAboveWater) {
        CrossFade(divingAboveWaterAnimation, SwimmingAnimator::kCrossFadeSeconds);
    } else if (targetSwimMode == Mode::UnderWater) {
        CrossFade(targetSwimState != State::None ? underWaterSwimAnimation : underWaterIdleAnimation,
                  SwimmingAnimator::kCrossFadeSeconds);
    } else if (targetSwimMode == Mode::AboveWater && !InDive()) {
        CrossFade(SwimState() != State::None ? aboveWaterSwimAnimation : aboveWaterIdleAnimation,
                  SwimmingAnimator::kCrossFadeSeconds);
    }
    // Set after the clip is chosen, since the surface case above still needs the previous mode.
    SetSwimMode(targetSwimMode);
    SetSwimState(targetSwimState);
    OnStart.Invoke();
}

void zkSwimming::ExitActionState() {
    if (!isOnAction) return;
    // Cleared before anything else, so a call that comes back here during the clean-up, such as
    // from a listener, returns at once and nothing is given back twice.
    isOnAction = false;
    if (debugMode) engine::Log::Info("ExitActionState()");
    SetSwimMode(Mode::None);
    SetSwimState(State::None);
    // Without its parts the component never took the character: there is nothing to give back.
    if (!HasParts()) return;
    SetIsSwimSprint(false);
    zkThirdPersonController& motor = HeroMotor();
    zkThirdPersonInput& input = *tpInput;
    input.sprintInput.useInput = oldSprintInput;
    motor.isJumping = motor.isSprinting = motor.isCrouching = false;
    // Any fall counts from here: the height before the water does not.
    motor.heightReached = transform().position().y;

    ClearInputFloats(true);
    if (engine::Animator* animator = LiveAnimator())
        animator->SetBool(vAnimatorParameters::Hash(vAnimatorParameters::IsSprinting), false);
    if (engine::Animator* animator = motor.animator.get()) animator->SetApplyRootMotion(oldApplyRootMotion);

    // With the mode already None, this restores the controller's own upright capsule. It also asks
    // for the idle swim camera, so it has to come before the release that gives the camera back.
    SetSwimCapsuleCollider();
    ResetPose(true);
    // The locks, the falling flag, gravity, drag and the camera state come back, and a drowned body
    // (kinematic, its input locked) gets its body and controls back.
    motor.hold.Release(*this);
    SetMouthBubble(false);
    SetOxygenSlider(false);
    // Raised after everything is returned, so listeners find the character under normal control
    // again.
    OnFinish.Invoke();
}

// ---- body set-up

bool zkSwimming::CapsuleUpright() const { return capsuleCollider->direction() == kUprightAxis; }
bool zkSwimming::CapsuleLying() const { return capsuleCollider->direction() == kLyingAxis; }

bool zkSwimming::InDive() const { return SwimMode() == Mode::DivingAboveWater || SwimMode() == Mode::DivingJump; }

void zkSwimming::SetSwimCapsuleCollider() {
    const zkThirdPersonController& motor = HeroMotor();
    engine::CapsuleCollider& capsule = *capsuleCollider;
    HeroHold& hold = HeroMotor().hold;
    // Anything but the surface mode uses the underwater centre, dives included. Both orientations
    // keep the controller's default height; just the axis and centre differ.
    const Vector3& lyingCentre =
        SwimMode() == Mode::AboveWater ? swimAboveWaterColliderCenter : swimUnderWaterColliderCenter;
    const auto shape = [&](int axis, const Vector3& centre) {
        capsule.SetDirection(axis);
        capsule.SetCenter(centre);
        capsule.SetHeight(motor.colliderHeightDefault);
    };
    const auto camera = [&](const std::string& state) {
        if (!state.empty()) hold.ChangeCameraState(*this, state, true);
    };
    if (SwimState() == State::SwimDash) {
        // An exact comparison, so a dash that is merely steep still gets the lying capsule. Only a
        // direction of precisely up or down keeps the body upright.
        const bool vertical = dashDirection == Vector3::up || dashDirection == Vector3::down;
        shape(vertical ? kUprightAxis : kLyingAxis, vertical ? swimColliderCenter : lyingCentre);
    } else if (SwimState() == State::Drown) {
        shape(kUprightAxis, motor.colliderCenterDefault);
        hold.ResetCameraState(*this);
    } else if (SwimMode() == Mode::None) {
        shape(kUprightAxis, motor.colliderCenterDefault);
        camera(swimIdleCameraState);
    } else if (SwimState() == State::Swim) {
        shape(kLyingAxis, lyingCentre);
        camera(SwimMode() == Mode::AboveWater ? swimAboveWaterCameraState : swimUnderWaterCameraState);
    } else {
        shape(kUprightAxis, swimColliderCenter);
        camera(swimIdleCameraState);
    }
}

void zkSwimming::SetSwimRigidbody() {
    HeroHold& hold = HeroMotor().hold;
    // Reads the current mode, so callers must set the mode first. Afloat means no gravity and swim
    // drag; a drowned body gets its gravity back but keeps the swim drag.
    const bool afloat = SwimMode() == Mode::AboveWater || SwimMode() == Mode::UnderWater;
    hold.Set(*this, HeroSwitch::UseGravity, !afloat || SwimState() == State::Drown);
    hold.SetDrag(*this, afloat ? swimDrag : origianlDrag);
}

void zkSwimming::SetWaterFootstepVolume(bool inWaterNow) {
    vFootStep* steps = footStep.get();
    if (!steps || !disableFootstepInWater) return;
    steps->volume = inWaterNow ? 0.0f : oldFootStepVolume;
}

void zkSwimming::UpdateGroundDetection() {
    if (SwimState() == State::Swim || SwimState() == State::SwimDash) {
        const float radius = groundCaster.radius;
        if (SwimMode() == Mode::AboveWater)
            groundCaster.origin = {0, swimAboveWaterColliderCenter.y - radius, 0};
        else if (SwimMode() == Mode::UnderWater)
            groundCaster.origin = {0, swimUnderWaterColliderCenter.y - radius, 0};
    } else {
        groundCaster.origin = Vector3::zero;
    }
    // Swimming or dashing, the cast starts near the body's centre, for example at 0.85 m for a
    // centre of 1 and a caster radius of 0.15. In other states it starts at the feet, so distances
    // from the two cases are not comparable.
    groundCaster.Cast(transform(), Vector3::down, groundLayerMask, Trigger::Ignore, this);
}

void zkSwimming::UpdateCharacterWaterDepth() {
    if (!HasWater()) {
        characterWaterDepth = 0;
        return;
    }
    // Standing, depth is measured at the feet: surface 10 and feet at 8.5 give 1.5. Lying, the
    // feet are not the lowest point, so the underside is taken as one capsule radius below the
    // waterline point: 10 - (9.9 - 0.3) gives 0.4.
    if (CapsuleUpright())
        characterWaterDepth = WaterSurfaceLevel() - transform().position().y;
    else if (CapsuleLying())
        characterWaterDepth = WaterSurfaceLevel() - (WaterSurfaceTargetY() - capsuleCollider->radius());
}

// ---- helpers

zkThirdPersonController* zkSwimming::Motor() const {
    const zkThirdPersonInput* input = tpInput.get();
    return input ? input->cc.get() : nullptr;
}

// Unlike Motor, this has no null check, so use it only after HasParts has passed.
zkThirdPersonController& zkSwimming::HeroMotor() const { return *tpInput->cc; }

engine::Animator* zkSwimming::LiveAnimator() const {
    const zkThirdPersonController* motor = Motor();
    engine::Animator* animator = motor ? motor->animator.get() : nullptr;
    return animator && animator->isInitialized() ? animator : nullptr;
}

void zkSwimming::CrossFade(const std::string& state, float seconds) const {
    if (engine::Animator* animator = LiveAnimator(); animator && !state.empty())
        animator->CrossFadeInFixedTime(state, seconds);
}

void zkSwimming::SpawnAtCapsuleCentre(const engine::Ref<engine::SceneObject>& prefab) const {
    const engine::SceneObject* effect = prefab.get();
    if (!effect) return;
    engine::Transform& self = transform();
    // The capsule's centre is in local space and is converted to a world point. The effect becomes
    // a child of the hero, so it moves along with the body.
    engine::Instantiate(*effect, self.TransformPoint(capsuleCollider->center()), engine::Quaternion::identity, &self);
}

void zkSwimming::SetBodyFloat(int id, float value) const {
    if (engine::Animator* animator = LiveAnimator()) animator->SetFloat(id, value);
}

// The value is approached over time, so one call does not reach it; it has to be repeated frame
// after frame.
void zkSwimming::SetBodyFloatDamped(int id, float value) const {
    if (engine::Animator* animator = LiveAnimator())
        animator->SetFloat(id, value, animatorSmooth, engine::Time::deltaTime());
}

void zkSwimming::ClearInputFloats(bool withVerticalVelocity) const {
    for (int id :
         {vAnimatorParameters::Hash(vAnimatorParameters::InputHorizontal),
          vAnimatorParameters::Hash(vAnimatorParameters::InputVertical), zkAnimatorParameters::HorizontalInput.id,
          zkAnimatorParameters::VerticalInput.id, vAnimatorParameters::Hash(vAnimatorParameters::InputMagnitude)})
        SetBodyFloat(id, 0);
    // Entering the action leaves this float alone, so a fall into the water is not cut off in the
    // animator; leaving the action clears it with the rest.
    if (withVerticalVelocity) SetBodyFloat(vAnimatorParameters::Hash(vAnimatorParameters::VerticalVelocity), 0);
}
