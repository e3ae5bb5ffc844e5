// Which abilities a flight starts from and how it ends them, the start from the air, the fall
// damage of a touchdown, and landing or leaving outside a flight.
#include <gtest/gtest.h>

#include <functional>

#include "SoftFlyingFixture.h"
#include "abilities/core/zkFreeClimb.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/wallrun/zkWallRun.h"
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"
#include "vehicles/riding/zkVehicleRider.h"

namespace flytest {
namespace {

// Records how the rider was made to dismount.
class RecordingRider : public zkMotorcycleRiderBasic {
    ENGINE_COMPONENT(RecordingRider)
public:
    int dismounts = 0;
    bool ragdolled = true;
    void ExitByForce(bool asRagdoll) override {
        ++dismounts;
        ragdolled = asRagdoll;
        zkMotorcycleRider::ExitByForce(asRagdoll);
    }
};

// A wall run that stays on its wall: no probe of its own ends it.
class HeldWallRun : public zkWallRun {
    ENGINE_COMPONENT(HeldWallRun)
public:
    void PhysicsUpdate() override {}
};

// An ability on the hero that is ready and running; `running` reads whether it still runs.
struct RunningAbility {
    std::function<bool()> running;
};

template <class Ability>
RunningAbility AddRunning(SceneObject& hero) {
    auto& ability = hero.AddComponent<Ability>();
    ability.isAvailable = true;
    ability.isOnAction = true;
    return {[&ability] { return ability.isOnAction; }};
}

struct ChainCase {
    const char* name;
    bool zkSoftFlying::*allow;
    std::function<RunningAbility(SceneObject&)> add;
};

class ChainTest : public SoftFlyingTest, public ::testing::WithParamInterface<std::tuple<ChainCase, bool>> {};

// Allowed: the flight starts and has ended the ability through its own stop operation. Not allowed:
// the start is refused and the ability goes on.
TEST_P(ChainTest, AFlightEndsTheAbilityItMayStartFromAndIsRefusedByTheOthers) {
    const auto& [c, allowed] = GetParam();
    RunningAbility ability;
    FlyingHero hero = MakeHero({0, 0.05f, 0}, [&](SceneObject& object) { ability = c.add(object); });
    hero.flying->*c.allow = allowed;
    Tap("Fly");
    Step();
    EXPECT_EQ(hero.flying->isOnAction, allowed);
    EXPECT_EQ(ability.running(), !allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Abilities, ChainTest,
    ::testing::Combine(
        ::testing::Values(
            ChainCase{"VehicleRider", &zkSoftFlying::allowFromVehicleRider, AddRunning<zkVehicleRider>},
            ChainCase{"GrapplingHook", &zkSoftFlying::allowFromGrapplingHook, AddRunning<zkGrapplingHook>},
            ChainCase{"GrapplingRope", &zkSoftFlying::allowFromGrapplingRope, AddRunning<zkGrapplingRope>},
            ChainCase{"Motorcycle", &zkSoftFlying::allowFromMotorcycle, AddRunning<RecordingRider>},
            ChainCase{"WallRun", &zkSoftFlying::allowFromWallRun, AddRunning<HeldWallRun>}),
        ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<ChainCase, bool>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Allowed" : "NotAllowed");
    });

TEST_F(SoftFlyingTest, TheRiderIsDismountedWithoutRagdollAndARopeThatOnlyPullsGoesOn) {
    RecordingRider* rider = nullptr;
    zkGrapplingRope* rope = nullptr;
    FlyingHero hero = MakeHero({0, 0.05f, 0}, [&](SceneObject& object) {
        rider = &object.AddComponent<RecordingRider>();
        rope = &object.AddComponent<zkGrapplingRope>();
    });
    rider->isAvailable = rope->isAvailable = true;
    rider->isOnAction = true;
    rope->isOnMoveAction = true;
    hero.flying->EnterActionState(true);
    ASSERT_TRUE(hero.flying->isOnAction);
    EXPECT_EQ(rider->dismounts, 1);
    EXPECT_FALSE(rider->ragdolled);
    EXPECT_TRUE(rope->isOnMoveAction);
}

TEST_F(SoftFlyingTest, SwimmingAlwaysPreventsAFlightAndAClimbAlwaysGivesWay) {
    zkSwimming* swimming = nullptr;
    zkFreeClimb* climb = nullptr;
    FlyingHero hero = MakeHero({0, 0.05f, 0}, [&](SceneObject& object) {
        swimming = &object.AddComponent<zkSwimming>();
        climb = &object.AddComponent<zkFreeClimb>();
    });
    swimming->isAvailable = true;
    swimming->isOnAction = true;
    hero.flying->EnterActionState(false);
    EXPECT_FALSE(hero.flying->isOnAction);
    EXPECT_TRUE(swimming->isOnAction);

    swimming->isOnAction = false;
    climb->dragInfo.inDrag = true;
    hero.flying->EnterActionState(false);
    EXPECT_TRUE(hero.flying->isOnAction);
    EXPECT_FALSE(climb->dragInfo.inDrag);
}

TEST_F(SoftFlyingTest, AStartInTheAirFliesAtOnce) {
    FlyingHero hero = MakeHero({0, 6, 0});
    int onGround = 0;
    int onAir = 0;
    hero.flying->OnStartOnGround.AddListener([&] { ++onGround; });
    hero.flying->OnStartOnAir.AddListener([&] { ++onAir; });
    Tap("Fly");
    Step();
    EXPECT_EQ(hero.state(), State::Flying);
    EXPECT_EQ(onAir, 1);
    EXPECT_EQ(onGround, 0);
    StepPhysicsSeconds(0.3f);
    EXPECT_TRUE(hero.InAnimatorState("SoftFlying"));
}

// A touchdown hurts by the height of the landing or the fall: from where it began, not from the
// highest point of the flight before it. More than fallMinHeight, fast enough, hurts as much per
// metre as the motor's own falls.
struct FallCase {
    const char* name;
    float highest;  // flown up to this height first
    float from;     // then diving down to this one, where the descent begins
    bool landing;   // the flight turns into a landing; otherwise it ends there and the hero falls
};

class FallDamageTest : public SoftFlyingTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(FallDamageTest, ATouchdownHurtsByTheHeightOfItsOwnDescent) {
    const FallCase& c = GetParam();
    FlyingHero hero = MakeHero();
    TakeOff(hero);
    for (float height : {c.highest, c.from}) {
        Vector3 at = hero.position();
        at.y = height;
        hero.object->transform().SetPosition(at);
        StepPhysics(2);
    }
    hero.body->SetVelocity({0, -25, 0});  // diving
    if (c.landing) {
        hero.flying->EnterLandingState(false);
        ASSERT_EQ(hero.state(), State::Landing);
    } else {
        hero.flying->ExitActionState();
    }
    ASSERT_TRUE(StepUntil(hero, State::None, 6.0f));
    StepPhysicsSeconds(3.0f);
    ASSERT_TRUE(hero.controller->isGrounded);
    const float minHeight = c.landing ? hero.flying->fallMinHeight : hero.controller->fallMinHeight;
    const float excess = c.from - minHeight;  // the ground is at 0
    const float expected = excess > 0 ? excess * hero.controller->fallDamage : 0.0f;
    EXPECT_NEAR(hero.controller->MaxHealth() - hero.controller->currentHealth, expected,
                hero.controller->fallDamage * 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Heights, FallDamageTest,
                         ::testing::Values(FallCase{"Low", 12, 12, true},
                                           FallCase{"JustBelowTheThreshold", 19, 19, true},
                                           FallCase{"High", 24, 24, true}, FallCase{"Higher", 26.5f, 26.5f, true},
                                           FallCase{"Highest", 28, 28, true},
                                           FallCase{"LowAfterADiveFromHighUp", 51, 4.9f, true},
                                           FallCase{"HighAfterADiveFromHigherUp", 51, 26.5f, true},
                                           FallCase{"FallingLowAfterADiveFromHighUp", 51, 4.9f, false}),
                         [](const ::testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });

TEST_F(SoftFlyingTest, LandingOrLeavingOutsideAFlightChangesNothing) {
    FlyingHero hero = MakeHero();
    int finished = 0;
    hero.flying->OnFinish.AddListener([&] { ++finished; });
    hero.flying->EnterLandingState(false);
    hero.flying->EnterLandingState(true);
    hero.flying->ExitActionState();
    EXPECT_EQ(hero.state(), State::None);
    EXPECT_FALSE(hero.controller->lockMovement);
    EXPECT_EQ(finished, 0);
    StepPhysicsSeconds(0.5f);
    EXPECT_TRUE(hero.controller->isGrounded);
}

}  // namespace
}  // namespace flytest
