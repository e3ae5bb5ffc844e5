/*
 * Holds one body's settings, velocities and pending forces, and hands them to the physics world
 * without simulating anything itself. Enabling joins the world, and disabling or destruction
 * leaves it. Changes to mass, the kinematic flag, constraints, collision mode and centre of mass
 * are reported to the world through Changed, while drag, the spin limit and velocities are just
 * stored. The pose lives in the transform, so the position and rotation calls go straight to it.
 * Forces add up in pending_ by how they change the motion, and move targets are kept beside them
 * for the next step.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/Records.h"

namespace engine {

namespace {
constexpr float kMinimumMass = 1e-7f;
}

// A copy has the settings and motion, not the place in the world nor forces waiting for a step.
RigidBody::RigidBody(const RigidBody& other)
    : Component(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_),
      interpolation_(other.interpolation_),
      collisionDetection_(other.collisionDetection_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      customCenterOfMass_(other.customCenterOfMass_),
      centerOfMass_(other.centerOfMass_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_) {}

// Passes live as false because the transforms may already be going and must not be read. Existing
// is used so that destroying a body during shutdown does not create a new physics module.
RigidBody::~RigidBody() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Remove(*this, false);
}

void RigidBody::OnEnable() { PhysicsWorld::Get().Add(*this); }

void RigidBody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) world->Remove(*this, true);
}

// record_ is null outside the world, so a setter then changes the field and nothing else.
void RigidBody::Changed() {
    if (record_) PhysicsWorld::Get().SettingsChanged(*this);
}

// Tests each component, so one NaN or infinity refuses the whole vector and the caller must leave
// its fields untouched.
bool RigidBody::CheckedFinite(const Vector3& value, const char* what) const {
    if (std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z)) return true;
    Log::Warning("RigidBody of \"{}\": a non-finite {} is refused; the body keeps its last good state.",
                 gameObject().name(), what);
    return false;
}

bool RigidBody::CheckedFinite(float value, const char* what) const {
    if (std::isfinite(value)) return true;
    Log::Warning("RigidBody of \"{}\": a non-finite {} is refused; the body keeps its last good state.",
                 gameObject().name(), what);
    return false;
}

void RigidBody::SetMass(float mass) {
    if (!CheckedFinite(mass, "mass")) return;
    // Clamped before the comparison, so a repeated SetMass(0) finds 1e-7 already stored and does
    // not disturb the world again.
    mass = std::max(mass, kMinimumMass);
    if (mass == mass_) return;
    mass_ = mass;
    Changed();
}

void RigidBody::SetDrag(float drag) {
    // The finite check has to come first: std::max(NaN, 0.0f) returns NaN, so the clamp alone
    // would let it into drag_.
    if (CheckedFinite(drag, "drag")) drag_ = std::max(drag, 0.0f);
}

void RigidBody::SetAngularDrag(float drag) {
    if (CheckedFinite(drag, "angular drag")) angularDrag_ = std::max(drag, 0.0f);
}

void RigidBody::SetIsKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    Changed();
}

void RigidBody::SetConstraints(RigidbodyConstraints constraints) {
    if (constraints == constraints_) return;
    constraints_ = constraints;
    Changed();
}

void RigidBody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    if (mode == collisionDetection_) return;
    collisionDetection_ = mode;
    Changed();
}

void RigidBody::SetMaxAngularVelocity(float value) {
    if (CheckedFinite(value, "maximum angular velocity")) maxAngularVelocity_ = std::max(value, 0.0f);
}

// A body in the world has the centre of mass of its colliders as they are now.
Vector3 RigidBody::centerOfMass() const {
    if (!record_) return centerOfMass_;
    PhysicsWorld::Get().ApplyShapeChanges();
    // Tested again because applying the shape changes runs world code between the two reads.
    return record_ ? record_->centerOfMass : centerOfMass_;
}

void RigidBody::SetCenterOfMass(const Vector3& local) {
    if (!CheckedFinite(local, "centre of mass")) return;
    // An equal value is skipped only if it was set before. On a fresh body centerOfMass_ is zero
    // but the computed centre is in use, so SetCenterOfMass(zero) must still go through to pin it
    // at the origin.
    if (customCenterOfMass_ && local == centerOfMass_) return;
    customCenterOfMass_ = true;
    centerOfMass_ = local;
    Changed();
}

void RigidBody::ResetCenterOfMass() {
    if (!customCenterOfMass_) return;
    customCenterOfMass_ = false;
    Changed();
}

Vector3 RigidBody::worldCenterOfMass() const { return position() + rotation() * centerOfMass(); }

void RigidBody::SetVelocity(const Vector3& velocity) {
    if (CheckedFinite(velocity, "velocity")) velocity_ = velocity;
}

void RigidBody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (CheckedFinite(angularVelocity, "angular velocity")) angularVelocity_ = angularVelocity;
}

// Adds the spin's share, angular velocity cross arm. With a spin of (0, 0, 2) and a point 3 m
// along x from the centre of mass, that share is (0, 6, 0).
Vector3 RigidBody::GetPointVelocity(const Vector3& worldPoint) const {
    return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - worldCenterOfMass());
}

Vector3 RigidBody::position() const { return transform().position(); }

void RigidBody::SetPosition(const Vector3& position) {
    if (CheckedFinite(position, "position")) transform().SetPosition(position);
}

Quaternion RigidBody::rotation() const { return transform().rotation(); }

void RigidBody::SetRotation(const Quaternion& rotation) {
    if (CheckedFinite(Vector3(rotation.x, rotation.y, rotation.z), "rotation") && CheckedFinite(rotation.w, "rotation"))
        transform().SetRotation(rotation);
}

void RigidBody::MovePosition(const Vector3& position) {
    if (!CheckedFinite(position, "position")) return;
    // A later call before the step replaces the target. Only a kinematic body in the world is
    // announced, so that the step visits it.
    hasMoveTarget_ = true;
    moveTarget_ = position;
    if (record_ && isKinematic_) PhysicsWorld::Get().TargetSet(*this);
}

void RigidBody::MoveRotation(const Quaternion& rotation) {
    if (!CheckedFinite(Vector3(rotation.x, rotation.y, rotation.z), "rotation") ||
        !CheckedFinite(rotation.w, "rotation"))
        return;
    hasRotateTarget_ = true;
    rotateTarget_ = rotation.normalized();
    if (record_ && isKinematic_) PhysicsWorld::Get().TargetSet(*this);
}

// Mass-independent modes are turned into newtons or newton-seconds here, using the mass at the
// time of the call. For a 2 kg body an acceleration of 3 adds 6 to the force, and a velocity
// change of 5 adds 10 to the impulse. Kinematic bodies drop the call.
void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
    if (!CheckedFinite(force, "force") || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            pending_.force += force;
            break;
        case ForceMode::Acceleration:
            pending_.force += force * mass_;
            break;
        case ForceMode::Impulse:
            pending_.impulse += force;
            break;
        case ForceMode::VelocityChange:
            pending_.impulse += force * mass_;
            break;
    }
}

void RigidBody::AddRelativeForce(const Vector3& localForce, ForceMode mode) { AddForce(rotation() * localForce, mode); }

void RigidBody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!CheckedFinite(torque, "torque") || isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            pending_.torque += torque;
            break;
        case ForceMode::Impulse:
            pending_.angularImpulse += torque;
            break;
        // Unlike in AddForce, these two modes keep their own sums, since turning them into torque
        // would need the inertia and not just the mass.
        case ForceMode::Acceleration:
            pending_.angularAcceleration += torque;
            break;
        case ForceMode::VelocityChange:
            pending_.angularVelocityChange += torque;
            break;
    }
}

void RigidBody::AddRelativeTorque(const Vector3& localTorque, ForceMode mode) {
    AddTorque(rotation() * localTorque, mode);
}

void RigidBody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    // Both arguments are checked before anything is added, so a bad position cannot leave the push
    // without its turn.
    if (!CheckedFinite(force, "force") || !CheckedFinite(position, "force position") || isKinematic_) return;
    AddForce(force, mode);
    // The lever arm crossed with the force: (0, 10, 0) applied 2 m along x from the centre of mass
    // gives a torque of (0, 0, 20).
    const Vector3 arm = Vector3::Cross(position - worldCenterOfMass(), force);
    switch (mode) {
        case ForceMode::Force:
            pending_.torque += arm;
            break;
        case ForceMode::Acceleration:
            // Scaling by mass makes this the real torque of the force, so the turn still depends
            // on the inertia, unlike AddTorque with the same mode.
            pending_.torque += arm * mass_;
            break;
        case ForceMode::Impulse:
            pending_.angularImpulse += arm;
            break;
        case ForceMode::VelocityChange:
            pending_.angularImpulse += arm * mass_;
            break;
    }
}

float RigidBody::DistanceToColliders(const Vector3& point) const {
    if (record_) PhysicsWorld::Get().ApplyShapeChanges();
    // Without solid colliders, or outside the world, the centre of mass stands in for the surface.
    // Triggers do not count.
    if (!record_ || record_->solids.empty()) return (worldCenterOfMass() - point).magnitude();
    float nearest = Mathf::Infinity;
    for (const detail::ColliderRecord* solid : record_->solids)
        nearest = std::min(nearest, (solid->world.ClosestPoint(point) - point).magnitude());
    return nearest;
}

void RigidBody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!CheckedFinite(force, "explosion force") || !CheckedFinite(position, "explosion position") ||
        !CheckedFinite(radius, "explosion radius") || !CheckedFinite(upwardsModifier, "explosion upwards modifier"))
        return;
    const float distance = DistanceToColliders(position);
    // Leaving at the radius also keeps the falloff below from going negative, which would turn the
    // push into a pull.
    if (radius > 0.0f && distance >= radius) return;
    // At 4 m from a blast of radius 10 the falloff is 0.6, so a force of 100 pushes with 60.
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // The lowered centre affects the direction only; the distance above was measured from the
    // position as given.
    const Vector3 centre = position - Vector3::up * upwardsModifier;
    Vector3 direction = (worldCenterOfMass() - centre).normalized();
    // A centre of mass exactly at the lowered centre gives no direction, and without this fallback
    // the body would get no push at all.
    if (direction == Vector3::zero) direction = Vector3::up;
    // Applied at the centre of mass, so the blast adds no spin; AddForce also does the mass
    // scaling and ignores kinematic bodies.
    AddForce(direction * (force * falloff), mode);
}

}  // namespace engine
