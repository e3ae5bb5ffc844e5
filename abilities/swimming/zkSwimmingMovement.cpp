// Swimming: the swim input and state, sprint, the target and smoothed speed, turning and moving the
// body, the dash with its obstacle brake, the dive from standing in water, the diving jump from a
// diving spot, and the foot splashes of surface swimming.
#include "abilities/core/ZRKMath.h"
#include "abilities/core/zkAnimatorParameters.h"
#include "abilities/core/zkParticlePlayer.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/lockon/zkTarget.h"
#include "abilities/lockon/zkTargetManager.h"
#include "abilities/swimming/WaterProps.h"
#include "abilities/swimming/zkSwimming.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/character/vAnimatorParameters.h"
#include "kits/third_person/character/vFootStep.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using Mode = zkSwimming::SwimModeAnimatorState;
using State = zkSwimming::SwimStateAnimatorState;
using Trigger = engine::QueryTriggerInteraction;

namespace {

// The dot product of two unit vectors is a cosine, so 0.7 allows about 45 degrees between the
// swimmer's forward and its swim direction. A zero direction gives 0 and counts as not facing.
constexpr float kFacingSwimDirection = 0.7f;  // forward·direction above this: the swimmer faces its way
// Kept below 1 because the smoothed brake only creeps towards 1 when its blend rate is below 1.
constexpr float kBrakeComplete = 0.99f;       // a brake this strong has stopped the dash at the obstacle
constexpr float kSplashInputMagnitude = 0.75f;
constexpr float kDashStopBackOff = 0.6f;  // m behind the obstacle query's origin its sweep starts

// A dash, drowning and None do not count as moving, which bars both sprinting and starting a
// second dash during a dash.
bool Moving(State state) { return state == State::Swim || state == State::SwimUp || state == State::SwimDown; }

}  // namespace

// ---- input, state and speed

void zkSwimming::SwimmingInput() {
    // Relies on the enum's order: states numbered above SwimDown skip this whole method and keep
    // the last moveDirection and smoothed input. A new state's place in the enum therefore decides
    // whether the player can steer in it.
    if (InDive() || static_cast<int>(SwimState()) > static_cast<int>(State::SwimDown)) return;
    zkThirdPersonController& motor = HeroMotor();
    const float step = engine::Time::deltaTime();
    motor.input = {horizontalInput.GetAxisRaw(), motor.input.y, verticalInput.GetAxisRaw()};
    inputSmooth =
        Vector3::SmoothDamp(inputSmooth, motor.input, inputSmoothVel, moveInputSmooth * step, Mathf::Infinity, step);
    // Capped because raw diagonal input (1, 0, 1) has a length of about 1.41.
    motor.inputMagnitude = Mathf::Min(inputSmooth.magnitude(), 1.0f);

    // Stays zero when up is held at or above the surface. The state is then left as it was, so the
    // target speed may still be swimUpSpeed, but the zero direction cancels it in UpdateMovement.
    Vector3 direction;
    if (upInput.GetButton()) {
        // At or above the surface the swimmer rises no further.
        if (WaterSurfaceTargetY() < WaterSurfaceLevel()) {
            SetSwimState(State::SwimUp);
            direction = Vector3::up;
        }
    } else if (downInput.GetButton()) {
        SetSwimState(State::SwimDown);
        direction = Vector3::down;
    } else if (SwimMode() == Mode::AboveWater) {
        // The raw input picks the state while the smoothed input shapes the direction, so
        // releasing the stick gives None at once even though inputSmooth is still fading out.
        SetSwimState(ZRKMath::IsCircaZero(motor.input) ? State::None : State::Swim);
        const Vector3 right = CameraRight();
        const Vector3 forward = FlatCameraForward();
        direction = {right.x * inputSmooth.x + forward.x * inputSmooth.z, 0,
                     right.z * inputSmooth.x + forward.z * inputSmooth.z};
    } else if (motor.input.x == 0 && motor.input.z == 0) {
        SetSwimState(State::None);
    } else if (motor.input.z == 0) {
        // Sideways only: along the swimmer's own right, whatever the camera's pitch.
        SetSwimState(State::Swim);
        const engine::Transform& self = transform();
        // Raw z is 0 here, but inputSmooth.z may still be fading from earlier forward input, so
        // its remainder is blended in.
        direction = self.right() * inputSmooth.x + self.forward() * inputSmooth.z;
    } else {
        SetSwimState(State::Swim);
        direction = CameraRight() * inputSmooth.x + CameraDirection() * inputSmooth.z;
    }
    // Only the heading survives normalizing. How far the stick is pushed does not scale the speed,
    // which comes from currentSwimSpeed.
    moveDirection = direction.normalized();

    SetBodyFloatDamped(zkAnimatorParameters::HorizontalInput.id, inputSmooth.x);
    SetBodyFloatDamped(zkAnimatorParameters::VerticalInput.id, inputSmooth.z);
    SetBodyFloatDamped(vAnimatorParameters::Hash(vAnimatorParameters::InputMagnitude), motor.inputMagnitude);
}

void zkSwimming::SwimSprintInput() { SetSwimSprint(sprintInput.GetButton()); }

// The sprint's stamina is spent in the physics step; here it only needs some left.
void zkSwimming::SetSwimSprint(bool isSprint) {
    const bool swimming = SwimMode() != Mode::None && Moving(SwimState());
    const bool stamina = sprintStamina <= 0 || HeroMotor().currentStamina > 0;
    SetIsSwimSprint(swimming && isSprint && stamina);
}

// Returns whether any stamina is left after paying. With no cost set it returns true and leaves
// both the stamina and its recovery delay untouched.
bool zkSwimming::SprintStaminaConsumption() {
    if (sprintStamina <= 0) return true;
    zkThirdPersonController& motor = HeroMotor();
    motor.ReduceStamina(sprintStamina, true);
    motor.currentStaminaRecoveryDelay = staminaRecoveryDelay;
    return motor.currentStamina > 0;
}

bool zkSwimming::SwimDashStaminaConsumption() {
    if (dashStamina <= 0) return true;
    zkThirdPersonController& motor = HeroMotor();
    motor.ReduceStamina(dashStamina, !useContinuousDash);
    motor.currentStaminaRecoveryDelay = staminaRecoveryDelay;
    return motor.currentStamina > 0;
}

// Swimming forward has to wait until the body has turned towards moveDirection, while rising and
// sinking do not. Sideways input under water aims along the swimmer's own right, where the dot
// product is near 0, so the target is 0 and the swimmer turns on the spot.
void zkSwimming::SetTargetSpeed() {
    const bool facing = Vector3::Dot(transform().forward(), moveDirection) > kFacingSwimDirection;
    float target = 0;
    // UpdateMovement leaves the body alone in this mode, so the value here feeds the smoothed
    // speed without driving the body during the dive.
    if (SwimMode() == Mode::DivingAboveWater) {
        target = facing ? swimSpeed : 0;
    } else if (canSwimMove) {
        if (SwimState() == State::Swim) target = facing ? swimSpeed : 0;
        if (SwimState() == State::SwimUp) target = swimUpSpeed;
        if (SwimState() == State::SwimDown) target = swimDownSpeed;
    }
    if (SwimSprint()) target *= sprintSpeedMultiplier;
    targetSwimSpeed = target;
}

void zkSwimming::UpdateSpeed() {
    const float step = engine::Time::deltaTime();
    // The smoothing time is itself multiplied by the frame time, so swimSpeedSmooth acts as a
    // number of frames: 10 at 0.02 s gives 0.2 s.
    currentSwimSpeed = Mathf::SmoothDamp(currentSwimSpeed, targetSwimSpeed, currentSwimSpeedVel, swimSpeedSmooth * step,
                                         Mathf::Infinity, step);
}

// ---- body

void zkSwimming::UpdateRotation() {
    engine::RigidBody& body = *rb;
    const float step = engine::Time::fixedDeltaTime();
    if (SwimState() == State::SwimUp || SwimState() == State::SwimDown) {
        // Turns level towards the camera's heading, because moveDirection is straight up or down
        // here and would tip the body on end.
        body.SetRotation(
            Quaternion::Slerp(body.rotation(), Quaternion::LookRotation(FlatCameraForward()), resetPoseSpeed * step));
    } else if (SwimMode() == Mode::AboveWater) {
        // With no direction there is nothing to look along, so the current heading is held.
        if (moveDirection.sqrMagnitude() < 1e-10f) return;
        const Vector3 forward = Vector3::RotateTowards(transform().forward(), moveDirection, rotationSpeed * step, 0);
        body.MoveRotation(Quaternion::LookRotation(forward));
    } else if (SwimMode() == Mode::UnderWater) {
        if (moveDirection.sqrMagnitude() < 1e-10f) return;
        // For sideways input the goal is derived from the swimmer's own right and moves on as it
        // turns, so this rate sets how fast it keeps circling.
        const float rate = HeroMotor().input.z == 0 ? rotationAtSpotSpeed : rotationSpeed;
        body.SetRotation(Quaternion::Slerp(body.rotation(), Quaternion::LookRotation(moveDirection), rate * step));
    }
}

void zkSwimming::UpdateMovement(float deltaTime) {
    // The dive's impulse and a fall must keep their own velocity, which the SetVelocity at the end
    // would overwrite.
    if (SwimMode() == Mode::DivingAboveWater || HeroMotor().verticalVelocity < 0) return;
    engine::RigidBody& body = *rb;
    // The speed is multiplied by the step before it becomes a velocity: 200 with a step of 0.02
    // gives 4 units per second. The dash speed is not scaled this way, so the two settings are not
    // comparable. Without canSwimMove the present velocity fades towards zero instead.
    Vector3 velocity = canSwimMove
                           ? moveDirection * currentSwimSpeed * deltaTime
                           : Vector3::Lerp(body.velocity(), Vector3::zero, Mathf::Clamp01(resetPoseSpeed * deltaTime));
    // SwimUp and SwimDown are left out so that the swimmer can leave the surface instead of being
    // pulled back to it.
    if (SwimMode() == Mode::AboveWater && (SwimState() == State::None || SwimState() == State::Swim)) {
        // Held at the surface: the waterline point floats on it.
        engine::Transform& self = transform();
        const Vector3 position = self.position();
        // With the surface at 10 and a target distance of 1.2, the body's position settles at 8.8.
        const Vector3 floating{position.x, WaterSurfaceLevel() - WaterSurfaceTargetDistance(), position.z};
        self.SetPosition(Vector3::Lerp(position, floating, Mathf::Clamp01(matchSurfaceSpeed * deltaTime)));
        // The height is set by the blend above, and a vertical velocity would work against it.
        velocity.y = 0;
    }
    body.SetVelocity(velocity);
}

// Removes pitch and roll but keeps the heading, in one go or eased over physics steps.
void zkSwimming::ResetPose(bool immediate) {
    engine::Transform& self = transform();
    const Quaternion level = Quaternion::LookRotation(Vector3::ProjectOnPlane(self.forward(), Vector3::up));
    self.SetRotation(
        immediate ? level : Quaternion::Slerp(self.rotation(), level, resetPoseSpeed * engine::Time::fixedDeltaTime()));
}

Vector3 zkSwimming::CameraRight() {
    const engine::Transform* camera = CameraTransform();
    return camera ? camera->right() : transform().right();
}

// The camera's right turned a quarter to the left about world up: its heading, level.
Vector3 zkSwimming::FlatCameraForward() {
    // Built from the right vector because the camera's forward flattens to almost nothing when it
    // looks straight up or down, while right stays level for a camera without roll.
    const Vector3 right = CameraRight();
    return Quaternion::AngleAxis(-90, Vector3::up) * Vector3(right.x, 0, right.z);
}

// ---- dash

void zkSwimming::SwimDashInput() {
    // With useContinuousDash set, letting go of the button does not end a dash, which runs until
    // SwimDashCondition fails. Otherwise the release ends it early.
    if (useContinuousDash || SwimState() != State::SwimDash) {
        if (dashInput.GetButtonDown() && SwimDashStartCondition()) StartSwimDash();
    } else if (dashInput.GetButtonUp()) {
        FinishSwimDash();
    }
}

bool zkSwimming::SwimDashStartCondition() {
    return IsAvailable() && HasParts() && SwimMode() != Mode::None && Moving(SwimState()) &&
           HeroMotor().currentStamina >= dashStamina;
}

bool zkSwimming::SwimDashCondition() {
    // Checked on each dash step. Filling swimDashTime.current up to its origin is how the brake
    // ends a dash, and a direction flattened to zero ends it as well.
    return IsAvailable() && HasWater() && SwimMode() != Mode::None && swimDashTime.current < swimDashTime.origin &&
           !ZRKMath::IsCircaZero(dashDirection);
}

// Expects clip to arrive empty: a state or mode without a case leaves it unchanged, and the result
// is simply whether it holds a name.
bool zkSwimming::DashClip(std::string& clip) const {
    switch (SwimState()) {
        case State::SwimUp:
            clip = swimDashUpAnimation;
            break;
        case State::SwimDown:
            clip = swimDashDownAnimation;
            break;
        case State::Swim:
            if (SwimMode() == Mode::AboveWater) clip = swimDashFAboveWaterAnimation;
            if (SwimMode() == Mode::UnderWater) clip = swimDashFUnderWaterAnimation;
            break;
        default:
            break;
    }
    return !clip.empty();
}

// Toward the locked character when the dash may follow the lock-on; otherwise (and without a locked
// target) by the swim state and the dash's direction setting.
Vector3 zkSwimming::DashAim() {
    const zkThirdPersonController& motor = HeroMotor();
    // Aims at the parent of the target object, and falls through to the ordinary choice if the
    // manager, target or parent is absent.
    if (!ignoreLockOn && motor.IsLockOnAvailable() && motor.IsLockOnHasTarget()) {
        const zkTargetManager* manager = zkTargetManager::Instance();
        const zkTarget* target = manager ? manager->currentTarget.get() : nullptr;
        const engine::Transform* locked = target ? target->transform().parent() : nullptr;
        if (locked) return (locked->position() - motor.transform().position()).normalized();
    }
    if (SwimState() == State::SwimUp) return Vector3::up;
    if (SwimState() == State::SwimDown) return Vector3::down;
    switch (swimDashDirection) {
        case SwimDashDirection::MoveInput:
            return moveDirection;
        case SwimDashDirection::Character:
            return transform().forward();
        case SwimDashDirection::Camera:
            break;
    }
    return CameraDirection();
}

void zkSwimming::StartSwimDash() {
    if (!SwimDashStartCondition()) return;
    std::string clip;
    // The clip and the aim both depend on the swim state, so they must be read before it becomes
    // SwimDash, which has no clip of its own. Leaving here costs no stamina.
    if (!DashClip(clip)) return;
    Vector3 direction = DashAim();
    if (SwimMode() == Mode::AboveWater) direction = Vector3::ProjectOnPlane(direction, Vector3::up);
    dashDirection = direction.normalized();
    HeroMotor().RotateToDirection(dashDirection, true);
    // The result is ignored on purpose of the start check: a dash costing 20 may begin with
    // exactly 20 left and still runs.
    SwimDashStaminaConsumption();
    swimDashTime.current = 0;
    // Clears the brake left by an earlier dash, which would otherwise slow this one from its first
    // step.
    moveStopWeight = 0;
    CrossFade(clip, SwimmingAnimator::kDashFadeSeconds);
    SetSwimState(State::SwimDash);
    SpawnAtCapsuleCentre(shockWaveReadyFxPrefab);
    OnStartDash.Invoke();
}

void zkSwimming::StartSwimDashAction() {
    if (HasParts()) SpawnAtCapsuleCentre(shockWaveFxPrefab);
}

// Time advances first, then the curve sets the speed, then the end is tested. Halfway through, a
// curve value of 0.8 and an origin of 10 give 8, and a brake of 0.25 leaves 6.
void zkSwimming::SwimDashControl() {
    const float step = engine::Time::fixedDeltaTime();
    swimDashTime.current += step;
    const float t = ZRKMath::Remap(swimDashTime.current, 0, swimDashTime.origin, 0, 1);
    swimDashSpeed.current = swimDashSpeedCurve.Evaluate(t) * swimDashSpeed.origin;
    if (!SwimDashCondition()) {
        FinishSwimDash();
        return;
    }
    // SwimmingInput does not run its course during a dash, so the magnitude is held at full here.
    HeroMotor().inputMagnitude = 1;
    BrakeDashAtObstacles();
    rb->SetVelocity(dashDirection * swimDashSpeed.current * (1 - moveStopWeight));
    // Ends the dash on the next step, when SwimDashCondition finds the time used up.
    if (moveStopWeight >= kBrakeComplete) swimDashTime.current = swimDashTime.origin;
}

// The brake is the share of the query's reach that the obstacle takes: 0 for one at the end of the
// reach, 1 for one at the query's origin or nearer. The sweep starts back inside the swimmer's own
// capsule (which never counts), so that an obstacle the swimmer already touches is met, not started in.
void zkSwimming::BrakeDashAtObstacles() {
    const engine::CapsuleCollider& capsule = *capsuleCollider;
    dashStopCaster.origin =
        CapsuleUpright() ? Vector3(0, capsule.height(), capsule.radius()) : Vector3(0, 0, capsule.height() * 0.5f);
    // The reach is lengthened for this cast and then restored. Without the restore it would grow
    // by 0.6 on every step.
    const float reach = dashStopCaster.maxDistance;
    dashStopCaster.backOff = kDashStopBackOff;
    dashStopCaster.maxDistance = reach + kDashStopBackOff;
    dashStopCaster.Cast(transform(), dashDirection, dashStopLayerMask, Trigger::Ignore, this);
    dashStopCaster.maxDistance = reach;
    float brake = 0;
    if (dashStopCaster.isDetected)
        brake = reach > 0 ? Mathf::Clamp01(1 - (dashStopCaster.distance - dashStopCaster.radius) / reach) : 1.0f;
    const float step = engine::Time::fixedDeltaTime();
    // Eases towards the brake and back off again once the way clears. At a rate of 0.2 and a brake
    // of 1, the weight goes 0, 0.2, 0.36.
    moveStopWeight = Mathf::Clamp01(Mathf::Lerp(moveStopWeight, brake, Mathf::Clamp01(dashStopSpeed * step)));
}

// Does nothing outside a dash, so a button release and the dash step can both call it without
// raising OnFinishDash twice. Returning to None lets SwimmingInput steer again.
void zkSwimming::FinishSwimDash() {
    if (SwimState() != State::SwimDash) return;
    swimDashTime.current = 0;
    SetSwimState(State::None);
    OnFinishDash.Invoke();
}

// ---- diving

void zkSwimming::DivingAboveWaterInput() {
    if (isOnAction || !HasWater() || !divingAboveWaterInput.GetButtonDown()) return;
    if (divingAboveWaterAnimation.empty()) {
        if (debugMode) engine::Log::Warning("[DivingAboveWaterInput]DivingAboveWaterAnimation is not assigned");
        return;
    }
    EnterActionState(Mode::DivingAboveWater, State::Swim);
    // Entering the action can fail, and isOnAction tells whether it took effect. The body is
    // changed only after that.
    if (!isOnAction) return;
    SetSwimRigidbody();
    divingAboveWaterTriggered = false;
}

void zkSwimming::PushDivingAboveWater() {
    divingAboveWaterTriggered = true;
    // A single impulse, which lasts because UpdateMovement sets no velocity in this mode.
    rb->AddForce(transform().forward() * divingAboveWaterForce, engine::ForceMode::Impulse);
}

bool zkSwimming::IsInForward(const engine::Transform& target, float angleToCompare) const {
    // Compares the two facings, not where the target lies, and an angle equal to the limit passes.
    return Vector3::Angle(transform().forward(), target.forward()) <= angleToCompare;
}

void zkSwimming::StartDivingJump(zkMSwimmingDivingTrigger& divingTrigger) {
    if (SwimMode() != Mode::None) return;
    if (debugMode) engine::Log::Info("StartSwimDiving()");
    EnterActionState(Mode::DivingJump, State::None);
    if (!isOnAction) return;
    SetSwimRigidbody();
    CrossFade(divingTrigger.swimDivingAnimation, SwimmingAnimator::kCrossFadeSeconds);
}

// ---- effects

void zkSwimming::PlayFootWaterSplash(bool leftFoot) {
    const vFootStep* steps = footStep.get();
    if (!steps || !swimWaterSplashFXPrefab || !HasParts() || SwimMode() != Mode::AboveWater ||
        SwimState() != State::Swim || HeroMotor().inputMagnitude < kSplashInputMagnitude)
        return;
    const engine::Transform* foot = (leftFoot ? steps->leftFootTrigger : steps->rightFootTrigger).get();
    if (!foot) return;
    Vector3 at = foot->position();
    // The splash takes the foot's place but the water's height, so it appears on the surface even
    // when the foot is below it.
    at.y = WaterSurfaceLevel();
    PlaySplash(swimWaterSplashFXPrefab, at);
}

void zkSwimming::PlaySplash(const engine::Ref<engine::SceneObject>& prefab, const Vector3& position) const {
    const engine::SceneObject* effect = prefab.get();
    if (!effect) return;
    engine::SceneObject& splash = engine::Instantiate(*effect, position, transform().rotation());
    if (zkParticlePlayer* player = splash.GetComponent<zkParticlePlayer>()) {
        // Activated before playing so that a copy of an inactive prefab still shows.
        splash.SetActive(true);
        player->Play();
    }
}
