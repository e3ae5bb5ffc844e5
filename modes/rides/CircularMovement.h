#pragma once
// A wanderer: it moves straight, without turning, to a random point within `wanderRadius` of where it
// stands (at its own height), then picks the next. Each target is drawn from where it stands, so it is
// not held near its start: over time it drifts freely.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

class CircularMovement : public engine::Behaviour {
    ENGINE_COMPONENT(CircularMovement)
public:
    float wanderRadius = 10;  // m, the farthest the next target lies on the ground
    float speed = 3;          // m/s
    engine::Vector3 targetPosition;

    void Start() override;
    void Update() override;

private:
    void PickNewTarget();
};
