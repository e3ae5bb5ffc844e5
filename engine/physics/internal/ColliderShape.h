#pragma once
// The simulated shape of one collider, in world scale. A box, sphere or capsule is built inside
// its holder, so that rebuilding it for new sizes allocates nothing and keeps its address: Bullet
// objects that point at it go on pointing at a shape of the same kind. A mesh's shape is an object
// of its own.
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cstddef>

namespace engine::detail {

struct MeshBackend;
struct WorldShape;

class ColliderShape {
public:
    ColliderShape() = default;
    ~ColliderShape() { Reset(); }
    ColliderShape(const ColliderShape&) = delete;
    ColliderShape& operator=(const ColliderShape&) = delete;

    // Null when there is nothing to simulate (a wheel, an empty mesh).
    btCollisionShape* get() const { return shape_; }
    btCollisionShape* operator->() const { return shape_; }
    explicit operator bool() const { return shape_ != nullptr; }

    // The shape for `shape` (a mesh's needs its backend), in place of the one before.
    void Rebuild(const WorldShape& shape, MeshBackend* mesh);
    void Reset();

private:
    static constexpr std::size_t kSize = std::max({sizeof(btBoxShape), sizeof(btSphereShape), sizeof(btCapsuleShape)});

    alignas(16) unsigned char storage_[kSize];
    btCollisionShape* shape_ = nullptr;
    bool inPlace_ = false;  // built in storage_, else its own object
};

}  // namespace engine::detail
