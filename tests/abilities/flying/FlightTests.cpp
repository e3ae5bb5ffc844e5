// A flight driven by input from take-off to touchdown, the toggle and its sub-input, the boost and
// its cancelling, stamina running out, and the camera lock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "SoftFlyingFixture.h"

namespace flytest {
namespace {

class FlightTest : public SoftFlyingTest {};

TEST_F(FlightTest, TakesOffFliesBoostsBrakesLandsThenTakesOffAgainAndFalls) {
    FlyingHero hero = MakeHero();
    ASSERT_TRUE(hero.flying->IsAvailable());
    EXPECT_EQ(hero.animatorState(), 0);
    EXPECT_EQ(hero.cameraState(), "Default");

    // Take off: a scripted lift-off from the ground; the toggle is ignored meanwhile.
    Tap("Fly");
    Step(2);
    EXPECT_EQ(hero.animatorState(), static_cast<int>(State::JumpToFlyng));
    EXPECT_TRUE(hero.controller->IsSoftFlyingOnAction());
    EXPECT_FALSE(hero.body->useGravity());
    EXPECT_EQ(hero.cameraState(), "SoftFlying");
    Tap("Fly");
    StepPhysicsSeconds(0.6f);
    EXPECT_EQ(hero.state(), State::JumpToFlyng);
    EXPECT_TRUE(hero.InAnimatorState("JumpToFlying"));
    ASSERT_TRUE(StepUntil(hero, State::Flying, 0.4f));
    const float liftedTo = hero.position().y;
    EXPECT_GT(liftedTo, 1.0f);
    EXPECT_EQ(hero.capsule->direction(), 2);  // lying along the flight, on the feet
    EXPECT_EQ(hero.capsule->center(), Vector3(0, hero.capsule->radius(), 0));

    // Fly forward, nose a little up, into open space: faster mode.
    SetAxis("Vertical", -1);
    Step(6);
    SetAxis("Vertical", 0);
    StepPhysicsSeconds(3.0f);
    EXPECT_EQ(hero.animatorState(), static_cast<int>(State::Flying));
    EXPECT_TRUE(hero.InAnimatorState("SoftFlying"));
    EXPECT_TRUE(hero.flying->isFasterFlyingMode);
    EXPECT_GT(hero.position().z, 10.0f);
    EXPECT_GT(hero.position().y, liftedTo);
    const float cruise = hero.flying->speed.current;
    EXPECT_GT(cruise, hero.flying->minStartFlyingSpeed);  // on its way to the faster cruising speed
    EXPECT_NEAR(hero.body->velocity().magnitude(), cruise * hero.flying->fasterFlyingSpeedAccel, 0.3f);

    // Boost: ready to boost, then the animation starts the boost at top speed.
    KeyDown("LeftControl");
    Step();
    KeyUp("LeftControl");
    EXPECT_EQ(hero.animatorState(), static_cast<int>(State::ReadyToBoost));
    Tap("Fly");
    ASSERT_TRUE(StepUntil(hero, State::Flying, 1.0f));
    EXPECT_GT(hero.flying->boostTime.current, 0.0f);
    StepPhysicsSeconds(0.5f);
    EXPECT_FLOAT_EQ(hero.flying->speed.current, hero.flying->maxBoostSpeed);
    EXPECT_EQ(hero.cameraState(), "SoftFlying");

    // Brake: the air brake stops the hero in exactly airBrakeTime.origin seconds, and the speed
    // stays 0 until the brake is let go.
    KeyDown("Space");
    Step();
    EXPECT_EQ(hero.animatorState(), static_cast<int>(State::AirBrake));
    EXPECT_EQ(hero.flying->boostTime.current, 0.0f);
    StepPhysicsSeconds(hero.flying->airBrakeTime.origin + 0.5f);
    EXPECT_EQ(hero.flying->speed.current, 0.0f);
    EXPECT_LT(hero.body->velocity().magnitude(), 0.01f);
    KeyUp("Space");
    Step(2);
    EXPECT_EQ(hero.animatorState(), static_cast<int>(State::Flying));
    EXPECT_FLOAT_EQ(hero.flying->speed.current, hero.flying->minStartFlyingSpeed);

    // Land: gravity back, down to the ground, and the flight is over.
    Tap("Fly");
    Step();
    EXPECT_EQ(hero.animatorState(), static_cast<int>(State::Landing));
    EXPECT_TRUE(hero.body->useGravity());
    EXPECT_TRUE(hero.controller->IsSoftFlyingOnAction());
    ASSERT_TRUE(StepUntil(hero, State::None, 5.0f));
    Step(2);
    EXPECT_EQ(hero.animatorState(), 0);
    EXPECT_FALSE(hero.controller->IsSoftFlyingOnAction());
    EXPECT_EQ(hero.cameraState(), "Default");
    EXPECT_NEAR(hero.position().y, 0.0f, 0.25f);
    EXPECT_EQ(hero.body->drag(), 0.0f);  // the body's own drag, not the flying drag
    EXPECT_EQ(hero.capsule->direction(), 1);
    EXPECT_FALSE(hero.controller->lockMovement);
    EXPECT_FALSE(hero.input->lockInput);
    EXPECT_EQ(hero.controller->currentHealth, 100.0f);

    // Take off again and die in the air: the hero falls to the ground.
    StepPhysicsSeconds(0.5f);
    TakeOff(hero);
    StepPhysicsSeconds(1.0f);
    hero.controller->ChangeHealth(0);
    StepPhysics(1);
    EXPECT_EQ(hero.animatorState(), static_cast<int>(State::Falling));
    ASSERT_TRUE(StepUntil(hero, State::None, 5.0f));
    EXPECT_NEAR(hero.position().y, 0.0f, 0.25f);
    EXPECT_FALSE(hero.controller->IsSoftFlyingOnAction());
}

struct ToggleCase {
    const char* name;
    std::function<void(SoftFlyingTest&)> press;
    bool starts;
};

class ToggleTest : public FlightTest, public ::testing::WithParamInterface<ToggleCase> {};

// The on-screen control feeds the toggle and its sub-input alike, whether it taps or holds; on the
// keyboard the toggle needs the sub-input held, and the toggle key alone is the air brake.
TEST_P(ToggleTest, StartsAFlightOnlyWithTheSubInput) {
    const ToggleCase& c = GetParam();
    FlyingHero hero = MakeHero();
    c.press(*this);
    Step();
    EXPECT_EQ(hero.flying->isOnAction, c.starts);
    EXPECT_EQ(hero.state(), c.starts ? State::JumpToFlyng : State::None);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, ToggleTest,
    ::testing::Values(ToggleCase{"FlyTapped", [](SoftFlyingTest& t) { t.Tap("Fly"); }, true},
                      ToggleCase{"FlyHeld", [](SoftFlyingTest& t) { t.Press("Fly"); }, true},
                      ToggleCase{"ShiftHeldThenSpace",
                                 [](SoftFlyingTest& t) {
                                     t.KeyDown("LeftShift");
                                     t.Step();
                                     t.KeyDown("Space");
                                 },
                                 true},
                      ToggleCase{"SpaceAlone", [](SoftFlyingTest& t) { t.KeyDown("Space"); }, false},
                      ToggleCase{"ShiftAlone", [](SoftFlyingTest& t) { t.KeyDown("LeftShift"); }, false}),
    [](const ::testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.name); });

TEST_F(FlightTest, OnePressOfTheFlyControlEndsTheFlightItStarted) {
    FlyingHero hero = MakeHero();
    Press("Fly");
    Step();
    Release("Fly");
    ASSERT_TRUE(StepUntil(hero, State::Flying, 1.5f));
    Press("Fly");
    Step();
    EXPECT_EQ(hero.state(), State::Landing);
    Release("Fly");
    ASSERT_TRUE(StepUntil(hero, State::None, 3.0f));
    Tap("Fly");
    Step();
    EXPECT_EQ(hero.state(), State::JumpToFlyng);
}

TEST_F(FlightTest, ABoostKeepsToItsFloorAndCapAndEndsOnceWhenTheHeroTurnsAway) {
    FlyingHero hero = MakeHero();
    int finished = 0;
    hero.flying->OnFinishBoost.AddListener([&] { ++finished; });
    TakeOff(hero);
    hero.flying->fasterFlyingCaster.useCast = false;  // normal mode: a floor of maxFlyingSpeed
    Boost(hero);
    StepPhysics(1);
    EXPECT_FLOAT_EQ(hero.flying->speed.current, hero.flying->maxBoostSpeed);
    // Late in the boost the curve falls below the cruising speed, which is the floor.
    StepPhysicsSeconds(hero.flying->boostTime.origin - 0.1f);
    EXPECT_FLOAT_EQ(hero.flying->speed.current, hero.flying->maxFlyingSpeed);
    ASSERT_TRUE(StepUntil(hero, State::Flying, 0.2f));
    StepPhysicsSeconds(0.2f);
    EXPECT_EQ(hero.flying->boostTime.current, 0.0f);
    EXPECT_EQ(finished, 1);

    // A fast turn keeps the course while the body swings round: past 90 degrees the boost ends, once.
    Boost(hero);
    KeyDown("LeftShift");
    SetAxis("Horizontal", 1);
    StepPhysicsSeconds(1.5f);
    EXPECT_GT(hero.flying->dotFactor, hero.flying->cancelBoostDotFactor);
    EXPECT_EQ(hero.flying->boostTime.current, 0.0f);
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(hero.flying->hasFastTurnInput);
    EXPECT_EQ(hero.animator->GetFloat("MoveSet_ID"), 1.0f);  // the fast-turn move set
    KeyUp("LeftShift");
    StepPhysics(2);
    EXPECT_EQ(hero.animator->GetFloat("MoveSet_ID"), 0.0f);
    for (const auto& line : log().entries()) EXPECT_EQ(line.message.find("MoveSet_ID"), std::string::npos);
}

struct ReadyingEndCase {
    const char* name;
    std::function<void(FlyingHero&)> end;  // while the boost is being readied
};

class ReadyingEndTest : public FlightTest, public ::testing::WithParamInterface<ReadyingEndCase> {};

// The ready-to-boost clip goes on for a moment after its flight has changed: its event must not
// bring back a flight that has ended or turned into a landing.
TEST_P(ReadyingEndTest, TheBoostClipDoesNotReviveAFlightThatEndedWhileReadyingIt) {
    FlyingHero hero = MakeHero();
    TakeOff(hero);
    StepPhysicsSeconds(0.5f);
    PressBoost(hero);
    for (int i = 0; i < 10 && !hero.InAnimatorState("ReadyToBoost"); ++i) StepPhysics(1);
    ASSERT_TRUE(hero.InAnimatorState("ReadyToBoost"));
    ASSERT_EQ(hero.state(), State::ReadyToBoost);
    GetParam().end(hero);
    StepPhysicsSeconds(0.6f);  // past the clip's event
    EXPECT_EQ(hero.flying->boostTime.current, 0.0f);
    EXPECT_NE(hero.state(), State::Flying);
    EXPECT_FALSE(hero.InAnimatorState("ReadyToBoost"));
    ASSERT_TRUE(StepUntil(hero, State::None, 5.0f));
    StepPhysicsSeconds(0.5f);
    EXPECT_FALSE(hero.flying->isOnAction);
    EXPECT_EQ(hero.animatorState(), 0);
    EXPECT_EQ(hero.capsule->direction(), 1);
    EXPECT_TRUE(hero.InAnimatorState("Free Locomotion"));
    hero.controller->currentStamina = hero.controller->maxStamina;
    Tap("Fly");  // the toggle still works
    Step();
    EXPECT_TRUE(hero.flying->isOnAction);
}

INSTANTIATE_TEST_SUITE_P(Ends, ReadyingEndTest,
                         ::testing::Values(ReadyingEndCase{"AnotherAbilityEndsTheFlight",
                                                           [](FlyingHero& h) { h.flying->ExitActionState(); }},
                                           ReadyingEndCase{"StaminaRunsOut",
                                                           [](FlyingHero& h) {
                                                               h.controller->staminaRecovery = 0;
                                                               h.controller->currentStamina = 0.01f;
                                                           }}),
                         [](const ::testing::TestParamInfo<ReadyingEndCase>& info) {
                             return std::string(info.param.name);
                         });

class HugeSteeringTest : public FlightTest, public ::testing::WithParamInterface<const char*> {};

// One frame of an absurd but finite steering axis turns the hero no faster than a full stick, and
// the flight steers and speeds on as before.
TEST_P(HugeSteeringTest, OneFrameOfAHugeAxisTurnsNoFasterThanAFullStick) {
    FlyingHero hero = MakeHero();
    TakeOff(hero);
    SetAxis(GetParam(), 1e37f);
    Step();
    EXPECT_LE(Mathf::Abs(hero.flying->input.x), 1.0f);
    EXPECT_LE(Mathf::Abs(hero.flying->input.y), 1.0f);
    SetAxis(GetParam(), 0);
    StepPhysicsSeconds(0.5f);
    for (const char* name : {"HorizontalInput", "VerticalInput"}) {
        const float value = hero.animator->GetFloat(name);
        EXPECT_TRUE(std::isfinite(value) && Mathf::Abs(value) <= 1.0f) << name << " " << value;
    }
    EXPECT_TRUE(std::isfinite(hero.flying->speed.current));
    const float pitch = hero.flying->pitchingAngle.current;
    const float yaw = hero.flying->yawingAngle.current;
    EXPECT_LT(Mathf::Abs(pitch) + Mathf::Abs(yaw), 2.0f);  // at most one frame of a full stick
    EXPECT_EQ(hero.state(), State::Flying);
}

INSTANTIATE_TEST_SUITE_P(Axes, HugeSteeringTest, ::testing::Values("Horizontal", "Vertical"));

TEST_F(FlightTest, RunningOutOfStaminaLandsAndTooLittleRefusesTheStart) {
    FlyingHero hero = MakeHero();
    hero.controller->staminaRecovery = 0;
    hero.controller->currentStamina = hero.flying->stamina - 0.1f;
    Tap("Fly");
    Step();
    EXPECT_FALSE(hero.flying->isOnAction);

    hero.controller->currentStamina = 3.0f;  // 1.5 s of flight
    Tap("Fly");
    Step();
    ASSERT_EQ(hero.state(), State::JumpToFlyng);
    StepPhysicsSeconds(1.3f);
    EXPECT_EQ(hero.state(), State::Flying);
    ASSERT_TRUE(StepUntil(hero, State::Landing, 0.4f));
    EXPECT_EQ(hero.controller->currentStamina, 0.0f);
    ASSERT_TRUE(StepUntil(hero, State::None, 3.0f));
    EXPECT_FALSE(hero.controller->IsSoftFlyingOnAction());
}

TEST_F(FlightTest, TheLockedCameraGetsItsOwnSettingsBackAfterTheFlight) {
    FlyingHero hero = MakeHero();
    hero.flying->useLockCamera = true;
    vThirdPersonCamera& camera = *hero.camera;
    camera.autoBehindTarget = false;
    camera.behindTargetDelay = 0.5f;
    camera.behindTargetSmoothRotation = 1.0f;
    TakeOff(hero);
    EXPECT_TRUE(camera.lockCamera);
    EXPECT_TRUE(camera.autoBehindTarget);
    EXPECT_EQ(camera.behindTargetDelay, 0.0f);
    EXPECT_EQ(camera.behindTargetSmoothRotation, 3.0f);
    EXPECT_TRUE(hero.input->lockCameraInput);
    // A brake leaves Flying and comes back to it; the lock is taken once.
    KeyDown("Space");
    Step(3);
    KeyUp("Space");
    Step(3);
    ASSERT_EQ(hero.state(), State::Flying);
    Tap("Fly");
    ASSERT_TRUE(StepUntil(hero, State::None, 5.0f));
    EXPECT_FALSE(camera.lockCamera);
    EXPECT_FALSE(camera.autoBehindTarget);
    EXPECT_EQ(camera.behindTargetDelay, 0.5f);
    EXPECT_EQ(camera.behindTargetSmoothRotation, 1.0f);
    EXPECT_FALSE(hero.input->lockCameraInput);
}

}  // namespace
}  // namespace flytest
