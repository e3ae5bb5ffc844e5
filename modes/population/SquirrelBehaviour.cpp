/*
 * The righting is a chain: Start schedules StandUpright, which starts the AlignOnce routine, whose
 * end hands the squirrel to the navigation agent. Until then the agent is disabled and the rigid
 * body moves the object; afterwards the body is kinematic, so the two do not compete. Update waits
 * for hasAligned and then reads the speed from whichever of them is in charge.
 */
#include "modes/population/SquirrelBehaviour.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/RigidBody.h"

namespace {

constexpr float kNoHeading = 0.001f;  // a heading this short is no heading

}  // namespace

void SquirrelBehaviour::BindMethods(engine::MethodBinder& bind) {
    // Invoke in Start refers to the method by this string, so the two must match.
    bind("StandUpright", &SquirrelBehaviour::StandUpright);
}

void SquirrelBehaviour::Start() {
    rb = gameObject().GetComponent<engine::RigidBody>();
    agent = gameObject().GetComponent<engine::NavMeshAgent>();
    if (agent) agent->SetEnabled(false);
    if (!animator) animator = gameObject().GetComponentInChildren<engine::Animator>();
    Invoke("StandUpright", uprightDelay);
}

void SquirrelBehaviour::StandUpright() { StartRoutine(AlignOnce()); }

engine::Routine SquirrelBehaviour::AlignOnce() {
    engine::Vector3 heading{engine::Random::Range(-1.0f, 1.0f), 0, engine::Random::Range(-1.0f, 1.0f)};
    // Both draws can land close to 0, which leaves no direction to normalize, so the world's
    // forward is used instead.
    heading = heading.magnitude() < kNoHeading ? engine::Vector3::forward : heading.normalized();
    const engine::Quaternion upright = engine::Quaternion::LookRotation(heading);
    // Each frame blends from the current rotation with a growing t, so the turn closes faster than
    // an even one. At pace 5 and 0.05 s frames, t runs 0.25, 0.5, 0.75, 1.
    for (float t = 0; t < 1;) {
        t += engine::Time::deltaTime() * uprightLerpSpeed;
        transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), upright, t));
        co_await engine::NextFrame();
    }
    hasAligned = true;
    co_await engine::WaitSeconds(wanderDelay);
    ActivateNavMeshMovement();
}

void SquirrelBehaviour::ActivateNavMeshMovement() {
    if (rb) rb->SetIsKinematic(true);
    if (!agent) return;
    agent->SetEnabled(true);
    agent->SetDestination(RandomNavSphere(transform().position(), wanderRadius, engine::NavMesh::AllAreas));
}

engine::Vector3 SquirrelBehaviour::RandomNavSphere(const engine::Vector3& origin, float dist, int layermask) {
    const engine::Vector3 random = engine::Random::insideUnitSphere() * dist + origin;
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(random, hit, dist, layermask) ? hit.position : origin;
}

void SquirrelBehaviour::Update() {
    engine::Animator* animation = animator.get();
    if (!hasAligned || !animation) return;
    float speed = 0;
    // During the wait after righting the agent is still disabled, so the body's velocity counts.
    if (agent && agent->enabled())
        speed = agent->velocity().magnitude();
    else if (rb)
        speed = rb->velocity().magnitude();
    const bool walking = speed >= walkSpeedThreshold && speed < runSpeedThreshold;
    // With the default thresholds just one flag is true: 0.05 m/s is idle, 1 is walking and 2 is
    // already running.
    animation->SetBool("Idle", speed < walkSpeedThreshold);
    animation->SetBool("Walk", walking);
    animation->SetBool("Run", speed >= runSpeedThreshold);
}
