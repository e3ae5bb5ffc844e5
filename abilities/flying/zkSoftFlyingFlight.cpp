// Soft flying, each physics step of a flight: detection, stamina, lift-off, speed, velocity, the
// descent of a landing or a fall, and air resistance.
#include "abilities/core/ZRKMath.h"
#include "abilities/core/ZRKVector.h"
#include "abilities/core/zkAnimatorParameters.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/flying/SoftFlyingAnimator.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/character/vAnimatorParameters.h"
#include "kits/third_person/character/vRagdoll.h"

using engine::ForceMode;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using State = zkSoftFlying::FlyingAnimatorState;
using Trigger = engine::QueryTriggerInteraction;

namespace {

constexpr float kAirDensity = 1.225f;
constexpr float kDragCoefficient = 0.47f;

// 0 moving straight ahead, 0.5 sideways, 1 backwards.
float DotFactor(float dot) {
    if (dot > 0) return 0.5f - 0.5f * Mathf::Min(dot, 1.0f);
    if (dot < 0) return 0.5f + 0.5f * Mathf::Min(-dot, 1.0f);
    return 0.5f;
}

}  // namespace

void zkSoftFlying::PhysicsUpdate() {
    if (!IsAvailable() || !InFlight()) return;
    zkThirdPersonMotor* motor = Motor();
    if (!motor) return;
    UpdateSurfaceDetection();
    UpdateCollisionDetection();
    if (!isOnAction) return;  // a collision ended the flight
    UpdateForwardDetection();
    // The motor's ground check, which keeps the highest point of a time in the air, is off while
    // the flight runs: a landing or a fall keeps it from where it began, for the fall-damage check
    // on touchdown. The height flown before does not count.
    if (InState(State::Landing) || InState(State::Falling))
        motor->heightReached = Mathf::Max(motor->heightReached, transform().position().y);
    if (motor->isDead)
        EnterLandingState(true);
    else if (!StaminaConsumption())
        EnterLandingState(false);
    UpdateFlying();
}

bool zkSoftFlying::StaminaConsumption() {
    zkThirdPersonMotor& motor = HeroMotor();
    motor.ReduceStamina(boostTime.current > 0 ? boostStamina : stamina, true);
    motor.currentStaminaRecoveryDelay = staminaRecoveryDelay;
    return motor.currentStamina > 0;
}

void zkSoftFlying::UpdateSurfaceDetection() {
    zkThirdPersonMotor& motor = HeroMotor();
    surfaceCaster.Cast(transform(), Vector3::down, groundLayerMask, Trigger::Collide, this);
    if (surfaceCaster.isDetected) motor.groundDistance = ZRKMath::Round(surfaceCaster.distance, 2);
    motor.isGrounded = motor.groundDistance <= minGroundDistance;
    if (engine::Animator* animator = LiveAnimator()) {
        animator->SetBool(vAnimatorParameters::Hash(vAnimatorParameters::IsGrounded), motor.isGrounded);
        animator->SetFloat(vAnimatorParameters::Hash(vAnimatorParameters::GroundDistance), motor.groundDistance);
    }
}

void zkSoftFlying::UpdateCollisionDetection() {
    if (!isOnAction || collisionBehaviour == CollisionBehaviour::None) return;
    const engine::CapsuleCollider* capsule = HeroMotor()._capsuleCollider.get();
    if (!capsule) return;
    engine::Transform& self = transform();
    const Vector3 forward = self.forward();
    const bool upright = capsule->direction() == kUprightAxis;
    // Lying, the capsule lies along the body's forward axis round its own centre.
    const Vector3 centre =
        upright ? self.TransformPoint(self.up() * (capsule->height() * 0.5f)) : self.TransformPoint(capsule->center());
    const float reach = upright ? capsule->radius() : capsule->height() * 0.5f;
    collisionCaster.origin = centre + forward * (reach - collisionCaster.radius);
    collisionCaster.Cast(forward, obstacleLayerMask, Trigger::Ignore, this);
    if (!collisionCaster.isDetected) return;

    const engine::RaycastHit& hit = collisionCaster.hit;
    collisionAngle.current = Mathf::Abs(90 - Vector3::Angle(forward, -hit.normal));
    crashVelocity.current = rb->velocity().magnitude();
    if (debugMode)
        engine::Log::Info("collisionAngle[{}], crashVelocity[{}]", collisionAngle.current, crashVelocity.current);
    if (!collisionAngle.IsInRange(collisionAngle.current)) return;

    if (collisionBehaviour == CollisionBehaviour::AirBrake) {
        // A landing or a fall goes on: an obstacle in the way must not give the hero its flight back.
        if (InState(State::Landing) || InState(State::Falling)) return;
        hasCollisionAirBrake = true;
        SetFlyingMode(State::AirBrake);
        return;
    }
    CrashOrLand(hit);
}

void zkSoftFlying::CrashOrLand(const engine::RaycastHit& hit) {
    const zkThirdPersonMotor& motor = HeroMotor();
    if (useCrashRagdoll && crashVelocity.current >= crashVelocity.origin) {
        if (vRagdoll* body = ragdoll.get()) {
            // The hit normal faces the hero: the rebound goes along it, away from the obstacle.
            if (collisionKnockBackForce > 0)
                rb->SetVelocity(hit.normal * collisionKnockBackForce * crashVelocity.current);
            body->ActivateRagdoll();
        }
        OnCrash.Invoke();
    } else {
        if (debugMode) engine::Log::Info("Ground distance on collision: {}", motor.groundDistance);
        if (motor.groundDistance < 1) {
            if (engine::Animator* animator = LiveAnimator())
                animator->CrossFadeInFixedTime(SoftFlyingAnimator::LandHard.id, SoftFlyingAnimator::kCrossFadeSeconds);
        }
    }
    ResetPose(true);
    ExitActionState();
}

void zkSoftFlying::UpdateForwardDetection() {
    if (!isOnAction || !fasterFlyingCaster.useCast || !InState(State::Flying)) return;
    const engine::Transform& self = transform();
    fasterFlyingCaster.Cast(self, self.forward(), self.rotation(), self.lossyScale(), obstacleLayerMask,
                            Trigger::Ignore, this);
}

void zkSoftFlying::UpdateFlying() {
    zkThirdPersonMotor& motor = HeroMotor();
    switch (flyingState) {
        case State::JumpToFlyng:
            UpdateLiftOff();
            break;
        case State::Flying:
        case State::ReadyToBoost:
        case State::AirBrake:
            UpdateSpeed(motor, engine::Time::fixedDeltaTime());
            ApplyFlightVelocity();
            break;
        case State::Landing:
        case State::Falling:
            UpdateDescent(motor);
            if (!isOnAction) return;  // touched down
            break;
        case State::None:
            break;
    }
    ApplyAirResistance(motor);
    if (engine::Animator* animator = LiveAnimator()) {
        animator->SetFloat(zkAnimatorParameters::HorizontalVelocity.id, Mathf::Abs(rb->velocity().z));
        animator->SetFloat(zkAnimatorParameters::MoveSet_ID.id, hasFastTurnInput ? 1.0f : 0.0f);
    }
}

// The lift-off carries the body by its transform alone: no velocity of its own (gravity is off),
// whatever the locomotion of this step gave it. It only rises, up to what stands above: a contact
// that pushed the body down since the last step (a wall's foot against a tilted body) takes it no
// lower than the lift-off had carried it.
void zkSoftFlying::UpdateLiftOff() {
    if (jumpToFlyingTimer >= jumpToFlyingDuration) {
        SetFlyingMode(State::Flying);
        return;
    }
    jumpToFlyingTimer += engine::Time::fixedDeltaTime();
    engine::Transform& self = transform();
    Vector3 position = self.position();
    position.y = Mathf::Max(position.y, liftOffHeight_);
    position.y += RoomToRise(position, jumpToFlyingCurve.Evaluate(jumpToFlyingTimer));
    liftOffHeight_ = position.y;
    self.SetPosition(position);
    rb->SetVelocity(Vector3::zero);
}

float zkSoftFlying::RoomToRise(const Vector3& feet, float rise) {
    constexpr float kSkin = 0.01f;  // m kept below what the capsule meets
    const engine::CapsuleCollider* capsule = HeroMotor()._capsuleCollider.get();
    if (!capsule || rise <= 0) return rise;
    const engine::Transform& self = transform();
    const Vector3 centre = feet + self.rotation() * capsule->center();
    const Vector3 axis = self.up() * Mathf::Max(capsule->height() * 0.5f - capsule->radius(), 0.0f);
    const int count = engine::Physics::CapsuleCastNonAlloc(centre - axis, centre + axis, capsule->radius(), Vector3::up,
                                                           riseHits_, rise + kSkin, obstacleLayerMask, Trigger::Ignore);
    for (int i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = riseHits_[static_cast<std::size_t>(i)];
        if (hit.distance > 0 && hit.collider && !FilterCollider(*hit.collider))
            return Mathf::Clamp(hit.distance - kSkin, 0.0f, rise);
    }
    return rise;
}

void zkSoftFlying::UpdateSpeed(zkThirdPersonMotor& motor, float step) {
    const zkGrapplingRope* rope = motor.IsGrapplingRopeAvailable() ? motor.zrkGrapplingRope.get() : nullptr;
    if (InState(State::AirBrake) || (rope && rope->isAiming)) {
        UpdateBrakingSpeed(step);
    } else {
        if (boostTime.current > 0)
            UpdateBoostSpeed(step);
        else
            UpdateCruiseSpeed(step);
        UpdateDotFactor();
        // Turning away from the course ends a running boost.
        if (dotFactor > cancelBoostDotFactor && boostTime.current > 0) FinishBoost();
        if (hasFastTurnInput && speed.current > maxFlyingSpeed)
            speed.current -= speed.current * speedReduceRatio * dotFactor;
        speed.current = Mathf::Clamp(speed.current, minStartFlyingSpeed, maxBoostSpeed);
    }
    speedProportion = maxBoostSpeed != 0 ? Mathf::Clamp01(speed.current / maxBoostSpeed) : 0.0f;
}

// A linear fall from the speed at brake start to 0 over airBrakeTime.origin seconds.
void zkSoftFlying::UpdateBrakingSpeed(float step) {
    airBrakeTime.current = ZRKMath::Round(Mathf::Min(airBrakeTime.current + step, airBrakeTime.origin), 2);
    const float braked = airBrakeTime.origin > 0 ? airBrakeTime.current / airBrakeTime.origin : 1.0f;
    speed.current = speed.origin + braked * (0 - speed.origin);
    engine::Transform& self = transform();
    if (rotateOnAirBrake) {
        const Vector3 level = Vector3::ProjectOnPlane(CameraDirection(), Vector3::up);
        self.SetRotation(
            Quaternion::Slerp(self.rotation(), Quaternion::LookRotation(level), rotateSpeedOnAirBrake * step));
    } else {
        ResetPose(false);
    }
    UpdateAnglesFromTransform();
}

void zkSoftFlying::UpdateBoostSpeed(float step) {
    boostTime.current -= step;
    if (boostTime.current <= 0) {
        FinishBoost();
        return;
    }
    const float elapsed = ZRKMath::Remap(boostTime.current, boostTime.origin, 0, 0, 1);
    const float boosted = boostSpeedCurve.Evaluate(elapsed) * maxBoostSpeed;
    if (boosted > maxBoostSpeed) {
        speed.current = maxBoostSpeed;
        return;
    }
    // Never below the cruising speed of the current mode.
    speed.current = boosted;
    if (IsFasterFlyingMode()) {
        if (boosted <= maxFasterFlyingSpeed) speed.current = maxFasterFlyingSpeed;
    } else if (boosted <= maxFlyingSpeed) {
        speed.current = maxFlyingSpeed;
    }
}

// Toward the cruising speed of the current mode, at a rate of 1 / that speed per second.
void zkSoftFlying::UpdateCruiseSpeed(float step) {
    const bool faster = IsFasterFlyingMode();
    const float target = faster ? maxFasterFlyingSpeed : maxFlyingSpeed;
    const float rate = faster ? fasterFlyingSpeedReciprocal : flyingSpeedReciprocal;
    speed.current += (target - speed.current) * rate * step;
}

void zkSoftFlying::UpdateDotFactor() {
    dot = Vector3::Dot(transform().forward(), rb->velocity().normalized());
    dotFactor = ZRKMath::Round(DotFactor(dot), 2);
}

void zkSoftFlying::ApplyFlightVelocity() {
    engine::RigidBody& body = *rb;
    if (InState(State::AirBrake)) {
        const bool rebound = hasCollisionAirBrake && collisionKnockBackForce > 0;
        body.SetVelocity(rebound ? -fixedDirection * collisionKnockBackForce * speed.current
                                 : fixedDirection * speed.current);
        return;
    }
    const Vector3 direction = hasFastTurnInput ? fixedDirection : transform().forward();
    const float factor = IsFasterFlyingMode() ? fasterFlyingSpeedAccel : flyingSpeedAccel;
    body.SetVelocity(direction * speed.current * factor);
    // None climbing straight up, flyingGravity level, twice that diving.
    if (flyingGravity != 0)
        body.AddRelativeForce(Vector3::down * (flyingGravity * (ToGroundAngleFactor() + 1)), ForceMode::Acceleration);
}

void zkSoftFlying::UpdateDescent(zkThirdPersonMotor& motor) {
    const float verticalVelocity = rb->velocity().y;
    motor.verticalVelocity = verticalVelocity;
    if (motor.isGrounded || motor.groundDistance < minGroundDistance) {
        // The ground may already have stopped the body: the speed of the last step in the air counts too.
        motor.verticalVelocity = Mathf::Min(verticalVelocity, descentVelocity_);
        if (debugMode)
            engine::Log::Info("verticalVelocity[{}], fallMinHeight[{}], fallMinVerticalVelocity[{}]",
                              motor.verticalVelocity, fallMinHeight, fallMinVerticalVelocity);
        motor.ZRKCheckFallDamage(fallMinHeight, fallMinVerticalVelocity);
        ExitActionState();
        return;
    }
    descentVelocity_ = verticalVelocity;
    if (InState(State::Landing)) ResetPose(false);
    rb->AddForce(Vector3::down * extraGravity, ForceMode::Acceleration);
}

// The resistance opposes the velocity, so it is a force in world axes.
void zkSoftFlying::ApplyAirResistance(const zkThirdPersonMotor& motor) {
    const engine::CapsuleCollider* capsule = motor._capsuleCollider.get();
    if (!useAirResistance || hasAirBrakeInput || !capsule) return;
    engine::RigidBody& body = *rb;
    currentAirResistance = ZRKMath::Round(
        ZRKVector::VerifyForce(ZRKVector::GetAirResistance(body, capsule->radius(), kAirDensity, kDragCoefficient)), 2);
    body.AddForce(currentAirResistance, ForceMode::Force);
}
