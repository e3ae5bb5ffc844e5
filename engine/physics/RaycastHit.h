#pragma once
// What a ray or a sweep reports about one collider it met. A default record is all zero, and so
// is the record a first-hit query leaves when it meets nothing.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class RigidBody;
class Transform;

struct RaycastHit {
    Vector3 point;   // where it touched, world space; zero for a sweep that started inside
    Vector3 normal;  // the surface normal there, facing the query
    float distance = 0.0f;
    Ref<Collider> collider;
    Ref<RigidBody> rigidbody;       // the body the collider is part of, if any
    Ref<Transform> transform;       // the body's transform, or the collider's when it has no body
    int triangleIndex = -1;         // mesh colliders
    Vector3 barycentricCoordinate;  // mesh colliders, rays: weights of the triangle's corners
};

}  // namespace engine
