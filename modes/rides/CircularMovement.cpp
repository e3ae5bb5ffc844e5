/*
 * Moves toward a target at constant speed and draws the next as soon as it is within kReached,
 * without a pause.
 */
#include "modes/rides/CircularMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace {

constexpr float kReached = 0.1f;  // m

}  // namespace

void CircularMovement::Start() { PickNewTarget(); }

void CircularMovement::Update() {
    const engine::Vector3 position =
        engine::Vector3::MoveTowards(transform().position(), targetPosition, speed * engine::Time::deltaTime());
    transform().SetPosition(position);
    if (engine::Vector3::Distance(position, targetPosition) < kReached) PickNewTarget();
}

void CircularMovement::PickNewTarget() {
    engine::Vector3 offset = engine::Random::insideUnitSphere();
    // Flattening shortens the offset: a draw of (0.3, 0.9, 0) with radius 10 puts the target 3 m
    // away.
    offset.y = 0;
    const engine::Vector3 here = transform().position();
    targetPosition = here + offset * wanderRadius;
    targetPosition.y = here.y;
}
