#pragma once
// A simulated body. Its colliders are the ones on its object and on the children that have no body
// of their own. Velocities and forces are in metres, kilograms and seconds.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

namespace detail {
struct BodyRecord;
struct PhysicsAccess;

// Forces waiting for the next physics step, sorted by how they change the motion.
struct PendingForces {
    Vector3 force;                  // newtons
    Vector3 impulse;                // newton-seconds
    Vector3 torque;                 // newton-metres
    Vector3 angularImpulse;         // newton-metre-seconds
    Vector3 angularAcceleration;    // radians per second squared, whatever the inertia
    Vector3 angularVelocityChange;  // radians per second, whatever the inertia
};
}  // namespace detail

class RigidBody : public Component {
    ENGINE_COMPONENT(RigidBody)
public:
    RigidBody() = default;
    RigidBody(const RigidBody& other);
    ~RigidBody() override;

    // Mass in kilograms; values below 1e-7 are raised to it.
    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear damping: each step the velocity is divided by (1 + drag * step).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    // A kinematic body is moved by its transform (or MovePosition), pushes dynamic bodies and is
    // not pushed back.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { interpolation_ = interpolation; }
    // Discrete (the default) tests contacts at the end of each step only, so a body that moves
    // farther in one step than the thickness of what is in its way can pass through it. Every other
    // mode is continuous: once a dynamic body's move in a step passes a quarter of its smallest size,
    // its solid colliders (meshes aside) are swept along the move, and the body stops where they
    // first meet a solid collider their layers and ignored pairs let them touch, static or on
    // another body; triggers and surfaces it slides along or leaves do not stop it. It keeps its
    // velocity, and the contact of the next step takes over. The three continuous modes are alike.
    CollisionDetectionMode collisionDetectionMode() const { return collisionDetection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    // Radians per second; the spin is capped at this after every step.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float value);

    // In the body's local space. Computed from the colliders until set; ResetCenterOfMass goes back
    // to the computed one.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    // The velocity of the centre of mass.
    const Vector3& velocity() const { return velocity_; }
    void SetVelocity(const Vector3& velocity);
    const Vector3& angularVelocity() const { return angularVelocity_; }  // radians per second, world axes
    void SetAngularVelocity(const Vector3& angularVelocity);
    // The velocity of a world point moving with the body.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;

    // The pose is the transform's: writing it teleports the body, keeping its velocity.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // Moves the body there in the next physics step: a kinematic body sweeps there (pushing what it
    // meets), a dynamic one is placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce({x, y, z}, mode); }
    void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& localTorque, ForceMode mode = ForceMode::Force);
    // A force at a world point: the push on the centre of mass and the turn about it.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // A push away from position: full force when the body's nearest collider point is at the
    // centre, falling linearly to none at radius (a radius of 0 reaches everywhere at full force).
    // The push points from the centre, lowered by upwardsModifier, to the centre of mass.
    void AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::PhysicsAccess;
    bool CheckedFinite(const Vector3& value, const char* what) const;
    bool CheckedFinite(float value, const char* what) const;
    void Changed();
    // Distance from a point to the nearest point of the body's solid colliders.
    float DistanceToColliders(const Vector3& point) const;

    detail::BodyRecord* record_ = nullptr;  // while in the world
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode collisionDetection_ = CollisionDetectionMode::Discrete;
    float maxAngularVelocity_ = 7.0f;
    bool customCenterOfMass_ = false;
    Vector3 centerOfMass_;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    detail::PendingForces pending_;
    bool hasMoveTarget_ = false;
    bool hasRotateTarget_ = false;
    Vector3 moveTarget_;
    Quaternion rotateTarget_;
};

}  // namespace engine
