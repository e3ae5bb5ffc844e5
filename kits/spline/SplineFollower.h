#pragma once
// Stand-in for the spline mover package: a follower that moves its object along a path at a speed,
// facing the way the path runs, and stops at the path's end. With `autoFollow` it sets off as soon as it
// starts; `Follow` sets it off at any time, `Restart` puts it back at the path's start, stopped.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SplinePath;

class SplineFollower : public engine::Behaviour {
    ENGINE_COMPONENT(SplineFollower)
public:
    engine::Ref<SplinePath> spline;
    float followSpeed = 5;    // m/s along the path
    bool autoFollow = false;  // sets off when the follower starts

    void Start() override;
    void Update() override;

    // Moves on from where the follower stands on the path (from the start once it has reached the end).
    void Follow();
    // Back to the path's start, stopped.
    void Restart();

    bool following() const { return following_; }
    float distance() const { return distance_; }  // m along the path from its start

private:
    void Place();

    float distance_ = 0;
    bool following_ = false;
};
