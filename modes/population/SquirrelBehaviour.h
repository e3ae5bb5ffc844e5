#pragma once
// A thrown squirrel: it tumbles, rights itself `uprightDelay` seconds after it was made (turning upright,
// facing a random way), waits `wanderDelay`, then walks once to a random spot of the walkable area within
// `wanderRadius` and stands. Its animator's "Idle", "Walk" and "Run" follow its speed once it has righted.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class NavMeshAgent;
class RigidBody;
}  // namespace engine

class SquirrelBehaviour : public engine::Behaviour {
    ENGINE_COMPONENT(SquirrelBehaviour)
public:
    int groundLayer = ~0;        // read by no code
    float uprightDelay = 2;      // s
    float uprightLerpSpeed = 5;  // the righting's pace: it takes 1 / this seconds
    engine::Ref<engine::Animator> animator;  // the first among the children when not set
    float walkSpeedThreshold = 0.1f;         // m/s
    float runSpeedThreshold = 2;             // m/s
    float wanderRadius = 10;                 // m
    float wanderDelay = 1;                   // s
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::NavMeshAgent> agent;
    bool hasAligned = false;

    void Start() override;
    void Update() override;

    void StandUpright();
    void ActivateNavMeshMovement();
    // A random point within `dist` of `origin`, moved onto the walkable area; `origin` when none is near.
    static engine::Vector3 RandomNavSphere(const engine::Vector3& origin, float dist, int layermask);

protected:
    static void BindMethods(engine::MethodBinder& bind);

private:
    engine::Routine AlignOnce();
};
