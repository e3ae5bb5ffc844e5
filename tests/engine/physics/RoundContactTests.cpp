// The physics world's own contacts of capsules against boxes and of boxes against a mesh's
// triangles, held against Bullet's iterative test on the same pair: the same points, normals and
// depths, whichever body comes first.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/internal/RoundCollision.h"

namespace {

struct Pose {
    btVector3 position;
    btVector3 axis;  // turned about, by `degrees`
    float degrees;
    btTransform Transform() const {
        return btTransform(btQuaternion(axis.normalized(), btRadians(degrees)), position);
    }
};

struct PairCase {
    const char* name;
    btVector3 boxHalfExtents;
    Pose box;
    Pose capsule;  // where its lower cap's centre stands; radius 0.3, 1.2 m to the upper cap, along its Y
};

constexpr float kHalfSegment = 0.6f;

btTransform CapsuleTransform(const Pose& lowerEnd) {
    btTransform pose = lowerEnd.Transform();
    pose.setOrigin(pose.getOrigin() + pose.getBasis().getColumn(1) * kHalfSegment);
    return pose;
}

const btVector3 kUp(0, 1, 0);

const PairCase kCases[] = {
    {"standing on the ground, sunk 1 mm", {200, 10, 200}, {{0, -10, 0}, kUp, 0}, {{37, 0.299f, -61}, kUp, 0}},
    {"standing just above the ground", {200, 10, 200}, {{0, -10, 0}, kUp, 0}, {{-120, 0.31f, 84}, kUp, 0}},
    {"leaning on a turned block's face", {1, 0.5f, 1.5f}, {{2, 0.5f, 3}, kUp, 25}, {{2.2f, 1.29f, 3.1f}, {1, 0, 0}, 30}},
    {"an end past a block's edge", {1, 0.5f, 1.5f}, {{0, 0.5f, 0}, kUp, 0}, {{1.15f, 1.25f, 0}, {0, 0, 1}, 20}},
    {"an end past a block's corner", {1, 0.5f, 1.5f}, {{0, 0.5f, 0}, kUp, 0}, {{1.12f, 1.17f, 1.62f}, {1, 0, 1}, 15}},
    {"against a leaning wall", {0.5f, 4, 10}, {{-8, 4, 10}, {0, 0, 1}, -10}, {{-7.62f, 0.4f, 10}, kUp, 0}},
    // Bullet's own test in both: the segment lies along the face, or reaches into the block's core.
    {"lying along the ground", {200, 10, 200}, {{0, -10, 0}, kUp, 0}, {{5, 0.295f, 5}, {1, 0, 0}, 90}},
    {"upright beside a wall", {0.5f, 4, 10}, {{-8, 4, 10}, kUp, 0}, {{-7.205f, 1, 10}, kUp, 0}},
    {"sunk into a block", {1, 0.5f, 1.5f}, {{0, 0.5f, 0}, kUp, 0}, {{0.3f, 0.6f, 0.2f}, kUp, 0}},
};

struct Point {
    btVector3 normalOnB;
    btVector3 onB;
    btScalar depth;
};

// The contact points of one narrowphase call on a fresh pair, the first object as body 0.
std::vector<Point> Collide(btCollisionDispatcher& dispatcher, const btCollisionObject& first,
                           const btCollisionObject& second) {
    btCollisionObjectWrapper a(nullptr, first.getCollisionShape(), &first, first.getWorldTransform(), -1, -1);
    btCollisionObjectWrapper b(nullptr, second.getCollisionShape(), &second, second.getWorldTransform(), -1, -1);
    btCollisionAlgorithm* algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    btManifoldResult result(&a, &b);
    algorithm->processCollision(&a, &b, btDispatcherInfo(), &result);
    btManifoldArray manifolds;
    algorithm->getAllContactManifolds(manifolds);
    std::vector<Point> points;
    for (int m = 0; m < manifolds.size(); ++m) {
        for (int i = 0; i < manifolds[m]->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifolds[m]->getContactPoint(i);
            points.push_back({point.m_normalWorldOnB, point.getPositionWorldOnB(), point.getDistance()});
        }
    }
    algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(algorithm);
    return points;
}

void ExpectNear(const btVector3& ours, const btVector3& bullets, const char* what) {
    EXPECT_LT((ours - bullets).length(), 1e-4f)
        << what << ": ours (" << ours.x() << ", " << ours.y() << ", " << ours.z() << "), Bullet's (" << bullets.x()
        << ", " << bullets.y() << ", " << bullets.z() << ")";
}

TEST(RoundContacts, CapsulesAgainstBoxesTouchWhereBulletsOwnTestFindsThem) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher bullets(&configuration);
    btCollisionDispatcher ours(&configuration);
    const engine::detail::RoundContacts registered(ours);
    btCapsuleShape capsuleShape(0.3f, 2 * kHalfSegment);
    for (const PairCase& pair : kCases) {
        SCOPED_TRACE(pair.name);
        btBoxShape boxShape(pair.boxHalfExtents);
        boxShape.setMargin(0.04f);
        btCollisionObject box, capsule;
        box.setCollisionShape(&boxShape);
        box.setWorldTransform(pair.box.Transform());
        capsule.setCollisionShape(&capsuleShape);
        capsule.setWorldTransform(CapsuleTransform(pair.capsule));
        for (const bool capsuleFirst : {true, false}) {
            SCOPED_TRACE(capsuleFirst ? "capsule first" : "box first");
            const btCollisionObject& first = capsuleFirst ? capsule : box;
            const btCollisionObject& second = capsuleFirst ? box : capsule;
            const std::vector<Point> expected = Collide(bullets, first, second);
            const std::vector<Point> found = Collide(ours, first, second);
            ASSERT_EQ(expected.size(), 1u) << "each case touches once";
            ASSERT_EQ(found.size(), expected.size());
            ExpectNear(found[0].normalOnB, expected[0].normalOnB, "normal");
            ExpectNear(found[0].onB, expected[0].onB, "point on the second body");
            EXPECT_NEAR(found[0].depth, expected[0].depth, 1e-4f);
        }
    }
}

// A box over a mesh: a square of ground two triangles wide, at y = 0 from -5 to 5, and a peak of
// one steep triangle far from it, its top corner at (30, 0, 0).
enum class Place {
    CornerDown,    // its lowest corner `gap` above `at` on the ground
    CornerByEdge,  // its corner nearest the ground's edge at x = 5 `gap` from `at` on that edge
    FaceOverPeak,  // its bottom face's centre `gap` above the peak's top corner
};

struct MeshCase {
    const char* name;
    Place place;
    btVector3 axis;  // the box turned about, by `degrees`
    float degrees;
    btVector3 at;
    float gap;    // between the box's core and the mesh
    bool unique;  // one pair of nearest points (else a face lies on the triangle: any of many)
};

const btVector3 kPeak(30, 0, 0);

const MeshCase kMeshCases[] = {
    {"a corner down over the ground", Place::CornerDown, {1, 0, 1}, 30, {2.5f, 0, -2}, 0.03f, true},
    {"a corner down, touching", Place::CornerDown, {1, 0, 0.3f}, 40, {-3, 0, 1}, 0.045f, true},
    {"a corner by the ground's edge", Place::CornerByEdge, {0.15f, 0, 1}, 20, {5, 0, 1}, 0.03f, true},
    {"lying on the ground", Place::CornerDown, {0, 1, 0}, 15, {1, 0, -3}, 0.038f, false},
    // Bullet's own test in both: the triangle's plane cuts the box's core.
    {"sunk into the ground", Place::CornerDown, {1, 0, 1}, 30, {-2, 0, 2.5f}, -0.1f, true},
    {"a face over the peak's top corner", Place::FaceOverPeak, {1, 0, 0.5f}, 20, kPeak, 0.035f, true},
};

constexpr float kBoxHalf = 0.4f;
constexpr float kBoxMargin = 0.04f;

btTransform BoxAt(const MeshCase& c) {
    const btMatrix3x3 turn(btQuaternion(c.axis.normalized(), btRadians(c.degrees)));
    const btScalar core = kBoxHalf - kBoxMargin;
    if (c.place == Place::FaceOverPeak) return btTransform(turn, c.at + turn.getColumn(1) * (core + c.gap));
    // The corner farthest toward the mesh: down, or down and toward the edge.
    const btVector3 toward = c.place == Place::CornerDown ? btVector3(0, -1, 0) : btVector3(-1, -1, 0).normalized();
    btVector3 farthest(0, 0, 0);
    for (int i = 0; i < 8; ++i) {
        const btVector3 corner = turn * btVector3((i & 1) ? core : -core, (i & 2) ? core : -core, (i & 4) ? core : -core);
        if (corner.dot(toward) > farthest.dot(toward)) farthest = corner;
    }
    return btTransform(turn, c.at - toward * c.gap - farthest);
}

struct Mesh {
    explicit Mesh(float margin) {
        triangles.addTriangle({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5});
        triangles.addTriangle({-5, 0, -5}, {5, 0, 5}, {5, 0, -5});
        triangles.addTriangle({30, 0, 0}, {32, -3, 0}, {28, -3, 1});
        tree = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
        scaled = std::make_unique<btScaledBvhTriangleMeshShape>(tree.get(), btVector3(1, 1, 1));
        scaled->setMargin(margin);
        object.setCollisionShape(scaled.get());
    }
    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
    std::unique_ptr<btScaledBvhTriangleMeshShape> scaled;
    btCollisionObject object;
};

TEST(RoundContacts, BoxesAgainstMeshesTouchWhereBulletsOwnTestFindsThem) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher bullets(&configuration);
    btCollisionDispatcher ours(&configuration);
    const engine::detail::RoundContacts registered(ours);
    btBoxShape boxShape(btVector3(kBoxHalf, kBoxHalf, kBoxHalf));
    boxShape.setMargin(kBoxMargin);
    for (const float meshMargin : {0.0f, 0.02f}) {
        SCOPED_TRACE(meshMargin);
        Mesh mesh(meshMargin);
        for (const MeshCase& c : kMeshCases) {
            SCOPED_TRACE(c.name);
            btCollisionObject box;
            box.setCollisionShape(&boxShape);
            box.setWorldTransform(BoxAt(c));
            for (const bool boxFirst : {true, false}) {
                SCOPED_TRACE(boxFirst ? "box first" : "mesh first");
                const btCollisionObject& first = boxFirst ? box : mesh.object;
                const btCollisionObject& second = boxFirst ? mesh.object : box;
                const std::vector<Point> expected = Collide(bullets, first, second);
                const std::vector<Point> found = Collide(ours, first, second);
                ASSERT_EQ(expected.size(), 1u) << "each case touches one triangle";
                ASSERT_EQ(found.size(), expected.size());
                ExpectNear(found[0].normalOnB, expected[0].normalOnB, "normal");
                EXPECT_NEAR(found[0].depth, expected[0].depth, 1e-4f);
                if (c.unique) {
                    ExpectNear(found[0].onB, expected[0].onB, "point on the second body");
                } else {  // on the ground, under the box's face
                    const btVector3 under = found[0].onB - box.getWorldTransform().getOrigin();
                    EXPECT_LT(btVector3(under.x(), 0, under.z()).length(), kBoxHalf * std::sqrt(2.0f));
                }
            }
        }
    }
}

}  // namespace
