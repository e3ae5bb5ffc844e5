// The external force receiver: the free phase after a hit, the righting phase after it, and what a
// second hit in either phase does.
#include "engine/physics/PhysicsTypes.h"
#include "tests/vehicles/weapons/WeaponsFixture.h"
#include "vehicles/weapons/zkVWExternalForceReceiver.h"

namespace weaponstest {
namespace {

using engine::RigidbodyConstraints;
using engine::RigidbodyInterpolation;

// The tests share one parked car and compare its body as a whole with the parked or the free
// state, so a single setting missed in either change fails them.
class ExternalForceTest : public WeaponsTest {
protected:
    // A parked car on the ground: kinematic, frozen, heavy, interpolated.
    void SetUp() override {
        Build([&](World& world) {
            Block("Ground", {0, -0.5f, 0}, {100, 1, 100});
            SceneObject& car = world.CreateObject("Car");
            car.transform().SetPosition({0, 0.5f, 0});
            car.AddComponent<engine::BoxCollider>();
            body = &car.AddComponent<engine::RigidBody>();
            // Mass and both drags differ from the values ExpectFree looks for, so a setting that
            // was never changed or never given back shows up.
            body->SetMass(1000);
            body->SetDrag(0.5f);
            body->SetAngularDrag(0.3f);
            body->SetIsKinematic(true);
            body->SetInterpolation(RigidbodyInterpolation::Interpolate);
            body->SetConstraints(RigidbodyConstraints::FreezeAll);
            receiver = &car.AddComponent<zkVWExternalForceReceiver>();
        });
        Step(2);
        ASSERT_TRUE(receiver->IsAvailable());
    }
    void ExpectParked() const {
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FLOAT_EQ(body->mass(), 1000);
        EXPECT_FLOAT_EQ(body->drag(), 0.5f);
        EXPECT_FLOAT_EQ(body->angularDrag(), 0.3f);
        EXPECT_EQ(body->interpolation(), RigidbodyInterpolation::Interpolate);
        EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezeAll);
    }
    // The mass is the one passed with the hit; the drags of 1 and 4 are the receiver's own
    // defaults for the free phase.
    void ExpectFree(float mass) const {
        EXPECT_FALSE(body->isKinematic());
        EXPECT_TRUE(body->useGravity());
        EXPECT_FLOAT_EQ(body->mass(), mass);
        EXPECT_FLOAT_EQ(body->drag(), 1);
        EXPECT_FLOAT_EQ(body->angularDrag(), 4);
        EXPECT_EQ(body->constraints(), RigidbodyConstraints::None);
    }

    engine::RigidBody* body = nullptr;
    zkVWExternalForceReceiver* receiver = nullptr;
};

TEST_F(ExternalForceTest, AHitFreesTheBodyThenItRightsItselfAndGetsItsSettingsBack) {
    receiver->SetExplosionForce(50, 500, {0.5f, 0, 0}, 3, 1, engine::ForceMode::Impulse);
    // No step has run since the hit, so the body must be freed within the call itself.
    ExpectFree(50);
    EXPECT_TRUE(receiver->UnderExternalForce());
    // A second hit in the free phase changes nothing and does not prolong it.
    body->SetMass(77);
    StepSeconds(1);
    // The mass of 77 is a marker: had this hit been accepted, it would have become 20.
    receiver->SetExternalForce(20);
    EXPECT_FLOAT_EQ(body->mass(), 77);
    // Now 1.6 s after the first hit and 0.6 s after the second. The free phase has ended, so its
    // time was counted from the first.
    StepSeconds(0.6);
    EXPECT_FALSE(receiver->UnderExternalForce());
    EXPECT_TRUE(receiver->UnderResetPositioning());
    StepSeconds(2.1);
    EXPECT_FALSE(receiver->UnderResetPositioning());
    ExpectParked();
    // Only pitch and roll are checked: righting puts the car level, whichever way it ends up
    // pointing.
    const engine::Vector3 euler = body->transform().eulerAngles();
    EXPECT_NEAR(euler.x, 0, 1e-3f);
    EXPECT_NEAR(euler.z, 0, 1e-3f);
}

TEST_F(ExternalForceTest, AHitWhileRightingStartsAFreshFreePhaseAndTheSettingsFromBeforeTheFirstHitComeBack) {
    receiver->SetExternalForce(50);
    StepSeconds(2);  // into the righting phase
    ASSERT_TRUE(receiver->UnderResetPositioning());
    // Unlike in the free phase, this hit is accepted: righting stops at once and the new mass of
    // 60 applies.
    receiver->SetExternalForce(60);
    EXPECT_FALSE(receiver->UnderResetPositioning());
    EXPECT_TRUE(receiver->UnderExternalForce());
    ExpectFree(60);
    // Counted from the second hit, this covers a whole free phase and then a whole righting phase.
    StepSeconds(1.6 + 2.1);
    EXPECT_FALSE(receiver->UnderExternalForce() || receiver->UnderResetPositioning());
    // The mass must be 1000 again and not 50: the second hit may not store the state the first one
    // left as the settings to return to.
    ExpectParked();
}

TEST_F(ExternalForceTest, AnObjectWithoutARigidBodyLosesItsReceiver) {
    SceneObject* prop = nullptr;
    Build([&](World& world) {
        prop = &world.CreateObject("Prop");
        prop->AddComponent<zkVWExternalForceReceiver>();
    });
    Step(2);
    // The receiver removes itself while the object stays, so callers have to expect a null here.
    EXPECT_EQ(prop->GetComponent<zkVWExternalForceReceiver>(), nullptr);
}

}  // namespace
}  // namespace weaponstest
