/*
 * Holds the state and rules a motorcycle needs apart from its wheels: required parts, stamina,
 * gears, weapons, jumping and who may get on. OnCreate finds the components and parks the body,
 * then Start decides availability from what was found. The per-step methods share stamina,
 * boostInput, isGrounded and the jump counters, so spending in one affects the others: boosting
 * and jumping both draw on maxStamina and hold back its recovery.
 */
#include "vehicles/motorcycle/zkMotorcycleBase.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "vehicles/motorcycle/zkEngineSound.h"
#include "vehicles/motorcycle/zkMotorcycleRider.h"
#include "vehicles/weapons/zkVWLauncher.h"

using engine::Mathf;

bool zkMotorcycleBase::HasVehicleWeapon() const { return gunLauncher || rocketLauncher; }

// Every part is checked without stopping at the first gap, so one start logs all that is missing.
bool zkMotorcycleBase::HasRequiredParts() const {
    bool complete = true;
    const auto require = [&](bool present, const char* part) {
        if (present) return;
        engine::Log::Warning("[ZRK-Motorcycle] {} has no {}; the bike stays parked.", gameObject().name(), part);
        complete = false;
    };
    require(static_cast<bool>(rb), "rigid body");
    require(static_cast<bool>(capsuleCollider), "capsule collider");
    require(static_cast<bool>(engineSound), "zkEngineSound");
    require(static_cast<bool>(centerOfMass), "centerOfMass");
    require(static_cast<bool>(bodyTransform), "bodyTransform");
    return complete;
}

void zkMotorcycleBase::OnCreate() {
    capsuleCollider = gameObject().GetComponent<engine::CapsuleCollider>();
    rb = gameObject().GetComponent<engine::RigidBody>();
    if (rb) {
        // The marker's world position is converted because the body takes its centre of mass in
        // local space.
        if (centerOfMass) rb->SetCenterOfMass(transform().InverseTransformPoint(centerOfMass->position()));
        // The bike begins parked, just as it stands between riders; EnterActionState releases it.
        rb->SetIsKinematic(true);
    }
    engineSound = gameObject().GetComponent<zkEngineSound>();
    steeringAngle.current = 0;
    engineRPM.current = 0;
}

void zkMotorcycleBase::Start() {
    zkHealthController::Start();
    heightReached = transform().position().y;
    // UpdateSteeringWheel turns the handlebar from this rest pose, so it must be saved before any
    // steering.
    if (steeringWheel) orginSteeringWheelRotation = steeringWheel->localRotation();
    SetIsAvailable(HasRequiredParts());
}

void zkMotorcycleBase::Init() {
    animator = gameObject().GetComponent<engine::Animator>();
    if (engine::CapsuleCollider* own = capsuleCollider.get()) {
        std::vector<engine::Collider*> colliders;
        gameObject().GetComponentsInChildren<engine::Collider>(colliders, true);
        // The bike's own capsule would otherwise collide with the colliders on its children. Only
        // pairs with the capsule are ignored; the others still collide among themselves.
        for (engine::Collider* other : colliders)
            if (other != own) engine::Physics::IgnoreCollision(*own, *other);
    }
    currentHealth = MaxHealth();
    currentHealthRecoveryDelay = healthRecoveryDelay;
    maxStamina.current = maxStamina.origin;
    staminaRecovery.current = staminaRecovery.origin;
}

void zkMotorcycleBase::UpdateAnimator(float /*deltaTime*/) {}

void zkMotorcycleBase::ReduceStamina(float value, bool accumulative) {
    // An accumulative value is a cost per second: 10 at a fixed step of 0.02 s takes 0.2.
    if (accumulative) value *= engine::Time::fixedDeltaTime();
    maxStamina.current -= value;
    onChangeStamina.Invoke(maxStamina.current);
    // Spending down to exactly 0 raises no end event; only overdrawing does. With 5 left, a cost
    // of 5 is silent and a cost of 6 fires it.
    if (maxStamina.current >= 0) return;
    maxStamina.current = 0;
    onStaminaEnd.Invoke();
}

void zkMotorcycleBase::ChangeStamina(int value) {
    maxStamina.current = Mathf::Clamp(maxStamina.current + static_cast<float>(value), 0.0f, maxStamina.origin);
    onChangeStamina.Invoke(maxStamina.current);
}

void zkMotorcycleBase::ChangeMaxStamina(int value) {
    // A lowered maximum leaves the current value as it is; StaminaRecovery brings it down on a
    // later step.
    maxStamina.origin = Mathf::Max(maxStamina.origin + static_cast<float>(value), 0.0f);
    onChangeMaxStamina.Invoke(maxStamina.origin);
}

void zkMotorcycleBase::StaminaRecovery(float deltaTime) {
    // The step that uses up the delay recovers nothing yet. Afterwards, with a maximum of 100 and
    // 3 per step, 99 goes to 102 and then back to 100.
    if (staminaRecoveryDelay > 0) {
        staminaRecoveryDelay -= deltaTime;
        return;
    }
    // A fixed amount per step: the value may pass the maximum for one step.
    if (maxStamina.current > maxStamina.origin)
        maxStamina.current = maxStamina.origin;
    else if (maxStamina.current < maxStamina.origin)
        maxStamina.current += staminaRecovery.current;
    onChangeStamina.Invoke(maxStamina.current);
}

void zkMotorcycleBase::RemoveComponents() {
    std::vector<engine::Behaviour*> behaviours;
    gameObject().GetComponents<engine::Behaviour>(behaviours);
    for (engine::Behaviour* behaviour : behaviours) gameObject().world().Destroy(*behaviour);
}

void zkMotorcycleBase::UpdateBoostStamina(float /*deltaTime*/) {
    if (isDead) {
        boostInput = false;
        return;
    }
    // At or below the threshold speed a held boost costs nothing and stays requested.
    if (!boostInput || maxSpeed.current <= MIN_SPEED_THRESHOLD) return;
    // A full second's cost must be in reserve, though a step takes only its part: with
    // boostStamina 20 and a step of 0.02 s, boosting needs 20 but spends 0.4.
    if (boostStamina > 0 && maxStamina.current >= boostStamina) {
        ReduceStamina(boostStamina, true);
        // Renewed on every boosting step, so the recovery delay counts from the end of the boost.
        staminaRecoveryDelay = bostStaminaRecoveryDelay;
    } else {
        boostInput = false;
    }
}

void zkMotorcycleBase::UpdateFlip() {
    // Multiplying on the right rolls the bike about its own forward axis, whatever its heading.
    transform().SetRotation(transform().rotation() * engine::Quaternion::Euler(0, 0, 180));
}

void zkMotorcycleBase::EnableLaunchers(engine::Transform* sender, bool enable) {
    if (zkVWLauncher* gun = gunLauncher.get()) gun->SetEnable(sender, rb.get(), enable);
    if (zkVWRocketLauncher* rockets = rocketLauncher.get()) rockets->SetEnable(sender, rb.get(), enable);
}

void zkMotorcycleBase::LaunchGun() {
    if (zkVWLauncher* gun = gunLauncher.get()) gun->Shoot();
}

void zkMotorcycleBase::LaunchRocket() {
    if (zkVWRocketLauncher* rockets = rocketLauncher.get()) rockets->Shoot();
}

void zkMotorcycleBase::UpdateGear(float /*deltaTime*/) {
    if (!isEngineOn || handBrakeInput) {
        SetGear(0);
    } else if (input.z > 0.2f) {
        SetGear(1);
    } else if (input.z < -0.2f) {
        // Reverse is reached one gear per call: from 1 to 0, then to -1. After that the request
        // for -2 is refused by SetGear, and the bike stays in reverse.
        SetGear(gear - 1);
    } else {
        SetGear(0);
    }
}

void zkMotorcycleBase::SetGear(int targetGear) {
    // Requests for the present gear end here, which keeps UpdateGear from playing the shift clip
    // on every step.
    if (targetGear < -1 || targetGear > 1 || targetGear == gear) return;
    if (zkEngineSound* sound = engineSound.get()) sound->PlayOneShot(zkEngineSound::AudioSourceType::GearShifting);
    gear = targetGear;
}

void zkMotorcycleBase::OnActiveRagdoll(const vDamage* /*damage*/) {
    // Only a rider in the Riding state is thrown off; one in any other state is left alone.
    if (zkMotorcycleRider* onBike = rider.get();
        onBike && onBike->RiderState() == zkMotorcycleRider::MotorcycleRidingState::Riding)
        onBike->ExitByForce(true);
}

bool zkMotorcycleBase::IsAvailableGetOn(const zkMotorcycleRider* asking) const {
    // A bike held by another rider is refused, but the rider already registered on it may ask
    // again.
    if (rider && rider.get() != asking) return false;
    if (!IsAvailable() || isDead) return false;
    return !stabilizerCoroutine.running();
}

void zkMotorcycleBase::Jump() {
    if (!isEngineOn) return;
    // The count is reset when a jump is asked for on the ground, not on landing. With a limit of
    // 2, a ground jump makes it 1, an air jump 2, and a third is refused until the bike is
    // grounded.
    if (isGrounded) maxJumpCount.current = 0;
    if (maxJumpCount.current >= maxJumpCount.origin || CurrentStamina() < jumpStamina) return;
    ++maxJumpCount.current;
    if (jumpStamina > 0) {
        ReduceStamina(jumpStamina, false);
        staminaRecoveryDelay = jumpStaminaRecoveryDelay;
    }
    // The push always leans a little toward world -X, whichever way the bike faces.
    rb->AddForce(engine::Vector3::up * jumpForce + engine::Vector3::right * -0.7596879f, engine::ForceMode::Impulse);
    isJumping = true;
    jumpDuration.current = jumpDuration.origin;
    if (isGrounded)
        OnJumpOnGround.Invoke();
    else
        OnJumpOnAir.Invoke();
}

void zkMotorcycleBase::UpdateJump(float deltaTime) {
    if (!isJumping) return;
    jumpDuration.current -= deltaTime;
    if (jumpDuration.current <= 0) {
        jumpDuration.current = 0;
        isJumping = false;  // this step still lifts
    }
    engine::Vector3 velocity = rb->velocity();
    // The climb speed is set, not added, so gravity cannot wear it down while the jump lasts; the
    // sideways and forward speeds are kept.
    velocity.y = jumpHeight;
    rb->SetVelocity(velocity);
    if (boostInput)
        rb->AddRelativeForce(engine::Vector3::forward * jumpForce * jumpBoostForceMultiplier,
                             engine::ForceMode::Acceleration);
}

void zkMotorcycleBase::UpdateDownForce() {
    // The press grows with speed and follows the bike's own down direction: a speed of 60 with a
    // downForce of 2 gives 120.
    if (isGrounded) rb->AddRelativeForce(engine::Vector3::down * maxSpeed.current * downForce);
}

void zkMotorcycleBase::UpdateAirControl(float deltaTime) {
    heightReached = Mathf::Max(heightReached, transform().position().y);
    UpdateJump(deltaTime);
}

engine::Vector3 zkMotorcycleBase::ClampMaxVelocityBySpeed(const engine::Vector3& sourceVelocity, float maxSpeed) {
    // The limit comes in km/h and the velocity is in m/s: 90 becomes 25. A faster velocity is
    // shortened to that length and keeps its direction.
    const float limit = maxSpeed / 3.6f;
    if (sourceVelocity.sqrMagnitude() > limit * limit) return sourceVelocity.normalized() * limit;
    return sourceVelocity;
}
