/*
 * Turns the car's grounded state, read each frame, into the start, course and end of a jump.
 * Update resets the jump's records on the first frame off the ground, adds to them while it lasts
 * and calls AutoStunt at most once per jump. The stunt count is separate: it rises only through
 * RegisterStunt.
 */
#include "hero/hud/StuntDetector.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "kits/car_physics/XVB_CarController.h"

void StuntDetector::Update() {
    const XVB_CarController* controller = car.get();
    const engine::Transform* body = carTransform.get();
    if (!controller || !body) return;
    if (controller->isGrounded()) {
        // Landing leaves maxHeight and airTime standing, so the last jump can be read until the
        // next take-off.
        isAirborne = false;
        landed_ = true;
        return;
    }
    if (!landed_) return;
    const float height = body->position().y;
    if (!isAirborne) {
        isAirborne = true;
        hasAutoStunted = false;
        startRotation = body->rotation();
        maxHeight = height;
        airTime = 0;
        engine::Log::Debug("🚗 Airborne!");
    }
    airTime += engine::Time::deltaTime();
    maxHeight = std::max(maxHeight, height);
    // Tested on every airborne frame, so switching enableAutoStunt on in mid-jump still gives that
    // jump its spin.
    if (!hasAutoStunted && enableAutoStunt && carRigidbody) AutoStunt();
}

// Relies on Update having checked both carTransform and carRigidbody.
void StuntDetector::AutoStunt() {
    const engine::Transform& body = *carTransform;
    const int axisIndex = engine::Random::Range(0, 3);
    const engine::Vector3 axis = axisIndex == 0 ? body.right() : axisIndex == 1 ? body.up() : body.forward();
    carRigidbody->AddTorque(axis * autoTorque, engine::ForceMode::VelocityChange);
    hasAutoStunted = true;
    engine::Log::Debug("🤖 Auto Stunt on axis: {}", axisIndex);
}

void StuntDetector::RegisterStunt() {
    ++stuntCount;
    engine::Log::Debug("✨ Stunt Success! Count: {}", stuntCount);
}
