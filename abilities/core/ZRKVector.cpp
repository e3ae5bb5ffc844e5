/*
 * Stateless vector helpers for sight, aiming and forces. Both sight tests cast from a point given
 * in the viewer's local space and hand the first hit to one shared check, so they agree on what
 * counts as seeing the target. A null viewer or target is simply not in sight.
 */
#include "abilities/core/ZRKVector.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

using engine::Physics;
using engine::Quaternion;
using engine::Vector3;

namespace {
bool HitsTarget(const engine::RaycastHit& hit, const engine::Transform& target) {
    // A hit that carries no transform counts as a miss.
    const engine::Transform* met = hit.transform.get();
    return met && met->IsChildOf(target);
}
}  // namespace

bool ZRKVector::IsInSight(const engine::Transform* me, const Vector3& myOffset, const engine::Transform* target,
                          int targetLayerMask) {
    if (!me || !target) return false;
    const Vector3 origin = me->TransformPoint(myOffset);
    engine::RaycastHit hit;
    // The ray aims at the target's own position and has no length limit, so distance alone does
    // not end the sight.
    if (!Physics::Raycast(origin, target->position() - origin, hit, Physics::Infinity, targetLayerMask)) return false;
    return HitsTarget(hit, *target);
}

bool ZRKVector::IsInLineSight(const engine::Transform* me, const Vector3& myOffset, const engine::Transform* target,
                              const Vector3& targetOffset, bool) {
    if (!me || !target) return false;
    engine::RaycastHit hit;
    if (!Physics::Linecast(me->TransformPoint(myOffset), target->TransformPoint(targetOffset), hit, Physics::AllLayers))
        return false;
    return HitsTarget(hit, *target);
}

Vector3 ZRKVector::UpAngleDirection(float upAngle, const Vector3& forward) {
    return Quaternion::Euler(upAngle, 0, 0) * forward;
}

Vector3 ZRKVector::GetAirResistance(const engine::RigidBody& body, float radius, float airDensity,
                                    float dragCoefficient) {
    const Vector3 v = body.velocity();
    const float speed = v.magnitude();
    // Keeps the division by speed below away from zero for a body at rest.
    if (speed <= 0.00001f) return Vector3::zero;
    // Half the density times the drag coefficient, the sphere's cross-section (PI r squared) and
    // the squared speed: radius 1, density 1.2, coefficient 0.5 and speed 10 give about 94.2.
    const float magnitude = 0.5f * airDensity * dragCoefficient * engine::Mathf::PI * radius * radius * speed * speed;
    return -(v / speed) * magnitude;
}

Vector3 ZRKVector::VerifyForce(const Vector3& force) {
    // NaN survives addition, so one test on the sum catches it in whichever component it sits.
    return std::isnan(force.x + force.y + force.z) ? Vector3::zero : force;
}
