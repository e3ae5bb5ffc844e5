#pragma once
// What a collision callback receives about the other side of a contact.
#include <span>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;                     // from the other collider toward this one
    float separation = 0.0f;            // negative while they overlap
    Collider* thisCollider = nullptr;   // valid during the callback
    Collider* otherCollider = nullptr;  // valid during the callback
};

struct Collision {
    Ref<Collider> collider;                  // the other collider
    Ref<RigidBody> rigidbody;                // the body the other collider is part of, if any
    Ref<SceneObject> gameObject;             // the other body's object, or the other collider's when it has no body
    Ref<Transform> transform;                // the transform of gameObject
    std::span<const ContactPoint> contacts;  // valid during the callback; empty on exit
    Vector3 relativeVelocity;  // the other side's velocity minus this side's, at the contact, before the step
    Vector3 impulse;           // the total impulse the solver applied to resolve the contact

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // The contact at index; a default contact for a bad index.
    ContactPoint GetContact(int index) const;
};

}  // namespace engine
