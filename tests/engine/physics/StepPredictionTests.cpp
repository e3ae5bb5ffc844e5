// The physics world's prediction of a dynamic body's step and its move there, held against Bullet's
// own integration: the same transform to the bit, for bodies that spin and bodies that do not.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/BodyShape.h"
#include "engine/physics/internal/BulletScene.h"

namespace {

struct StepCase {
    const char* name;
    btQuaternion rotation;
    btVector3 velocity;
    btVector3 spin;
};

const StepCase kCases[] = {
    {"upright, at rest", btQuaternion::getIdentity(), {0, 0, 0}, {0, 0, 0}},
    {"upright, walking", btQuaternion::getIdentity(), {1.3f, -0.2f, 0.7f}, {0, 0, 0}},
    {"turned, walking", btQuaternion(btVector3(0, 1, 0), 2.1f), {-0.8f, 0, 2.4f}, {0, 0, 0}},
    {"tipped, falling", btQuaternion(btVector3(1, 0.2f, 0.5f).normalized(), 0.7f), {0, -4, 0}, {0, 0, 0}},
    {"spinning slowly", btQuaternion(btVector3(0, 1, 0), 0.4f), {1, 0, 0}, {0, 0.0004f, 0}},
    {"tumbling", btQuaternion(btVector3(1, 1, 0).normalized(), 1.2f), {2, -1, 0.5f}, {3, -1.5f, 2}},
};

TEST(StepPrediction, PredictsAsBulletsIntegrationDoes) {
    btSphereShape sphere(0.5f);
    for (const StepCase& c : kCases) {
        SCOPED_TRACE(c.name);
        btRigidBody body(btRigidBody::btRigidBodyConstructionInfo(2, nullptr, &sphere, btVector3(0.2f, 0.2f, 0.2f)));
        body.setWorldTransform(btTransform(c.rotation, btVector3(3, 1.5f, -7)));
        body.setLinearVelocity(c.velocity);
        body.setAngularVelocity(c.spin);
        btTransform bullets, ours;
        body.predictIntegratedTransform(0.02f, bullets);
        engine::detail::BulletScene::PredictStep(body, 0.02f, ours);
        EXPECT_TRUE(ours.getOrigin() == bullets.getOrigin());
        for (int row = 0; row < 3; ++row) EXPECT_TRUE(ours.getBasis()[row] == bullets.getBasis()[row]) << row;
    }
}

// The world's own move of a dynamic body to its integrated transform, held against Bullet's: the same
// transforms, motion and world inertia to the bit along a run of poses, whether the rotation changes,
// stays, or was changed in between without the inertia (as the solver's push does).
struct Move {
    btQuaternion rotation;
    btVector3 origin;
    bool turnedBetween;  // turned to this rotation just before, its inertia left as it was
};

const Move kMoves[] = {
    {btQuaternion::getIdentity(), {0, 1, 0}, false},
    {btQuaternion::getIdentity(), {0.1f, 1, 0}, false},  // upright, walking: the inertia is kept
    {btQuaternion(btVector3(0, 1, 0), 0.9f), {0.2f, 1, 0}, false},
    {btQuaternion(btVector3(0, 1, 0), 0.9f), {0.3f, 1, 0}, false},
    {btQuaternion(btVector3(1, 0.3f, 0.2f).normalized(), 1.7f), {0.3f, 1, 0}, true},
    {btQuaternion(btVector3(1, 0.3f, 0.2f).normalized(), 1.7f), {0.3f, 0.9f, 0}, false},
    {btQuaternion(btVector3(0, 0, 1), 0.3f), {0.3f, 0.9f, 0}, true},
    {btQuaternion(0, 0, 0, -1), {0.3f, 0.8f, 0}, false},  // the identity again, through the other sign
};

void ExpectSameBits(const btMatrix3x3& a, const btMatrix3x3& b) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(std::bit_cast<std::uint32_t>(a[row][column]), std::bit_cast<std::uint32_t>(b[row][column]))
                << row << "," << column;
}

void ExpectSameBits(const btTransform& a, const btTransform& b) {
    ExpectSameBits(a.getBasis(), b.getBasis());
    EXPECT_TRUE(a.getOrigin() == b.getOrigin());
}

TEST(StepPrediction, ProceedsToTheTransformAsBulletDoes) {
    btCapsuleShape capsule(0.3f, 1.2f);
    const btVector3 inertia(0.4f, 0.15f, 0.4f);
    auto info = btRigidBody::btRigidBodyConstructionInfo(70, nullptr, &capsule, inertia);
    btRigidBody bullets(info);
    engine::detail::BodyRecord record;
    record.rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& ours = *record.rigid;
    for (btRigidBody* body : {&bullets, &ours}) {
        body->setLinearVelocity({1.5f, -0.5f, 0.25f});
        body->setAngularVelocity({0, 0.7f, 0});
    }
    for (const Move& move : kMoves) {
        SCOPED_TRACE(move.origin.getX());
        if (move.turnedBetween)
            for (btRigidBody* body : {&bullets, &ours})
                body->setWorldTransform(btTransform(move.rotation, body->getWorldTransform().getOrigin()));
        const btTransform pose(move.rotation, move.origin);
        bullets.proceedToTransform(pose);
        engine::detail::ProceedToTransform(record, pose);
        ExpectSameBits(ours.getWorldTransform(), bullets.getWorldTransform());
        ExpectSameBits(ours.getInterpolationWorldTransform(), bullets.getInterpolationWorldTransform());
        EXPECT_TRUE(ours.getInterpolationLinearVelocity() == bullets.getInterpolationLinearVelocity());
        EXPECT_TRUE(ours.getInterpolationAngularVelocity() == bullets.getInterpolationAngularVelocity());
        ExpectSameBits(ours.getInvInertiaTensorWorld(), bullets.getInvInertiaTensorWorld());
    }
}

}  // namespace
