// An obstacle in front of a flight: a crash, a soft contact, a collision brake, or nothing; and the
// air resistance of a landing.
#include <gtest/gtest.h>

#include "SoftFlyingFixture.h"

namespace flytest {
namespace {

// Depth of the wall's near face: the block is 0.5 thick and centred 0.25 further on.
constexpr float kWallZ = 12.0f;

class CollisionTest : public SoftFlyingTest {
protected:
    CollisionTest() { Block("Wall", {0, 5, kWallZ + 0.25f}, {40, 10, 0.5f}); }

    // In Flying toward the wall at a steady `speed`, normal mode.
    FlyingHero FlyTowardWall(zkSoftFlying::CollisionBehaviour behaviour, float speed) {
        FlyingHero hero = MakeHero();
        hero.flying->collisionBehaviour = behaviour;
        hero.flying->fasterFlyingCaster.useCast = false;
        hero.flying->maxFlyingSpeed = speed;
        // Kept in step with maxFlyingSpeed, for example 0.125 for a speed of 8; changing one
        // without the other would leave the two contradicting each other.
        hero.flying->flyingSpeedReciprocal = 1 / speed;
        TakeOff(hero);
        // Set after the take-off, so the hero meets the wall at full speed without first having to
        // accelerate.
        hero.flying->speed.current = speed;
        return hero;
    }
};

// One approach to the wall and its expected outcome. A flight can end without a crash, so the two
// flags are separate.
struct ContactCase {
    const char* name;
    zkSoftFlying::CollisionBehaviour behaviour;
    float speed;  // velocity is 1.5 times this
    bool flightGoesOn;
    bool crash;
};

class ContactTest : public CollisionTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactTest, AHeadOnObstacleEndsBrakesOrLetsTheFlightGoOn) {
    const ContactCase& c = GetParam();
    FlyingHero hero = FlyTowardWall(c.behaviour, c.speed);
    int crashes = 0;
    hero.flying->OnCrash.AddListener([&] { ++crashes; });
    // Stops at the first sign of an outcome: the wall is reached, the flight has ended or the
    // brake has begun. The limit of 200 steps keeps a hero who never arrives from hanging the
    // test.
    for (int i = 0; i < 200 && hero.position().z < kWallZ && hero.flying->isOnAction && hero.state() != State::AirBrake;
         ++i)
        StepPhysics(1);
    // Gives the contact two more steps to show in the velocity and the ragdoll.
    StepPhysics(2);
    EXPECT_EQ(hero.flying->isOnAction, c.flightGoesOn);
    EXPECT_EQ(crashes, c.crash ? 1 : 0);
    EXPECT_EQ(hero.ragdoll->isActive(), c.crash);
    if (c.crash) {
        EXPECT_LT(hero.body->velocity().z, 0.0f);  // knocked back off the wall
    }
    if (c.behaviour == zkSoftFlying::CollisionBehaviour::AirBrake) {
        EXPECT_EQ(hero.state(), State::AirBrake);
        EXPECT_LT(hero.body->velocity().z, 0.0f);  // rebounds along its course
    }
    if (c.behaviour == zkSoftFlying::CollisionBehaviour::None) {
        // With no behaviour chosen the obstacle is not even detected, so the state has no reason
        // to change.
        EXPECT_FALSE(hero.flying->collisionCaster.isDetected);
        EXPECT_EQ(hero.state(), State::Flying);
    }
}

// The first two cases share a behaviour and differ only in speed: a velocity of 12 crashes, one of
// 6 merely ends the flight. The names become part of the test names, where GoogleTest accepts no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Behaviours, ContactTest,
    ::testing::Values(ContactCase{"Crash", zkSoftFlying::CollisionBehaviour::CancelFlying, 8, false, true},
                      ContactCase{"SoftContact", zkSoftFlying::CollisionBehaviour::CancelFlying, 4, false, false},
                      ContactCase{"Brake", zkSoftFlying::CollisionBehaviour::AirBrake, 4, true, false},
                      ContactCase{"Nothing", zkSoftFlying::CollisionBehaviour::None, 4, true, false}),
    [](const ::testing::TestParamInfo<ContactCase>& info) { return std::string(info.param.name); });

TEST_F(CollisionTest, AnObstacleDoesNotTurnALandingBackIntoFlight) {
    FlyingHero hero = FlyTowardWall(zkSoftFlying::CollisionBehaviour::AirBrake, 8);
    while (hero.position().z < kWallZ - 5) StepPhysics(1);
    // Pressed about 5 units before the wall, so the landing hero is still moving toward it with
    // the air brake configured.
    Tap("Fly");
    Step();
    ASSERT_EQ(hero.state(), State::Landing);
    for (int i = 0; i < 150 && hero.state() != State::None; ++i) {
        StepPhysics(1);
        // Checked at every step, because a brief switch to the brake could be over by the time the
        // landing ends.
        ASSERT_NE(hero.state(), State::AirBrake);
    }
    EXPECT_EQ(hero.state(), State::None);
}

// Air resistance opposes the velocity whichever way the hero faces.
TEST_F(CollisionTest, AirResistanceActsAgainstTheVelocity) {
    FlyingHero hero = MakeHero({0, 0.05f, -30});
    // Otherwise the take-off would turn the hero to the camera and undo the quarter turn set next.
    hero.flying->startFlyingToCameraDirection = false;
    hero.object->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    hero.flying->fasterFlyingCaster.useCast = false;
    TakeOff(hero);
    hero.flying->speed.current = hero.flying->maxFlyingSpeed;
    StepPhysics(2);
    Vector3 up = hero.position();
    // Gives the landing enough height to last through the second that is measured.
    up.y = 15;
    hero.object->transform().SetPosition(up);
    Tap("Fly");
    Step();
    ASSERT_EQ(hero.state(), State::Landing);
    const float along = hero.body->velocity().x;
    StepPhysicsSeconds(1.0f);
    EXPECT_LT(hero.body->velocity().x, along);
    // The flight runs along x, so resistance applied along a fixed world axis would show up as
    // drift in z.
    EXPECT_NEAR(hero.body->velocity().z, 0.0f, 0.005f);
    const Vector3 resistance = hero.flying->currentAirResistance;
    // A negative dot product means the resistance points against the motion, whatever its size.
    EXPECT_LT(Vector3::Dot(resistance, hero.body->velocity()), 0.0f);
}

}  // namespace
}  // namespace flytest
