/*
 * Builds shapes placed in the world, either from a collider description and a transform or from
 * world-space query values, and finds nearest points on them. Each builder sets placement and
 * sizes first and derives the bounds last, because the bounds are computed from those fields and
 * do not follow later changes to them. ClosestPoint then works on the same fields, or on the
 * bounds alone for a mesh.
 */
#include "engine/physics/internal/WorldShape.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine::detail {

namespace {

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float AtLeastMinimum(float v) { return std::max(v, kMinimumSize); }

// The world box around an oriented box of half extents.
Bounds OrientedBounds(const Vector3& center, const Quaternion& rotation, const Vector3& half) {
    // Each half axis is turned separately, and summing the absolute components gives the furthest
    // reach along each world axis. Half extents (1, 2, 0) turned 45 degrees about z give (0.71,
    // 0.71, 0) and (1.41, 1.41, 0), so the half size is about 2.12 in x and y. Bounds takes full
    // sizes, hence the doubling.
    const Vector3 x = Abs(rotation * Vector3(half.x, 0, 0));
    const Vector3 y = Abs(rotation * Vector3(0, half.y, 0));
    const Vector3 z = Abs(rotation * Vector3(0, 0, half.z));
    return Bounds(center, (x + y + z) * 2.0f);
}

Bounds CapsuleBounds(const Vector3& a, const Vector3& b, float radius) {
    Bounds bounds;
    const Vector3 r{radius, radius, radius};
    bounds.SetMinMax(Vector3::Min(a, b) - r, Vector3::Max(a, b) + r);
    return bounds;
}

// The segment's ends as SegmentStart and SegmentEnd give them, with the axis turned once.
void FinishCapsule(WorldShape& shape) {
    // Needs the centre, rotation, axis, half segment and radius to be set already.
    const Vector3 half = shape.Axis() * shape.halfSegment;
    shape.bounds = CapsuleBounds(shape.center - half, shape.center + half, shape.radius);
}

}  // namespace

// Projects the point onto the line through a and b, then clamps to the ends. With a = (0, 0, 0), b
// = (4, 0, 0) and point (6, 3, 0), t is 24 / 16 = 1.5, clamped to 1, which gives b.
Vector3 ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& point) {
    const Vector3 ab = b - a;
    const float lengthSq = ab.sqrMagnitude();
    // Ends that coincide would make the division below 0 / 0.
    if (lengthSq <= 0.0f) return a;
    const float t = Mathf::Clamp01(Vector3::Dot(point - a, ab) / lengthSq);
    return a + ab * t;
}

Bounds MeshBounds(const TriangleMesh& mesh) {
    if (mesh.vertices.empty()) return {};
    // Starts at a real vertex with no size, so the box encloses the vertices and nothing else.
    Bounds bounds(mesh.vertices.front(), Vector3::zero);
    for (const Vector3& v : mesh.vertices) bounds.Encapsulate(v);
    return bounds;
}

Vector3 WorldShape::ClosestPoint(const Vector3& point) const {
    switch (kind) {
        case ShapeKind::Box: {
            const Quaternion inverse = Quaternion::Inverse(rotation);
            // In the box's own frame the nearest point is a clamp per axis; a point inside passes
            // through unchanged apart from rounding.
            Vector3 local = inverse * (point - center);
            local = Vector3::Max(Vector3::Min(local, halfExtents), -halfExtents);
            return center + rotation * local;
        }
        case ShapeKind::Sphere:
        case ShapeKind::Wheel:
        case ShapeKind::Capsule: {
            const Vector3 core =
                kind == ShapeKind::Capsule ? ClosestPointOnSegment(SegmentStart(), SegmentEnd(), point) : center;
            const Vector3 offset = point - core;
            const float distance = offset.magnitude();
            // Also catches a point exactly on the core, so the division below does not meet a zero
            // distance. Outside, the offset is shortened to the radius: radius 2 at distance 5
            // scales it by 0.4.
            if (distance <= radius) return point;
            return core + offset * (radius / distance);
        }
        case ShapeKind::Mesh:
            return bounds.ClosestPoint(point);
    }
    return point;
}

// Query sizes are taken as given, without the kMinimumSize floor that MakeWorldShape applies.
WorldShape MakeSphere(const Vector3& center, float radius) {
    WorldShape shape;
    shape.kind = ShapeKind::Sphere;
    shape.center = center;
    shape.radius = radius;
    shape.bounds = Bounds(center, Vector3::one * (2.0f * radius));
    return shape;
}

WorldShape MakeBox(const Vector3& center, const Vector3& halfExtents, const Quaternion& rotation) {
    WorldShape shape;
    shape.kind = ShapeKind::Box;
    shape.center = center;
    // Both the bounds and ClosestPoint turn vectors by this rotation, so it is brought to unit
    // length before either uses it.
    shape.rotation = rotation.normalized();
    shape.halfExtents = halfExtents;
    shape.bounds = OrientedBounds(center, shape.rotation, halfExtents);
    return shape;
}

WorldShape MakeCapsule(const Vector3& point0, const Vector3& point1, float radius) {
    WorldShape shape;
    shape.kind = ShapeKind::Capsule;
    shape.center = (point0 + point1) * 0.5f;
    const Vector3 axis = point1 - point0;
    shape.halfSegment = axis.magnitude() * 0.5f;
    // The local up axis is the capsule's axis, and the rotation turns it onto the segment. Points
    // (0, 0, 0) and (0, 0, 6) give centre (0, 0, 3), half segment 3 and up turned to +z. Equal
    // points have no direction, so the rotation stays identity and the capsule acts as a sphere.
    shape.axis = 1;
    shape.rotation = shape.halfSegment > 0 ? Quaternion::FromToRotation(Vector3::up, axis) : Quaternion::identity;
    shape.radius = radius;
    FinishCapsule(shape);
    return shape;
}

WorldShape MakeWorldShape(const ShapeDesc& desc, const Transform& transform, const Bounds* meshBounds) {
    // Mirroring scales are made positive so that they cannot produce negative sizes; the mesh case
    // reads the signed scale again.
    const Vector3 scale = Abs(transform.lossyScale());
    WorldShape shape;
    shape.kind = desc.kind;
    shape.rotation = transform.rotation();
    shape.center = transform.TransformPoint(desc.center);
    switch (desc.kind) {
        case ShapeKind::Box: {
            const Vector3 half = Vector3::Scale(Abs(desc.size), scale) * 0.5f;
            shape.halfExtents = {AtLeastMinimum(half.x), AtLeastMinimum(half.y), AtLeastMinimum(half.z)};
            shape.bounds = OrientedBounds(shape.center, shape.rotation, shape.halfExtents);
            break;
        }
        case ShapeKind::Sphere:
        case ShapeKind::Wheel:
            // A ball cannot stretch unevenly, so the largest scale wins: radius 0.5 under scale
            // (1, 3, 2) becomes 1.5.
            shape.radius = AtLeastMinimum(desc.radius * std::max({scale.x, scale.y, scale.z}));
            shape.bounds = Bounds(shape.center, Vector3::one * (2.0f * shape.radius));
            break;
        case ShapeKind::Capsule: {
            // The clamp keeps the indexing into scale within its three components.
            const int axis = std::clamp(desc.direction, 0, 2);
            const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            shape.axis = axis;
            shape.radius = AtLeastMinimum(desc.radius * across);
            // The height includes both caps, so the final radius must be known first. Height 2
            // with radius 0.5 leaves a half segment of 0.5; a height below the diameter leaves 0,
            // a sphere.
            shape.halfSegment = std::max(0.0f, desc.height * scale[axis] * 0.5f - shape.radius);
            FinishCapsule(shape);
            break;
        }
        case ShapeKind::Mesh: {
            // Replaces the centre set above: mesh vertices are relative to the transform itself,
            // so desc.center plays no part.
            shape.center = transform.position();
            shape.scale = transform.lossyScale();
            shape.mesh = desc.mesh.get();
            // Bounds passed in must be in the mesh's unscaled space, since the scale is applied
            // below; passing them avoids a walk over every vertex.
            const Bounds local = meshBounds ? *meshBounds : (shape.mesh ? MeshBounds(*shape.mesh) : Bounds());
            // The centre keeps the sign of the scale, so a mirrored mesh moves to the other side
            // (x = 2 under scale -1 becomes -2), while the extents below must stay positive.
            const Vector3 scaledCenter = Vector3::Scale(local.center, shape.scale);
            shape.bounds = OrientedBounds(shape.center + shape.rotation * scaledCenter, shape.rotation,
                                          Abs(Vector3::Scale(local.extents, shape.scale)));
            break;
        }
    }
    return shape;
}

}  // namespace engine::detail
