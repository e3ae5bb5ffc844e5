#pragma once
// What the physics world keeps for each collider and body in it. Internal to the physics sources.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/ShapeDesc.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderShape.h"
#include "engine/physics/internal/WorldShape.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine {
class Collider;
class RigidBody;
class WheelCollider;
}  // namespace engine

namespace engine::detail {

struct BodyRecord;
class MeshTree;

// Bullet's view of a triangle mesh (the index array over the mesh's own data and its tree), and the
// tree that queries and the contacts of round shapes walk.
struct MeshBackend {
    MeshBackend();
    ~MeshBackend();
    std::shared_ptr<const TriangleMesh> data;  // keeps the arrays alive while Bullet reads them
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
    std::unique_ptr<MeshTree> triangles;
    Bounds bounds;
};

// The kind of btCollisionObject, in its user index, so that its user pointer can be read back.
enum ObjectKind : int { kLooseObject = 1, kBodyObject = 2 };

struct ColliderRecord {
    Collider* collider = nullptr;
    Transform* transform = nullptr;  // the collider's
    ShapeDesc desc;
    WorldShape world;
    BodyRecord* body = nullptr;
    ColliderShape shape;  // the simulated shape, in world scale
    std::unique_ptr<MeshBackend> mesh;
    std::unique_ptr<btCollisionObject> loose;              // own object: static geometry and triggers
    Transform* watched = nullptr;                          // a static collider's transform, told to report moves
    btTransform localToBody = btTransform::getIdentity();  // shape pose in the body's frame
    std::uint64_t version = 0;                             // of the collider's transform when last read
    std::uint64_t bodyFoundAt = 0;  // the world's parent changes when its body was last looked for
    Vector3 scale = Vector3::one;                          // lossy scale when the shape was built
    bool trigger = false;                                  // as built (the collider's flag may have changed since)
    bool reshaped = false;                                 // changed since built: in the world's list to rebuild
    std::size_t index = 0;                                 // in the world's list

    bool isWheel() const { return desc.kind == ShapeKind::Wheel; }
    bool isSolidOnBody() const { return body && !trigger && !isWheel(); }
    std::uint64_t order() const;  // the collider's creation index
};

// A kinematic body costs the step nothing while it stands still: its transforms (its own and its
// colliders') are watched, and a move, or a move target, wakes it; the step visits it while it is
// awake, and it sleeps again once a step has read its move and its motion has come to rest.
struct BodyRecord final : TransformWatcher {
    // What the step reads of each body it visits comes first, in one cache line with the watcher's
    // table: with thousands of kinematic bodies, the step waits on their records more than it sums.
    Transform* transform = nullptr;  // the body's
    std::unique_ptr<btRigidBody> rigid;
    std::uint64_t version = 0;
    std::uint64_t steppedAt = 0;                    // the world's step that last visited it
    std::vector<BodyRecord*>* awakeList = nullptr;  // a kinematic body in the world: where a move wakes it
    RigidBody* body = nullptr;
    bool kinematic = false;        // as built
    bool awake = false;            // in the awake list
    bool moved = false;            // woken since the step last read it
    bool movedByTarget = false;    // MovePosition or MoveRotation placed it in this step
    bool boxStale = false;         // placed since its broadphase box was
    bool childPosesMoved = false;  // a collider moved on the body since the last sync
    bool inWorld = false;
    bool rebuildHeld = false;  // colliders are being handed over: one rebuild after
    std::vector<ColliderRecord*> solids;  // the compound's children, in order
    std::vector<ColliderRecord*> triggers;
    std::vector<ColliderRecord*> wheels;
    // The motion the solver started from, for the relative velocity of contacts.
    Vector3 stepVelocity;
    Vector3 stepAngularVelocity;
    Vector3 stepCenter;
    btTransform pose = btTransform::getIdentity();  // the transform's pose (no scale) at the last sync
    // From the body's frame to Bullet's body frame: at the centre of mass, along the body's axes, or
    // along the lone solid's when the body collides with that solid's shape (BodyShape.h).
    btTransform rigidOffset = btTransform::getIdentity();
    btTransform rigidOffsetInverse = btTransform::getIdentity();  // read back after every step
    std::unique_ptr<btCompoundShape> compound;  // of the solids; the rigid's shape unless one solid does
    Vector3 centerOfMass;            // in use, in the body's frame
    btVector3 unitInertia{1, 1, 1};  // principal inertia for a mass of 1, about the centre of mass
    // The rotation the rigid's world inertia was last computed for (UpdateWorldInertia).
    btMatrix3x3 inertiaBasis = btMatrix3x3::getIdentity();
    bool inertiaCurrent = false;  // the world inertia is that of inertiaBasis and the mass as set
    std::size_t index = 0;

    void TransformMoved(Transform&) override { Wake(); }
    void Wake() {
        moved = true;
        if (awake || !awakeList) return;
        awake = true;
        awakeList->push_back(this);
    }

    // The pose, and its inverse once it is asked for: most poses the step writes back are replaced by
    // the game's next move before any collider on the body is placed against them.
    void SetPose(const btTransform& newPose) {
        pose = newPose;
        inverseStale = true;
    }
    const btTransform& InversePose() {
        if (std::exchange(inverseStale, false)) inversePose = pose.inverse();
        return inversePose;
    }

    Vector3 PointVelocity(const Vector3& point) const {
        return stepVelocity + Vector3::Cross(stepAngularVelocity, point - stepCenter);
    }

private:
    btTransform inversePose = btTransform::getIdentity();
    bool inverseStale = false;
};

// The record behind a Bullet object and, for a body, the collider of one of its compound children.
ColliderRecord* ColliderOf(const btCollisionObject* object, int childIndex);
BodyRecord* BodyOf(const btCollisionObject* object);

}  // namespace engine::detail
