// The wall run on a short street: starts on either side and its refusals, a run that keeps going on
// the forward axis alone, its time limit and stamina, the wall jump across the street, and the
// abilities that end a run.
#include <gtest/gtest.h>

#include "abilities/core/zkLandingRoll.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/wallrun/zkWallRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "scenes/world/HeroBuilder.h"

namespace {

using namespace engine;
using State = zkWallRun::WallRunStateType;
using scenes::world::HeroAbility;

// The street runs along +z from the hero's start at the origin, its end wall 8 m ahead. A side wall's
// face is 0.7 m from the hero (the side rays reach 0.85 m across); the far wall of a wall jump is 6 m
// to the right.
constexpr float kNearFace = 0.7f;
constexpr float kJumpFace = 6.0f;

class WallRunTest : public engine::testing::EngineTest {
protected:
    WallRunTest() { Block("Ground", {0, -0.5f, 0}, {100, 1, 100}); }

    void Wall(const char* name, float face, bool tagged) {
        const float centre = face + (face > 0 ? 0.5f : -0.5f);
        BoxCollider& wall = Block(name, {centre, 4, 4}, {1, 8, 20});
        if (tagged) wall.gameObject().SetTag("WallRun");
    }
    void EndWall() { Block("EndWall", {0, 4, 8.5f}, {20, 8, 1}).gameObject().SetTag("WallRun"); }

    // The scene's hero with the wall run (and its driver), its camera and, when asked, soft flying
    // and the landing roll.
    scenes::world::Hero MakeHero(bool otherAbilities = false) {
        scenes::world::HeroOptions options;
        options.position = {0, 0.05f, 0};
        options.input = scenes::world::HeroInput::ThirdPerson;
        options.weapons = false;
        options.abilities = {HeroAbility::Ladder,  HeroAbility::GrapplingHook, HeroAbility::GrapplingRope,
                             HeroAbility::WallRun, HeroAbility::Swimming,      HeroAbility::VehicleRider};
        if (otherAbilities) options.abilities |= {HeroAbility::SoftFlying, HeroAbility::LandingRoll};
        options.cameraPosition = {0, 2, -3};
        scenes::world::Hero hero;
        Build([&](World& world) { hero = scenes::world::BuildHero(world, options); });
        return hero;
    }

    static State RunState(const scenes::world::Hero& hero) { return hero.wallRun->WallRunState(); }
};

struct StartCase {
    const char* name;
    bool left;         // a wall 0.7 m to the left
    bool right;        // and to the right
    bool sidesTagged;  // "WallRun" on the side walls
    bool endWall;      // a tagged wall ahead for the forward probe
    State state;
};

class WallRunStartTest : public WallRunTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(WallRunStartTest, ARunStartsAlongTheOneTaggedSideWallAndNeverBetweenTwoOrByAnUntaggedOne) {
    const StartCase& c = GetParam();
    if (c.left) Wall("Left", -kNearFace, c.sidesTagged);
    if (c.right) Wall("Right", kNearFace, c.sidesTagged);
    if (c.endWall) EndWall();
    const scenes::world::Hero hero = MakeHero();
    StepPhysics(10);
    EXPECT_EQ(RunState(hero), c.state);
    EXPECT_EQ(hero.wallRun->isOnAction, c.state != State::None);
    if (c.state == State::None) return;
    // On the wall: half height, no gravity, the side camera, and turned along the wall.
    EXPECT_FLOAT_EQ(hero.capsule->height(), 0.9f);
    EXPECT_FALSE(hero.body->useGravity());
    EXPECT_EQ(hero.camera->currentStateName, c.left ? "WallRunL" : "WallRunR");
    EXPECT_NEAR(Vector3::Dot(hero.object->transform().forward(), Vector3::forward), 1.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Streets, WallRunStartTest,
                         ::testing::Values(StartCase{"TaggedWallOnTheLeft", true, false, true, true, State::RunL},
                                           StartCase{"TaggedWallOnTheRight", false, true, true, true, State::RunR},
                                           StartCase{"TaggedWallsOnBothSides", true, true, true, true, State::None},
                                           StartCase{"UntaggedWallOnTheLeft", true, false, false, true, State::None},
                                           StartCase{"NoWallAhead", true, false, true, false, State::None}),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST_F(WallRunTest, TheForwardAxisAloneKeepsARunGoingUntilTheTimeLimitAndGivesTheHeroBackAfter) {
    Wall("Left", -kNearFace, true);
    EndWall();
    const scenes::world::Hero hero = MakeHero();
    hero.wallRun->wallRunTime = 0.5f;
    StepPhysics(3);
    ASSERT_TRUE(hero.wallRun->isOnAction);
    // Straight ahead only: the side axis is 0.
    EXPECT_EQ(hero.controller->input, Vector3(0, 0, 1));
    const float startZ = hero.object->transform().position().z;
    StepPhysicsSeconds(0.4f);
    EXPECT_TRUE(hero.wallRun->isOnAction);
    EXPECT_NEAR(hero.object->transform().position().z - startZ, 0.4f * hero.wallRun->wallRunSpeed, 0.15f);
    EXPECT_GT(hero.object->transform().position().y, 1.0f);  // climbing toward 1.5 m above the start
    StepPhysicsSeconds(0.2f);
    EXPECT_FALSE(hero.wallRun->isOnAction);
    EXPECT_FLOAT_EQ(hero.capsule->height(), 1.8f);
    EXPECT_TRUE(hero.body->useGravity());
    EXPECT_FALSE(hero.input->lockInput);
    EXPECT_FALSE(hero.controller->lockMovement || hero.controller->lockRotation);
}

TEST_F(WallRunTest, ARunEndsWhenTheStaminaRunsOut) {
    Wall("Left", -kNearFace, true);
    EndWall();
    const scenes::world::Hero hero = MakeHero();
    StepPhysics(3);
    ASSERT_TRUE(hero.wallRun->isOnAction);
    hero.controller->currentStamina = 0.5f;  // five steps at 5 a second
    StepPhysics(4);
    EXPECT_TRUE(hero.wallRun->isOnAction);
    StepPhysics(2);
    EXPECT_FALSE(hero.wallRun->isOnAction);
    EXPECT_FLOAT_EQ(hero.controller->currentStamina, 0.0f);
}

TEST_F(WallRunTest, AJumpPressJumpsAcrossToTheFarWallInsteadOfJumpingAndTheRunGoesOnThere) {
    Wall("Left", -kNearFace, true);
    Wall("Far", kJumpFace, true);
    EndWall();
    const scenes::world::Hero hero = MakeHero();
    StepPhysics(3);
    ASSERT_EQ(RunState(hero), State::RunL);
    const float height = hero.object->transform().position().y;
    KeyDown("Space");
    Step();
    KeyUp("Space");
    EXPECT_EQ(RunState(hero), State::Jump);
    EXPECT_FALSE(hero.controller->isJumping);  // the press went to the wall run
    // The jump's clip lasts the flight: 1 s ÷ (6 m ÷ 12 m/s).
    const float distance = kJumpFace - hero.object->transform().position().x;
    EXPECT_NEAR(hero.wallRun->AnimationSpeed(), 1.0f / (distance / 12.0f), 0.05f);
    EXPECT_NEAR(hero.wallRun->wallRunTargetHeight, height, 0.1f);  // level across, still climbing a little
    StepPhysicsSeconds(1.0f);
    EXPECT_EQ(RunState(hero), State::RunR);
    EXPECT_NEAR(hero.object->transform().position().x, kJumpFace - 0.45f, 0.3f);
}

class WallRunSwitchTest : public WallRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WallRunSwitchTest, AJumpWithNoTaggedWallToReachEndsTheRunOnlyWhenItsSwitchSaysSo) {
    const bool cancel = GetParam();
    Wall("Left", -kNearFace, true);
    EndWall();
    const scenes::world::Hero hero = MakeHero();
    hero.wallRun->cancelWhenWallJumpFail = cancel;
    StepPhysics(3);
    ASSERT_TRUE(hero.wallRun->isOnAction);
    KeyDown("Space");
    Step();
    KeyUp("Space");
    EXPECT_EQ(hero.wallRun->isOnAction, !cancel);
    EXPECT_FALSE(hero.controller->isJumping);
}

INSTANTIATE_TEST_SUITE_P(CancelWhenWallJumpFail, WallRunSwitchTest, ::testing::Bool());

// Starting a flight (soft flying), or else a landing roll.
class WallRunChainTest : public WallRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WallRunChainTest, AFlightOrALandingRollThatStartsEndsTheRunSoThatOnlyOneRuns) {
    const bool flight = GetParam();
    Wall("Left", -kNearFace, true);
    EndWall();
    const scenes::world::Hero hero = MakeHero(true);
    StepPhysics(3);
    ASSERT_TRUE(hero.wallRun->isOnAction);
    if (flight) {
        Tap("Fly");
        Step();
        EXPECT_TRUE(hero.softFlying->isOnAction);
    } else {
        hero.landingRoll->StartAction();
        EXPECT_TRUE(hero.landingRoll->isOnAction);
    }
    EXPECT_FALSE(hero.wallRun->isOnAction);
    EXPECT_TRUE(hero.body->useGravity() || flight);  // a flight switches gravity off itself
}

INSTANTIATE_TEST_SUITE_P(FlightOrRoll, WallRunChainTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Flight" : "Roll"; });

}  // namespace
