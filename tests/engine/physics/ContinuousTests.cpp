// Continuous collision detection: a fast body stops at what is in its way instead of passing
// through it in one step, and only at what its rules let it touch.
#include <functional>
#include <string>

#include "PhysicsFixture.h"
#include "engine/core/SceneObject.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

constexpr float kWallZ = 6.0f;  // the near face of the wall in the way
constexpr int kBodyLayer = 8;

// A person-sized capsule at 40 m/s (0.8 m a step) toward a wall 0.2 m thick.
class Continuous : public PhysicsTest {
protected:
    RigidBody& FastCapsule(CollisionDetectionMode mode, const Vector3& velocity = {0, 0, 40}) {
        CapsuleCollider& capsule = Capsule("mover", {0, 2, 0}, 0.3f, 1.8f);
        capsule.gameObject().SetLayer(kBodyLayer);
        RigidBody& body = Body(capsule.gameObject(), 70.0f);
        body.SetConstraints(RigidbodyConstraints::FreezeRotation);
        body.SetCollisionDetectionMode(mode);
        body.SetVelocity(velocity);
        return body;
    }
    BoxCollider& Wall(int layer = 0) { return Box("wall", {0, 2, kWallZ + 0.1f}, {10, 10, 0.2f}, layer); }
};

struct WayCase {
    const char* name;
    CollisionDetectionMode mode;
    std::function<void(BoxCollider& wall, RigidBody& body)> rule;  // what the wall is to the body
    bool stops;
};

class ContinuousWay : public Continuous, public ::testing::WithParamInterface<WayCase> {};

TEST_P(ContinuousWay, AFastBodyStopsAtAThinWallOnlyWhenContinuousAndAllowedToTouchIt) {
    const WayCase& c = GetParam();
    BoxCollider& wall = Wall();
    RigidBody& body = FastCapsule(c.mode);
    c.rule(wall, body);
    StepPhysics(25);  // 0.5 s: 20 m at full speed
    const float z = body.position().z;
    if (c.stops) {
        EXPECT_LT(z, kWallZ - 0.25f);  // on the near side, against the wall
        EXPECT_GT(z, kWallZ - 1.0f);
        EXPECT_LT(body.velocity().z, 1.0f);  // the contact has taken over
    } else {
        EXPECT_GT(z, kWallZ + 5.0f);
    }
}

void Nothing(BoxCollider&, RigidBody&) {}

INSTANTIATE_TEST_SUITE_P(
    Modes, ContinuousWay,
    ::testing::Values(WayCase{"DiscretePassesThrough", CollisionDetectionMode::Discrete, Nothing, false},
                      WayCase{"Continuous", CollisionDetectionMode::Continuous, Nothing, true},
                      WayCase{"ContinuousDynamic", CollisionDetectionMode::ContinuousDynamic, Nothing, true},
                      WayCase{"ContinuousSpeculative", CollisionDetectionMode::ContinuousSpeculative, Nothing, true},
                      WayCase{"AgainstABody", CollisionDetectionMode::Continuous,
                              [](BoxCollider& wall, RigidBody&) {
                                  RigidBody& heavy = wall.gameObject().AddComponent<RigidBody>();
                                  heavy.SetIsKinematic(true);
                              },
                              true},
                      WayCase{"TriggersLetItThrough", CollisionDetectionMode::Continuous,
                              [](BoxCollider& wall, RigidBody&) { wall.SetIsTrigger(true); }, false},
                      WayCase{"IgnoredLayersLetItThrough", CollisionDetectionMode::Continuous,
                              [](BoxCollider& wall, RigidBody&) {
                                  wall.gameObject().SetLayer(3);
                                  Physics::IgnoreLayerCollision(3, kBodyLayer);
                              },
                              false},
                      WayCase{"IgnoredPairsLetItThrough", CollisionDetectionMode::Continuous,
                              [](BoxCollider& wall, RigidBody& body) {
                                  Physics::IgnoreCollision(wall, *body.gameObject().GetComponent<CapsuleCollider>());
                              },
                              false}),
    [](const ::testing::TestParamInfo<WayCase>& info) { return std::string(info.param.name); });

TEST_F(Continuous, AFallingBodyStaysOnAThinFloorAndSlidesOnAlongIt) {
    Box("floor", {0, -0.5f, 0}, {200, 1, 200});
    RigidBody& body = FastCapsule(CollisionDetectionMode::Continuous, {0, -60, 0});
    body.SetUseGravity(true);
    StepPhysics(25);
    EXPECT_NEAR(body.position().y, 0.9f, 0.05f);  // resting on it, the capsule's centre 0.9 m up
    EXPECT_NEAR(body.velocity().y, 0.0f, 0.5f);

    // Along the floor at speed, touching it: the sweep leaves sliding to the contact.
    body.SetVelocity({0, 0, 30});
    StepPhysics(10);
    EXPECT_GT(body.position().z, 3.0f);
    EXPECT_NEAR(body.position().y, 0.9f, 0.05f);
}

}  // namespace
