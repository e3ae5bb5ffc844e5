#pragma once
// Bullet shapes for colliders, in world scale, and the convex shapes that queries test with.
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <memory>
#include <optional>

#include "engine/physics/internal/Records.h"

namespace engine::detail {

// Null when the mesh has no triangle.
std::unique_ptr<MeshBackend> BuildMeshBackend(std::shared_ptr<const TriangleMesh> mesh);
// Where Bullet places the shape built for it.
btTransform ShapePose(const WorldShape& shape);

// A convex shape for the distance tests of queries: its exact surface is the core grown by margin
// (a sphere is a point grown by its radius, a capsule a segment; boxes and triangles have none).
class ConvexProxy {
public:
    explicit ConvexProxy(const WorldShape& shape);
    ConvexProxy(const btVector3& a, const btVector3& b, const btVector3& c);  // a world triangle
    ConvexProxy(const ConvexProxy&) = delete;
    ConvexProxy& operator=(const ConvexProxy&) = delete;

    const btConvexShape& shape() const { return *shape_; }
    float margin() const { return margin_; }
    btTransform pose = btTransform::getIdentity();

private:
    std::optional<btSphereShape> sphere_;
    std::optional<btBoxShape> box_;
    std::optional<btCapsuleShape> capsule_;
    std::optional<btTriangleShape> triangle_;
    const btConvexShape* shape_ = nullptr;
    float margin_ = 0.0f;
};

struct Separation {
    bool overlapping = false;
    float distance = 0.0f;
    Vector3 pointOnA;
    Vector3 pointOnB;
    Vector3 normal;  // from B toward A
};

Separation Separate(const ConvexProxy& a, const ConvexProxy& b);

}  // namespace engine::detail
