// Soft flying: readiness, the state machine, and what a flight reads each frame.
#include "abilities/flying/zkSoftFlying.h"

#include <cmath>

#include "abilities/core/ZRKMath.h"
#include "abilities/core/zkAnimatorParameters.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/flying/SoftFlyingAnimator.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "kits/third_person/character/vAnimatorParameters.h"
#include "kits/third_person/character/vRagdoll.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using State = zkSoftFlying::FlyingAnimatorState;

namespace {

// Once above 360 or below -360, then into the range.
float WrapOnceAndClamp(float angle, const zkFloatMinMax& range) {
    // The wrap lets a turn pass a full circle where the range allows it: with -360 to 360, 365
    // becomes 5 and the turn goes on. With a range of -80 to 80, 85 is not wrapped and stops at
    // 80.
    if (angle > 360) angle -= 360;
    if (angle < -360) angle += 360;
    return Mathf::Clamp(angle, range.min, range.max);
}

// A speed of zero or less gives 0 and not a division by zero; 25 gives 0.04.
float Reciprocal(float value) { return value > 0 ? 1.0f / value : 0.0f; }

// The steering axes are a stick's or keys': -1..1, so that the turn rates and the animator's damped
// floats stay what they were tuned for whatever a device or a script sends.
float SteeringAxis(float value) { return std::isnan(value) ? 0.0f : Mathf::Clamp(value, -1.0f, 1.0f); }

}  // namespace

zkSoftFlying::zkSoftFlying() {
    boostTime.current = 0;  // no boost runs until one starts
}

void zkSoftFlying::BindMethods(engine::MethodBinder& bind) { bind("StartBoost", &zkSoftFlying::StartBoost); }

bool zkSoftFlying::FilterCollider(engine::Collider& collider) {
    for (const engine::Ref<engine::Collider>& own : colliders)
        if (own.get() == &collider) return true;
    return false;
}

void zkSoftFlying::SetFlyingState(FlyingAnimatorState value) {
    // The state machine runs on this field and the animator only mirrors it, so the field changes
    // even when no live animator can take the value.
    if (value == flyingState) return;
    flyingState = value;
    if (engine::Animator* animator = LiveAnimator()) animator->SetInteger(flyingStateHash, static_cast<int>(value));
}

Vector3 zkSoftFlying::CameraDirection() const {
    const zkThirdPersonInput* input = tpInput.get();
    const engine::Camera* camera = input ? input->cameraMain.get() : nullptr;
    return camera ? camera->transform().forward() : transform().forward();
}

// More than a query: with the cast in use it also stores the result in isFasterFlyingMode. An
// undetected obstacle means faster flight.
bool zkSoftFlying::IsFasterFlyingMode() {
    if (!fasterFlyingCaster.useCast) return false;
    isFasterFlyingMode = !fasterFlyingCaster.isDetected;
    return isFasterFlyingMode;
}

float zkSoftFlying::ToGroundAngleFactor() const {
    float pitch = transform().eulerAngles().x;
    // Euler angles come as 0 to 360, so the upper half is moved below zero: 350 becomes -10 and
    // gives about -0.11, while 45 gives 0.5.
    if (pitch > 180) pitch -= 360;
    return pitch / 90;
}

void zkSoftFlying::OnCreate() {
    std::vector<engine::Collider*> found;
    // Gathered once, so FilterCollider does not recognise a collider added to the hero later.
    gameObject().GetComponentsInChildren<engine::Collider>(found, false);
    colliders.assign(found.begin(), found.end());
}

void zkSoftFlying::Start() { StartRoutine(StartAbility()); }

engine::Routine zkSoftFlying::StartAbility() {
    // The rest of the frame passes first, so that components starting in the same frame have run
    // before the input's controller is read.
    co_await engine::EndOfFrame();
    tr = &transform();
    tpInput = gameObject().GetComponent<zkThirdPersonInput>();
    rb = gameObject().GetComponent<engine::RigidBody>();
    // The motor is the input's controller: without it there is nothing to fly.
    if (tpInput && rb && tpInput->cc) {
        ragdoll = gameObject().GetComponent<vRagdoll>();
        // The cap has to come before the reciprocals, which are not worked out again: 30 against a
        // boost limit of 25 becomes 25, with a reciprocal of 0.04.
        if (maxFasterFlyingSpeed > maxBoostSpeed) maxFasterFlyingSpeed = maxBoostSpeed;
        fasterFlyingSpeedReciprocal = Reciprocal(maxFasterFlyingSpeed);
        flyingSpeedReciprocal = Reciprocal(maxFlyingSpeed);
        // Set last, once the references and speeds are filled in. The flight code follows rb and
        // the controller without testing them and relies on this.
        SetIsAvailable(true);
    } else {
        SetIsAvailable(false);
    }
    SetTrailsActive(false);
}

void zkSoftFlying::Update() {
    if (!IsAvailable()) return;
    // Read before the flight test because this is the input that begins a flight; all that follows
    // needs one already running.
    ToggleFlyingInput();
    if (!InFlight()) return;
    OnUpdate.Invoke();
    FastTurnInput();
    // The order of these steps matters: the brake step sets hasAirBrakeInput, which the boost step
    // tests, and the rotation uses the steering read here in the same frame.
    FlyingInput();
    AirBrakeInput();
    BoostInput();
    UpdateRotation();
    if (const zkThirdPersonMotor* motor = Motor())
        SetBodyFloat(vAnimatorParameters::Hash(vAnimatorParameters::VerticalVelocity), motor->verticalVelocity);
}

void zkSoftFlying::ToggleFlyingInput() {
    if (!SubInputHeld() || !flyingToggleInput.GetButtonDown()) return;
    // The toggle lands a hero who is flying or braking and starts one who is not flying. During a
    // lift-off, a readying boost, a landing or a fall the press does nothing.
    if (InState(State::Flying) || InState(State::AirBrake)) {
        EnterLandingState(false);
    } else if (InState(State::None)) {
        if (const zkThirdPersonMotor* motor = Motor()) EnterActionState(motor->groundDistance <= minGroundDistance);
    }
}

void zkSoftFlying::FastTurnInput() {
    if (!fastTurnInput.useInput) {
        hasFastTurnInput = false;
        fastTurnTriggered = false;
        return;
    }
    hasFastTurnInput = fastTurnInput.GetButton();
    if (!hasFastTurnInput) {
        fastTurnTriggered = false;
    } else if (!fastTurnTriggered) {
        // The direction is taken on the first frame of a hold only; releasing the input arms it
        // again.
        fastTurnTriggered = true;
        fixedDirection = transform().forward();
    }
}

void zkSoftFlying::FlyingInput() {
    if (!InControlledFlight()) return;
    input.x = SteeringAxis(horizontalInput.GetAxisRaw());
    input.y = SteeringAxis(verticalInput.GetAxisRaw());
    if (invertPitching) input.y = -input.y;
    // Steering away releases a collision brake once nothing is in front.
    if (!collisionCaster.isDetected && hasCollisionAirBrake && !ZRKMath::IsCircaZero(input))
        hasCollisionAirBrake = false;
    // Only the animator's copies are damped. UpdateRotation steers with the undamped values.
    if (engine::Animator* animator = LiveAnimator()) {
        const float step = engine::Time::deltaTime();
        animator->SetFloat(zkAnimatorParameters::HorizontalInput.id, input.x, ANIMATOR_SMOOTH, step);
        animator->SetFloat(zkAnimatorParameters::VerticalInput.id, input.y, ANIMATOR_SMOOTH, step);
    }
}

void zkSoftFlying::AirBrakeInput() {
    if (!InControlledFlight()) return;
    // An obstacle brakes whatever the button says, and hasCollisionAirBrake keeps the brake on
    // after the obstacle is gone until FlyingInput clears it. SetFlyingMode returns early on the
    // repeated calls, so the values stored when the brake began are kept.
    if (collisionCaster.isDetected || hasCollisionAirBrake) {
        hasAirBrakeInput = true;
        SetFlyingMode(State::AirBrake);
        return;
    }
    // A held sub-input belongs to the toggle, so the brake button does not brake meanwhile, which
    // matters when both use the same control.
    hasAirBrakeInput = airBrakeInput.useInput && airBrakeInput.GetButton() && !SubInputHeld();
    // Without the button only a running brake returns to Flying. A flight that is readying its
    // boost is left alone, or it would be cut short on the next frame.
    if (hasAirBrakeInput)
        SetFlyingMode(State::AirBrake);
    else if (InState(State::AirBrake))
        SetFlyingMode(State::Flying);
}

void zkSoftFlying::BoostInput() {
    if (boostInput.useInput && boostInput.GetButtonDown() && BoostStartCondition()) SetFlyingMode(State::ReadyToBoost);
}

void zkSoftFlying::UpdateRotation() {
    // Braking or readying a boost leaves the angles where they were, so steering resumes from
    // them.
    if (!InState(State::Flying)) return;
    const float step = engine::Time::deltaTime();
    const float pitchRate = hasFastTurnInput ? pitchingSpeed.max : pitchingSpeed.min;
    const float yawRate = hasFastTurnInput ? yawingSpeed.max : yawingSpeed.min;
    // Input scales the rate: from 10 degrees, a full input at a rate of 60 with a rotationSpeed of
    // 1 and a step of 0.02 gives 11.2.
    const float pitch =
        WrapOnceAndClamp(pitchingAngle.current + input.y * pitchRate * rotationSpeed * step, pitchingAngle);
    const float yaw = WrapOnceAndClamp(yawingAngle.current + input.x * yawRate * rotationSpeed * step, yawingAngle);
    pitchingAngle.current = pitch;
    yawingAngle.current = yaw;
    eulerAngles = {pitch, yaw, 0};
    const Quaternion rotation = Quaternion::Euler(eulerAngles);
    if (hasFastTurnInput)
        transform().SetRotation(rotation);
    else
        rb->SetRotation(rotation);
    // Levels any roll once the hero stops yawing.
    if (input.x == 0) {
        // Pitch and yaw are kept and only the roll goes to 0, by a limited amount per frame: a
        // resetPoseSpeed of 90 at a step of 0.02 turns at most 1.8 degrees.
        const Quaternion current = rb->rotation();
        const Vector3 angles = current.eulerAngles();
        rb->SetRotation(
            Quaternion::RotateTowards(current, Quaternion::Euler(angles.x, angles.y, 0), resetPoseSpeed * step));
    }
}

// Stamina is only compared here, not spent. The motor is tested before its stamina is read.
bool zkSoftFlying::BoostStartCondition() {
    const zkThirdPersonMotor* motor = Motor();
    return StartFlyingCondition() && motor && motor->currentStamina >= boostStamina && !hasAirBrakeInput &&
           InState(State::Flying);
}

// The ready-to-boost clip may still call this after its flight has turned into something else
// (a brake, a landing, or no flight at all): only a flight that is readying the boost starts it.
void zkSoftFlying::StartBoost() {
    if (!isOnAction || !InState(State::ReadyToBoost)) return;
    // Entering Flying sets the speed afresh from the body's velocity before the boost time is
    // filled.
    SetFlyingMode(State::Flying);
    boostTime.current = boostTime.origin;
    if (const engine::RigidBody* body = rb.get()) SpawnEffect(shockWaveFxPrefab, body->position());
    OnStartBoost.Invoke();
}

// A brake or the end of the flight also sets the boost time to 0, but in SetFlyingMode and without
// raising this event.
void zkSoftFlying::FinishBoost() {
    boostTime.current = 0;
    OnFinishBoost.Invoke();
}

// Prepares the new mode while flyingState still holds the old one, then stores it at the end. The
// early returns keep a repeated call from restarting timers, speed or the stored direction.
void zkSoftFlying::SetFlyingMode(FlyingAnimatorState newMode) {
    // Ending a lift-off with None does not raise the event. The test needs the old state, so it
    // must stay ahead of SetFlyingState.
    if (newMode != State::None && InState(State::JumpToFlyng)) OnFinishJumpToFlyng.Invoke();
    switch (newMode) {
        case State::None:
            SetTrailsActive(false);
            speed.current = 0;
            boostTime.current = 0;
            hasFastTurnInput = false;
            hasAirBrakeInput = false;
            hasCollisionAirBrake = false;
            ResetPose(true);
            if (useLockCamera) LockCamera(false);
            break;
        case State::JumpToFlyng:
            if (InState(State::JumpToFlyng)) return;
            jumpToFlyingTimer = 0;
            // The lift-off lasts as long as its curve, up to the last key.
            jumpToFlyingDuration = jumpToFlyingCurve.LastKeyTime();
            liftOffHeight_ = transform().position().y;
            break;
        case State::Flying: {
            if (InState(State::Flying)) return;
            SetTrailsActive(true);
            if (useLockCamera) LockCamera(true);
            const float cruise = IsFasterFlyingMode() ? maxFasterFlyingSpeed : maxFlyingSpeed;
            // The body's speed carries over within limits: with a minimum of 5 and a cruise of 20,
            // a speed of 2 starts at 5, 12 stays 12 and 35 drops to 20.
            speed.current = Mathf::Min(Mathf::Max(rb->velocity().magnitude(), minStartFlyingSpeed), cruise);
            break;
        }
        case State::ReadyToBoost:
            SpawnEffect(shockWaveReadyFxPrefab, transform().position());
            break;
        case State::AirBrake:
            if (InState(State::AirBrake)) return;
            fixedDirection = transform().forward();
            boostTime.current = 0;
            airBrakeTime.current = 0;
            // Keeps the speed at which the brake began, beside a brake time restarted from 0.
            speed.origin = speed.current;
            SetTrailsActive(false);
            break;
        case State::Landing:
        case State::Falling:
            if (InState(newMode)) return;
            break;
    }
    SetFlyingState(newMode);
    SetCapsuleCollider();
}

zkThirdPersonMotor* zkSoftFlying::Motor() const {
    const zkThirdPersonInput* in = tpInput.get();
    return in ? in->cc.get() : nullptr;
}

// Unlike Motor, this and Hold follow the references untested, so they may be called only once
// StartAbility has found the input and its controller.
zkThirdPersonMotor& zkSoftFlying::HeroMotor() const { return *tpInput->cc; }

HeroHold& zkSoftFlying::Hold() const { return tpInput->cc->hold; }

// An animator that is missing or not yet initialised gives null, and callers then skip their
// write.
engine::Animator* zkSoftFlying::LiveAnimator() const {
    const zkThirdPersonMotor* motor = Motor();
    engine::Animator* animator = motor ? motor->animator.get() : nullptr;
    return animator && animator->isInitialized() ? animator : nullptr;
}

// On action through EnterActionState: a flag set from outside, with no flight state, flies nothing.
bool zkSoftFlying::InFlight() const { return isOnAction && !InState(State::None); }

// Lift-off, landing and falling are left out, so steering and brake input do nothing during them.
bool zkSoftFlying::InControlledFlight() const {
    return InState(State::Flying) || InState(State::ReadyToBoost) || InState(State::AirBrake);
}

// A control that feeds the toggle and its sub-input alike may press and release in one call: the
// sub-input then reads as went-down, not held, in the frame the toggle reads it.
bool zkSoftFlying::SubInputHeld() const {
    return flyingToggleSubInput.GetButton() || flyingToggleSubInput.GetButtonDown();
}

void zkSoftFlying::SetTrailsActive(bool active) const {
    if (engine::SceneObject* trails = airTrailsObj.get()) trails->SetActive(active);
}

void zkSoftFlying::SpawnEffect(const engine::Ref<engine::SceneObject>& prefab, const Vector3& position) const {
    // An unset prefab simply means no effect. The hero's transform is passed as the parent, so the
    // effect moves along with the hero.
    if (const engine::SceneObject* effect = prefab.get())
        engine::Instantiate(*effect, position, Quaternion::identity, &transform());
}

void zkSoftFlying::SetBodyFloat(int id, float value) const {
    if (engine::Animator* animator = LiveAnimator()) animator->SetFloat(id, value);
}
