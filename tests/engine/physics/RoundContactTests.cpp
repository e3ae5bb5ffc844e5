// The physics world's own contacts of capsules against boxes, held against Bullet's iterative test
// on the same pair: the same points, normals and depths, whichever body comes first.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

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

}  // namespace
