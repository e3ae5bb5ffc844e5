#include "engine/physics/internal/RoundCollision.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/Closest.h"
#include "engine/physics/internal/MeshTree.h"
#include "engine/physics/internal/Records.h"

namespace engine::detail {

namespace {

// Cores nearer than this are left to the iterative test: the closed form's normal would be unsure.
constexpr btScalar kDeep = 1e-3f;

bool IsRound(const btCollisionShape& shape) {
    return shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE || shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE;
}

bool IsMesh(const btCollisionShape& shape) { return shape.getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE; }

// The closest points of the box of half extents h about the origin and the triangle t, if nearer
// than sqrt(reachSq). Only where the triangle's plane leaves the whole box on one side: `cut` where
// it does not, and the two may meet (the iterative test's case).
struct BoxTriangleClosest {
    float distanceSq = 0.0f;
    Vector3 onBox;
    Vector3 onTriangle;
    bool found = false;
    bool cut = false;
};

// Off the plane, the nearest points are a corner of the box over the triangle's face and the face
// straight below it, or a point of one of the triangle's edges and the box. Of equally near
// corners (a face lying on the triangle) the first is taken.
BoxTriangleClosest ClosestBoxTriangle(const Vector3& h, const Vector3 (&t)[3], float reachSq) {
    BoxTriangleClosest closest;
    const Vector3 n = Vector3::Cross(t[1] - t[0], t[2] - t[0]);
    const float nn = n.sqrMagnitude();
    Vector3 corners[8];
    float heights[8];
    bool above = false, below = false;
    for (int i = 0; i < 8; ++i) {
        corners[i] = {(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        heights[i] = Vector3::Dot(corners[i] - t[0], n);
        above = above || heights[i] >= 0.0f;
        below = below || heights[i] <= 0.0f;
    }
    if (nn <= kTiny || (above && below)) {
        closest.cut = true;
        return closest;
    }
    closest.distanceSq = reachSq;
    for (int i = 0; i < 8; ++i) {
        const float distanceSq = heights[i] * heights[i] / nn;
        if (distanceSq >= closest.distanceSq || !OverFace(corners[i], t[0], t[1], t[2], n)) continue;
        closest.distanceSq = distanceSq;
        closest.onBox = corners[i];
        closest.onTriangle = corners[i] - n * (heights[i] / nn);
        closest.found = true;
    }
    // An edge farther from the box's centre than the best so far and the box's half diagonal
    // together cannot come nearer the box.
    const float diagonal = h.magnitude();
    for (int e = 0; e < 3; ++e) {
        const Vector3 &from = t[e], &to = t[(e + 1) % 3];
        const Vector3 d = to - from;
        const float dd = d.sqrMagnitude();
        const float along = dd > 0.0f ? std::clamp(-Vector3::Dot(from, d) / dd, 0.0f, 1.0f) : 0.0f;
        const float beyond = (from + d * along).magnitude() - diagonal;
        if (beyond > 0.0f && beyond * beyond >= closest.distanceSq) continue;
        const SegmentBoxClosest edge = ClosestSegmentBox(from, to, h);
        if (edge.distanceSq >= closest.distanceSq) continue;
        closest.distanceSq = edge.distanceSq;
        closest.onBox = edge.onBox;
        closest.onTriangle = edge.onSegment;
        closest.found = true;
    }
    return closest;
}

// A sphere's centre or a capsule's segment, in world space.
struct Core {
    Core(const btCollisionObjectWrapper& wrapper) : pose(wrapper.getWorldTransform()) {
        const btCollisionShape& shape = *wrapper.getCollisionShape();
        if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            const btVector3 half = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
            a = pose.getOrigin() + half;
            b = pose.getOrigin() - half;
            radius = capsule.getRadius();
        } else {
            a = b = pose.getOrigin();
            radius = static_cast<const btSphereShape&>(shape).getRadius();
            sphere = true;
        }
    }
    const btTransform& pose;
    btVector3 a, b;
    btScalar radius = 0;
    bool sphere = false;
};

// The iterative test Bullet runs between two convex shapes, shape A on the manifold's first body.
void IterativeContact(const btConvexShape& shapeA, const btTransform& poseA, const btConvexShape& shapeB,
                      const btTransform& poseB, btScalar threshold, btManifoldResult& result) {
    static btGjkEpaPenetrationDepthSolver depthSolver;
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector detector(&shapeA, &shapeB, &simplex, &depthSolver);
    btGjkPairDetector::ClosestPointInput input;
    const btScalar reach = shapeA.getMargin() + shapeB.getMargin() + threshold;
    input.m_maximumDistanceSquared = reach * reach;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    detector.getClosestPoints(input, result, nullptr);
}

class RoundAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    RoundAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                   const btCollisionObjectWrapper* body1)
        : btActivatingCollisionAlgorithm(info, body0, body1) {
        // Inside a compound, a pair with a box shares the compound's manifold, as Bullet's does; a
        // pair with a mesh keeps one of its own.
        if (!IsMesh(*body0->getCollisionShape()) && !IsMesh(*body1->getCollisionShape())) manifold_ = info.m_manifold;
    }

    ~RoundAlgorithm() override {
        if (ownManifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        // The subject: the convex one against a mesh, the round one against a box.
        const bool mesh = IsMesh(*body0->getCollisionShape()) || IsMesh(*body1->getCollisionShape());
        const bool subjectFirst = mesh ? !IsMesh(*body0->getCollisionShape()) : IsRound(*body0->getCollisionShape());
        const btCollisionObjectWrapper& subject = subjectFirst ? *body0 : *body1;
        const btCollisionObjectWrapper& target = subjectFirst ? *body1 : *body0;
        if (!manifold_) {
            // The bodies in Bullet's own order: the convex one first against a mesh, else the pair's.
            manifold_ = mesh ? m_dispatcher->getNewManifold(subject.getCollisionObject(), target.getCollisionObject())
                             : m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
            ownManifold_ = true;
        }
        result->setPersistentManifold(manifold_);
        if (mesh) {
            manifold_->setBodies(subject.getCollisionObject(), target.getCollisionObject());
            if (IsRound(*subject.getCollisionShape()))
                CollideMesh(Core(subject), subject, target, *result);
            else
                CollideBoxMesh(subject, target, *result);
        } else {
            CollideBox(Core(subject), *body0, *body1, subjectFirst, *result);
        }
        if (ownManifold_) result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (ownManifold_) manifolds.push_back(manifold_);
    }

private:
    struct TriangleContacts;
    struct BoxTriangleContacts;

    void CollideMesh(const Core& core, const btCollisionObjectWrapper& round, const btCollisionObjectWrapper& target,
                     btManifoldResult& result) const;
    void CollideBoxMesh(const btCollisionObjectWrapper& box, const btCollisionObjectWrapper& target,
                        btManifoldResult& result) const;
    void CollideBox(const Core& core, const btCollisionObjectWrapper& body0, const btCollisionObjectWrapper& body1,
                    bool roundFirst, btManifoldResult& result) const;

    btPersistentManifold* manifold_ = nullptr;
    bool ownManifold_ = false;
};

// Against the box's core (the box shrunk by its margin), in the box's frame. A capsule whose segment
// lies along the box (a whole stretch of it as near), or reaches into the core, is left to Bullet's
// iterative test, which picks one of the many nearest points as Bullet always has.
void RoundAlgorithm::CollideBox(const Core& core, const btCollisionObjectWrapper& body0,
                                const btCollisionObjectWrapper& body1, bool roundFirst,
                                btManifoldResult& result) const {
    const btCollisionObjectWrapper& target = roundFirst ? body1 : body0;
    const auto& box = static_cast<const btBoxShape&>(*target.getCollisionShape());
    const btTransform& pose = target.getWorldTransform();
    const btScalar margin = box.getMargin();
    const btScalar threshold = manifold_->getContactBreakingThreshold();
    const SegmentBoxClosest closest = ClosestSegmentBox(
        FromBullet(pose.invXform(core.a)), FromBullet(pose.invXform(core.b)), FromBullet(box.getHalfExtentsWithoutMargin()));
    const btScalar reach = core.radius + margin + threshold;
    if (closest.distanceSq > reach * reach) return;
    const btScalar distance = std::sqrt(closest.distanceSq);
    if (distance < kDeep || !closest.endOnly) {
        IterativeContact(static_cast<const btConvexShape&>(*body0.getCollisionShape()), body0.getWorldTransform(),
                         static_cast<const btConvexShape&>(*body1.getCollisionShape()), body1.getWorldTransform(),
                         threshold, result);
        return;
    }
    // The normal points from the box toward the round shape; the point is on the second body.
    const btVector3 n = pose.getBasis() * ToBullet((closest.onSegment - closest.onBox) / distance);
    const btVector3 onBox = pose(ToBullet(closest.onBox)) + n * margin;
    const btScalar depth = distance - core.radius - margin;
    if (roundFirst)
        result.addContactPoint(n, onBox, depth);
    else
        result.addContactPoint(-n, onBox + n * depth, depth);
}

// Each triangle that the round shape's box reaches, in the mesh's frame (scaled, not turned or moved).
struct RoundAlgorithm::TriangleContacts final : btTriangleCallback {
    TriangleContacts(const RoundAlgorithm& algorithm_, const Core& core_, const btCollisionObjectWrapper& round_,
                     const btCollisionObjectWrapper& mesh_, btManifoldResult& result_)
        : core(core_),
          round(round_),
          pose(mesh_.getWorldTransform()),
          result(result_),
          a(FromBullet(pose.invXform(core_.a))),
          b(FromBullet(pose.invXform(core_.b))),
          margin(core_.sphere ? 0 : mesh_.getCollisionShape()->getMargin()),
          threshold(algorithm_.manifold_->getContactBreakingThreshold()),
          meshFirst(result_.getBody0Internal() == mesh_.getCollisionObject()) {
        const btTransform inMesh = pose.inverseTimes(core_.pose);
        round_.getCollisionShape()->getAabb(inMesh, min, max);
        const btScalar grown = mesh_.getCollisionShape()->getMargin();
        const btVector3 extra(grown, grown, grown);
        min -= extra;
        max += extra;
    }

    void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
        if (!TestTriangleAgainstAabb2(triangle, min, max)) return;
        const Vector3 p0 = FromBullet(triangle[0]), p1 = FromBullet(triangle[1]), p2 = FromBullet(triangle[2]);
        if (core.sphere && Vector3::Cross(p1 - p0, p2 - p0).sqrMagnitude() < SIMD_EPSILON * SIMD_EPSILON)
            return;  // a sliver gives a sphere no contact
        Vector3 onCore, onTriangle;
        const float distanceSq = ClosestSegmentTriangle(a, b, p0, p1, p2, onCore, onTriangle);
        const btScalar reach = core.radius + margin + threshold;
        if (distanceSq > reach * reach) return;
        if (meshFirst)
            result.setShapeIdentifiersA(partId, triangleIndex);
        else
            result.setShapeIdentifiersB(partId, triangleIndex);
        btScalar distance = std::sqrt(distanceSq);
        btVector3 n;
        if (core.sphere && distanceSq <= SIMD_EPSILON) {
            // The centre on the triangle: the face's normal, toward the side the centre is on.
            const Vector3 face = Vector3::Cross(p1 - p0, p2 - p0);
            n = ToBullet(Vector3::Dot(a - p0, face) < 0.0f ? -face : face).normalized();
            distance = 0;
        } else if (!core.sphere && distance < kDeep) {
            btTriangleShape shape(triangle[0], triangle[1], triangle[2]);
            shape.setMargin(margin);
            IterativeContact(static_cast<const btConvexShape&>(*round.getCollisionShape()), core.pose, shape, pose,
                             threshold, result);
            return;
        } else {
            n = ToBullet((onCore - onTriangle) / distance);
        }
        // The manifold's first body is the round one: the normal points from the mesh toward it.
        result.addContactPoint(pose.getBasis() * n, pose(ToBullet(onTriangle) + n * margin),
                               distance - core.radius - margin);
    }

    const Core& core;
    const btCollisionObjectWrapper& round;
    const btTransform& pose;
    btManifoldResult& result;
    Vector3 a, b;     // the core in the mesh's frame
    btScalar margin;  // of the triangles; a sphere meets them as they are
    btScalar threshold;
    bool meshFirst;  // the result's first body is the mesh
    btVector3 min, max;
};

// Each triangle that the box reaches (its box in the mesh's frame grown by the triangles' margin,
// as Bullet's own test takes them), met in the box's frame. The manifold's first body is the box.
struct RoundAlgorithm::BoxTriangleContacts final : btTriangleCallback {
    BoxTriangleContacts(const RoundAlgorithm& algorithm, const btCollisionObjectWrapper& box_,
                        const btCollisionObjectWrapper& mesh_, btManifoldResult& result_)
        : shape(static_cast<const btBoxShape&>(*box_.getCollisionShape())),
          pose(box_.getWorldTransform()),
          meshPose(mesh_.getWorldTransform()),
          meshInBox(pose.inverseTimes(meshPose)),
          result(result_),
          half(FromBullet(shape.getHalfExtentsWithoutMargin())),
          margin(mesh_.getCollisionShape()->getMargin()),
          threshold(algorithm.manifold_->getContactBreakingThreshold()),
          meshFirst(result_.getBody0Internal() == mesh_.getCollisionObject()) {
        shape.getAabb(meshPose.inverseTimes(pose), min, max);
        const btVector3 extra(margin, margin, margin);
        min -= extra;
        max += extra;
    }

    void processTriangle(btVector3* triangle, int partId, int triangleIndex) override {
        if (!TestTriangleAgainstAabb2(triangle, min, max)) return;
        const Vector3 corners[3] = {FromBullet(meshInBox(triangle[0])), FromBullet(meshInBox(triangle[1])),
                                    FromBullet(meshInBox(triangle[2]))};
        const btScalar reach = shape.getMargin() + margin + threshold;
        const BoxTriangleClosest closest = ClosestBoxTriangle(half, corners, reach * reach);
        if (!closest.cut && !closest.found) return;
        if (meshFirst)
            result.setShapeIdentifiersA(partId, triangleIndex);
        else
            result.setShapeIdentifiersB(partId, triangleIndex);
        const btScalar distance = std::sqrt(closest.distanceSq);
        if (closest.cut || distance < kDeep) {
            btTriangleShape piece(triangle[0], triangle[1], triangle[2]);
            piece.setMargin(margin);
            IterativeContact(shape, pose, piece, meshPose, threshold, result);
            return;
        }
        // The normal points from the triangle toward the box; the point is on the triangle.
        const btVector3 n = pose.getBasis() * ToBullet((closest.onBox - closest.onTriangle) / distance);
        result.addContactPoint(n, pose(ToBullet(closest.onTriangle)) + n * margin,
                               distance - shape.getMargin() - margin);
    }

    const btBoxShape& shape;
    const btTransform& pose;
    const btTransform& meshPose;
    const btTransform meshInBox;  // from the mesh's frame to the box's
    btManifoldResult& result;
    Vector3 half;  // of the box's core
    btScalar margin;  // of the triangles
    btScalar threshold;
    bool meshFirst;  // the result's first body is the mesh
    btVector3 min, max;
};

// The mesh's own tree, in the mesh's space before its scale.
const MeshTree* TreeOf(const btCollisionShape& shape) {
    const auto* record = static_cast<const ColliderRecord*>(shape.getUserPointer());
    return record && record->mesh ? record->mesh->triangles.get() : nullptr;
}

// The box min..max of the scaled mesh's frame, before the scale.
void Unscale(const btVector3& scale, btVector3& min, btVector3& max) {
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar s = scale[axis];
        if (s == 0) {
            min[axis] = -BT_LARGE_FLOAT;
            max[axis] = BT_LARGE_FLOAT;
            continue;
        }
        const btScalar low = min[axis] / s, high = max[axis] / s;
        min[axis] = std::min(low, high);
        max[axis] = std::max(low, high);
    }
}

// Each triangle of the mesh that the contacts' box (in the mesh's frame) reaches, through the mesh's
// own tree where it has one.
template <class Contacts>
void ForEachTriangle(const btCollisionObjectWrapper& target, Contacts& contacts) {
    const auto& shape = static_cast<const btScaledBvhTriangleMeshShape&>(*target.getCollisionShape());
    const MeshTree* tree = TreeOf(shape);
    if (!tree) {
        shape.processAllTriangles(&contacts, contacts.min, contacts.max);
        return;
    }
    const btVector3& scale = shape.getLocalScaling();
    btVector3 min = contacts.min, max = contacts.max;
    Unscale(scale, min, max);
    tree->ForEachOverlapping(FromBullet(min), FromBullet(max), [&](const MeshTree::Triangle& triangle) {
        btVector3 corners[3] = {ToBullet(triangle.a) * scale, ToBullet(triangle.b) * scale,
                                ToBullet(triangle.c) * scale};
        contacts.processTriangle(corners, 0, triangle.index);
    });
}

void RoundAlgorithm::CollideMesh(const Core& core, const btCollisionObjectWrapper& round,
                                 const btCollisionObjectWrapper& target, btManifoldResult& result) const {
    TriangleContacts contacts(*this, core, round, target, result);
    ForEachTriangle(target, contacts);
}

void RoundAlgorithm::CollideBoxMesh(const btCollisionObjectWrapper& box, const btCollisionObjectWrapper& target,
                                    btManifoldResult& result) const {
    BoxTriangleContacts contacts(*this, box, target, result);
    ForEachTriangle(target, contacts);
}

}  // namespace

struct RoundContacts::Create final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        // The dispatcher's pool holds algorithms up to the size of Bullet's own.
        static_assert(sizeof(RoundAlgorithm) <= sizeof(btConvexConvexAlgorithm));
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(RoundAlgorithm));
        return new (memory) RoundAlgorithm(info, body0, body1);
    }
};

RoundContacts::RoundContacts(btCollisionDispatcher& dispatcher) : create_(std::make_unique<Create>()) {
    const int pairs[][2] = {{CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE},
                            {CAPSULE_SHAPE_PROXYTYPE, SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE},
                            {SPHERE_SHAPE_PROXYTYPE, SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE},
                            {BOX_SHAPE_PROXYTYPE, SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE}};
    for (const auto& pair : pairs) {
        dispatcher.registerCollisionCreateFunc(pair[0], pair[1], create_.get());
        dispatcher.registerCollisionCreateFunc(pair[1], pair[0], create_.get());
    }
}

RoundContacts::~RoundContacts() = default;

}  // namespace engine::detail
