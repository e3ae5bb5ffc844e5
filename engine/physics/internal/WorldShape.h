#pragma once
// A collider's shape placed in the world, in plain engine types: what queries, bounds and closest
// points work on. Sizes include the transform's scale.
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/ShapeDesc.h"

namespace engine {
class Transform;
}

namespace engine::detail {

struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;           // box
    float radius = 0.0f;           // sphere, capsule, wheel
    float halfSegment = 0.0f;      // capsule: half the distance between the centres of its caps
    int axis = 1;                  // capsule
    Vector3 scale = Vector3::one;  // mesh: the transform's scale; the centre and rotation are the transform's
    const TriangleMesh* mesh = nullptr;
    Bounds bounds;

    Vector3 Axis() const {
        return rotation * (axis == 0 ? Vector3::right : axis == 1 ? Vector3::up : Vector3::forward);
    }
    // Along the world's axes: the shape's own frame is the world's, moved to its centre.
    bool Unturned() const { return rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f; }
    Vector3 SegmentStart() const { return center - Axis() * halfSegment; }
    Vector3 SegmentEnd() const { return center + Axis() * halfSegment; }
    // The nearest point of the solid shape (the point itself when inside); meshes use their bounds.
    Vector3 ClosestPoint(const Vector3& point) const;
};

// The smallest size a collider is built with.
inline constexpr float kMinimumSize = 1e-4f;

// meshBounds: the mesh's own bounds, when already known.
WorldShape MakeWorldShape(const ShapeDesc& desc, const Transform& transform, const Bounds* meshBounds = nullptr);
// Query shapes, given in world space.
WorldShape MakeSphere(const Vector3& center, float radius);
WorldShape MakeBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation);
WorldShape MakeCapsule(const Vector3& point0, const Vector3& point1, float radius);
Bounds MeshBounds(const TriangleMesh& mesh);
Vector3 ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& point);

}  // namespace engine::detail
