/*
 * Finds marked targets with a sphere overlap and pushes their rigid bodies sideways. A one-time
 * start searches and pushes at once, while a continuous start runs a routine that repeats the same
 * two steps. Both work through the shared target list, which FindWindStormTargets refills and
 * ApplyForce reads. Start records the configured force and target limit, which the starts and
 * StopWindForce put back.
 */
#include "vehicles/motorcycle/zkJumpForce.h"

#include <span>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"

using engine::Vector3;

void zkJumpForceTarget::Start() {
    targetRigidbody = gameObject().GetComponent<engine::RigidBody>();
    targetRenderer = gameObject().GetComponentInChildren<engine::Renderer>();
}

Vector3 zkJumpForceTarget::Position() const {
    switch (windStormApplyTarget) {
        case ForceTargetType::CenterOfMass:
            if (targetRigidbody) return targetRigidbody->worldCenterOfMass();
            break;
        case ForceTargetType::RendererBoundsCenter:
            if (targetRenderer) return targetRenderer->bounds().center;
            break;
        case ForceTargetType::Pivot:
            break;
    }
    return transform().position();
}

void zkJumpForceTarget::WindStorm(const Vector3& origin, const Vector3& direction, float power) {
    // The force acts at the source's position, not at the target's centre, so a target lying
    // higher or lower than the source is also turned by it.
    if (engine::RigidBody* body = targetRigidbody.get()) body->AddForceAtPosition(direction * power, origin);
}

void zkJumpForce::Start() {
    originalForce = force;
    originalMaxForceTargets = maxForceTargets;
}

void zkJumpForce::OnDisable() { StopWindForce(); }

void zkJumpForce::RestoreStartValues() {
    force = originalForce;
    maxForceTargets = originalMaxForceTargets;
}

void zkJumpForce::StartOneTimeForce(bool /*fromGround*/) {
    if (!usePhysicalForce || !FindWindStormTargets()) return;
    RestoreStartValues();
    ApplyForce();
}

void zkJumpForce::StartContinuousForce(bool /*fromGround*/) {
    if (!usePhysicalForce) return;
    RestoreStartValues();
    // Any earlier loop ends first; otherwise two routines would push the same targets.
    StopRoutine(coroutine);
    coroutine = StartRoutine(WindForce());
}

void zkJumpForce::StopWindForce() {
    RestoreStartValues();
    StopRoutine(coroutine);
    coroutine = {};
}

void zkJumpForce::SetMaxForceTargetsMultiplier(float multiplier) {
    // Repeated calls compound and drop the fraction: 10 times 0.5 is 5, and 5 times 0.5 becomes 2.
    maxForceTargets = engine::Mathf::TruncateToInt(static_cast<float>(maxForceTargets) * multiplier);
}

bool zkJumpForce::FindWindStormTargets() {
    // The buffer's size caps how many colliders one search can report, counting those without a
    // zkJumpForceTarget. A negative setting becomes an empty buffer.
    forceTargetCollider.resize(static_cast<std::size_t>(engine::Mathf::Max(defaultForceTargetCount, 0)));
    const int count = engine::Physics::OverlapSphereNonAlloc(transform().position(), forceRadius,
                                                             std::span(forceTargetCollider), forceTargetLayerMaks);
    // The old list stays in place here, so callers push only after a true result.
    if (count <= 0) return false;
    forceTargetList.clear();
    // A target with several colliders in the radius is listed (and pushed) once for each.
    for (int i = 0; i < count && static_cast<int>(forceTargetList.size()) < maxForceTargets; ++i)
        if (zkJumpForceTarget* target =
                forceTargetCollider[static_cast<std::size_t>(i)]->gameObject().GetComponent<zkJumpForceTarget>())
            forceTargetList.emplace_back(target);
    return !forceTargetList.empty();
}

void zkJumpForce::ApplyForce() {
    const Vector3 origin = transform().position();
    for (const auto& ref : forceTargetList) {
        zkJumpForceTarget* target = ref.get();
        if (!target) continue;
        // Dropping the height keeps the push level: an offset of (3, 2, 4) becomes (0.6, 0, 0.8),
        // and a force of 300 then gives (180, 0, 240).
        const Vector3 direction = Vector3::ProjectOnPlane(target->Position() - origin, Vector3::up).normalized();
        target->WindStorm(origin, direction, force);
    }
}

engine::Routine zkJumpForce::WindForce() {
    co_await engine::NextFrame();
    for (;;) {
        // Searching on every pass picks up targets that came into the radius since the last push.
        if (FindWindStormTargets()) ApplyForce();
        co_await engine::WaitSeconds(continuousForceDelay);
    }
}
