/*
 * Turns a WorldShape into Bullet geometry in two forms. ColliderShape holds the shape for
 * collision, either built inside its own storage or, for a mesh, allocated around the shared tree
 * of a MeshBackend. ConvexProxy holds a zero-margin or rounded core for distance queries, and
 * Separate runs GJK on two such cores before taking their radii off. ShapePose supplies the
 * matching transform, so a capsule built along Y still points along its own axis.
 */
#include "engine/physics/internal/ShapeFactory.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/physics/internal/MeshTree.h"

namespace engine::detail {

namespace {

constexpr float kBoxMargin = 0.04f;

// Bullet's capsules lie along Y: turn the shape's axis onto it.
Quaternion CapsuleRotation(const WorldShape& shape) {
    if (shape.axis == 1) return shape.rotation;
    const Vector3 local = shape.axis == 0 ? Vector3::right : Vector3::forward;
    // The turn from Y applies first, in the shape's own frame, and the shape's rotation after it.
    return shape.rotation * Quaternion::FromToRotation(Vector3::up, local);
}

}  // namespace

std::unique_ptr<MeshBackend> BuildMeshBackend(std::shared_ptr<const TriangleMesh> mesh) {
    if (!mesh || mesh->indices.size() < 3 || mesh->vertices.empty()) return nullptr;
    auto backend = std::make_unique<MeshBackend>();
    // The vertex array keeps raw pointers into the mesh and the tree keeps one to the array, so
    // the backend must own the mesh before either is built. From here on the parameter is empty;
    // read through data.
    backend->data = std::move(mesh);
    const TriangleMesh& data = *backend->data;
    // Bullet reads the arrays through non-const pointers but never writes them.
    backend->arrays = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(data.indices.size() / 3), const_cast<int*>(data.indices.data()),
        3 * static_cast<int>(sizeof(int)), static_cast<int>(data.vertices.size()),
        const_cast<float*>(&data.vertices.front().x), static_cast<int>(sizeof(Vector3)));
    backend->tree = std::make_unique<btBvhTriangleMeshShape>(backend->arrays.get(), true);
    backend->triangles = std::make_unique<MeshTree>(data);
    backend->bounds = MeshBounds(data);
    return backend;
}

void ColliderShape::Rebuild(const WorldShape& shape, MeshBackend* mesh) {
    // The old shape must be destroyed before a new one is constructed over the same storage.
    Reset();
    switch (shape.kind) {
        case ShapeKind::Box: {
            auto* box = new (storage_) btBoxShape(ToBullet(shape.halfExtents));
            const Vector3& h = shape.halfExtents;
            // Bullet takes the margin out of the box's inside, so a thin box needs a smaller one:
            // a least half extent of 0.1 gives 0.025 instead of 0.04.
            box->setMargin(std::min(kBoxMargin, 0.25f * std::min({h.x, h.y, h.z})));
            shape_ = box;
            break;
        }
        case ShapeKind::Sphere:
            shape_ = new (storage_) btSphereShape(shape.radius);
            break;
        case ShapeKind::Capsule:
            shape_ = new (storage_) btCapsuleShape(shape.radius, 2.0f * shape.halfSegment);
            break;
        case ShapeKind::Mesh:
            // Returns with inPlace_ still false, so Reset deletes this one. It refers to the
            // backend's tree, which must outlive it.
            if (mesh) shape_ = new btScaledBvhTriangleMeshShape(mesh->tree.get(), ToBullet(shape.scale));
            return;
        case ShapeKind::Wheel:
            return;
    }
    inPlace_ = true;
}

void ColliderShape::Reset() {
    if (!shape_) return;
    if (inPlace_)
        shape_->~btCollisionShape();
    else
        delete shape_;
    shape_ = nullptr;
    inPlace_ = false;
}

btTransform ShapePose(const WorldShape& shape) {
    return ToBullet(shape.center, shape.kind == ShapeKind::Capsule ? CapsuleRotation(shape) : shape.rotation);
}

ConvexProxy::ConvexProxy(const WorldShape& shape) : pose(ShapePose(shape)) {
    switch (shape.kind) {
        case ShapeKind::Box:
            box_.emplace(ToBullet(shape.halfExtents));
            // GJK works on the shape without its margin, so any margin left here would shrink the
            // box.
            box_->setMargin(0.0f);
            shape_ = &*box_;
            break;
        case ShapeKind::Capsule:
            capsule_.emplace(shape.radius, 2.0f * shape.halfSegment);
            shape_ = &*capsule_;
            margin_ = shape.radius;
            break;
        default:
            sphere_.emplace(shape.radius);
            shape_ = &*sphere_;
            margin_ = shape.radius;
            break;
    }
}

ConvexProxy::ConvexProxy(const btVector3& a, const btVector3& b, const btVector3& c) {
    triangle_.emplace(a, b, c);
    triangle_->setMargin(0.0f);
    shape_ = &*triangle_;
}

Separation Separate(const ConvexProxy& a, const ConvexProxy& b) {
    btVector3 guess = b.pose.getOrigin() - a.pose.getOrigin();
    // GJK needs a nonzero starting direction, and coincident origins give none.
    if (guess.fuzzyZero()) guess.setValue(1, 0, 0);
    btGjkEpaSolver2::sResults results;
    Separation separation;
    if (!btGjkEpaSolver2::Distance(&a.shape(), a.pose, &b.shape(), b.pose, guess, results)) {
        separation.overlapping = true;  // the cores overlap (or touch, when GJK gives up)
        return separation;
    }
    // Cores 1.0 apart with radii 0.6 and 0.5 give -0.1: overlapping, yet with points and normal
    // still filled in, unlike the early return above.
    separation.distance = results.distance - a.margin() - b.margin();
    separation.overlapping = separation.distance <= 0.0f;
    // The witnesses are in world space; Bullet's normal is in a's own frame.
    const btVector3 between = results.witnesses[0] - results.witnesses[1];
    // Witnesses closer than about 1e-6 are too near to give a direction.
    const btVector3 normal = between.length2() > 1e-12f ? between.normalized() : a.pose.getBasis() * results.normal;
    separation.normal = FromBullet(normal);
    separation.pointOnA = FromBullet(results.witnesses[0]) - separation.normal * a.margin();
    separation.pointOnB = FromBullet(results.witnesses[1]) + separation.normal * b.margin();
    return separation;
}

}  // namespace engine::detail
