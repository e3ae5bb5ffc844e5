// The physics world's prediction of a dynamic body's step, held against Bullet's own integration:
// the same transform to the bit, for bodies that spin and bodies that do not.
#include <gtest/gtest.h>

#include <btBulletDynamicsCommon.h>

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

}  // namespace
