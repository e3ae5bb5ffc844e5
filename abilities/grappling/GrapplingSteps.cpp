/*
 * Provides free functions for a grappling throw and pull; they keep no state of their own, the
 * throw's timer being the caller's variable, passed by reference.
 */
#include "abilities/grappling/GrapplingSteps.h"

#include "abilities/core/zkThirdPersonController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"

namespace GrapplingSteps {

void PlayOnce(engine::AudioSource* source, const engine::AudioClip& clip, float pitchRange) {
    if (!clip || !source) return;
    // A pitchRange of 0.1 draws a pitch from 0.9 to 1.1.
    source->SetPitch(engine::Random::Range(1 - pitchRange, 1 + pitchRange));
    source->PlayOneShot(clip);
}

void HoldThrowFall(zkThirdPersonController& motor, float gravityMultiplier) {
    if (gravityMultiplier == 1) return;
    if (engine::RigidBody* body = motor._rigidbody.get()) {
        const engine::Vector3 velocity = body->velocity();
        // Replaces the vertical speed outright, whatever it was, and keeps the sideways motion.
        body->SetVelocity({velocity.x, gravityMultiplier, velocity.z});
    }
}

bool ThrowTimedOut(bool throwing, float& throwTimer, float maxThrowTime) {
    if (!throwing) {
        throwTimer = 0;
        return false;
    }
    // Each call adds a whole frame's time, so the timer counts seconds only when called once a
    // frame.
    throwTimer += engine::Time::deltaTime();
    return throwTimer > maxThrowTime;
}

bool SpendPullStamina(zkThirdPersonController& motor, float stamina, float recoveryDelay) {
    // Tested before the hero's stamina: a pull that costs nothing goes on even with none left.
    if (stamina <= 0) return true;
    if (motor.currentStamina <= 0) return false;
    motor.ReduceStamina(stamina, true);
    motor.currentStaminaRecoveryDelay = recoveryDelay;
    return true;
}

void PlacePulledHero(engine::Transform& hero, engine::RigidBody* body, const engine::Vector3& position) {
    hero.SetPosition(position);
    if (body) body->SetVelocity(engine::Vector3::zero);
}

}  // namespace GrapplingSteps
