// The swimming's mode machine through the surface band, taking and giving back the character, a
// second water ignored, wading, the splash by fall speed, the abilities entering water ends or waits
// for, the swim states by input, the dash and its brake at a wall, the diving jump, and the jump out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SwimmingFixture.h"
#include "abilities/core/zkMultiJump.h"
#include "abilities/core/zkParticleSizeAdjust.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/swimming/WaterProps.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"

namespace swimtest {
namespace {

TEST_F(SwimmingTest, TheSurfaceBandSetsTheModeTakesTheCharacterAndLeavingTheWaterGivesItBack) {
    DeepWater();
    struct Case {
        const char* where;
        float feet;  // m; the waterline point is 1.4 m above
        Mode mode;
    };
    for (const Case& c : {Case{"floating", kSurface - 1.4f, Mode::AboveWater}, Case{"deep", 1.0f, Mode::UnderWater}}) {
        SCOPED_TRACE(c.where);
        const Hero hero = MakeHero({0, c.feet, 0});
        zkSwimming& swimming = *hero.swimming;
        StepPhysics(5);
        EXPECT_EQ(swimming.SwimMode(), c.mode);
        EXPECT_TRUE(swimming.isOnAction);
        EXPECT_TRUE(hero.input->lockMoveInput);
        EXPECT_TRUE(hero.controller->lockMovement);
        EXPECT_FALSE(hero.body->useGravity());
        EXPECT_NEAR(swimming.oxygen.current, swimming.oxygen.origin, 0.5f);  // full at the start of the swim
        EXPECT_EQ(hero.animator->GetInteger("SwimMode"), static_cast<int>(c.mode));

        MoveTo(hero, {60, 0.05f, 0});  // out of the water
        StepPhysics(3);
        EXPECT_EQ(swimming.SwimMode(), Mode::None);
        EXPECT_FALSE(swimming.isOnAction);
        EXPECT_FALSE(swimming.HasWater());
        EXPECT_FALSE(hero.input->lockMoveInput);
        EXPECT_FALSE(hero.controller->lockMovement);
        EXPECT_TRUE(hero.body->useGravity());
        Remove(hero);
    }
}

TEST_F(SwimmingTest, ASecondWaterIsIgnoredAndWadingNeverStartsTheSwim) {
    SceneObject& first = DeepWater();
    Water("HigherWater", 0, 0, 10, kSurface + 1);
    Water("Shallows", 40, 0, 10, 0.8f);
    const Hero swimmer = MakeHero({0, kSurface - 1.4f, 0});
    StepPhysics(5);
    EXPECT_EQ(swimmer.swimming->water.get(), &first);
    EXPECT_FLOAT_EQ(swimmer.swimming->WaterSurfaceLevel(), kSurface);

    const Hero wader = MakeHero({40, 0.05f, 0});
    StepPhysics(20);
    EXPECT_TRUE(wader.swimming->HasWater());
    EXPECT_EQ(wader.swimming->SwimMode(), Mode::None);
    EXPECT_FALSE(wader.swimming->isOnAction);
    EXPECT_FALSE(wader.controller->lockMovement);
}

TEST_F(SwimmingTest, AFallIntoWaterSplashesBySpeed) {
    SceneObject& water = DeepWater();
    SceneObject& splash = Create("Splash");
    splash.SetActive(false);
    splash.AddComponent<zkParticleSizeAdjust>();
    const Hero hero = MakeHero({60, 0.05f, 0});
    hero.swimming->divingWaterSplashFXPrefab = &splash;
    struct Case {
        float verticalVelocity;  // m/s
        int splashes;
        float ratio;
    };
    int before = 0;
    for (const Case& c : {Case{-5, 0, 0}, Case{-10, 1, 1}, Case{-20, 1, 2}}) {
        SCOPED_TRACE(c.verticalVelocity);
        hero.controller->verticalVelocity = c.verticalVelocity;
        hero.swimming->EnterWater(&water);
        std::vector<zkParticleSizeAdjust*> sizes;
        world().FindObjectsOfType(sizes);
        const int spawned = static_cast<int>(sizes.size()) - before;  // the template is switched off
        EXPECT_EQ(spawned, c.splashes);
        if (c.splashes) {
            EXPECT_FLOAT_EQ(sizes.back()->sizeRatio, c.ratio);
        }
        before += spawned;
        hero.swimming->ExitWater();
    }
}

TEST_F(SwimmingTest, EnteringWaterEndsTheHookAndWaitsWhileTheHeroRides) {
    DeepWater();
    const Hero hooked = MakeHero({60, 0.05f, 0}, [](HeroOptions& o) { o.abilities |= HeroAbility::GrapplingHook; });
    const Hero rider = MakeHero({70, 0.05f, 0}, [](HeroOptions& o) { o.abilities |= HeroAbility::MotorcycleRider; });
    hooked.grapplingHook->isOnAction = true;
    rider.motorcycleRider->isAvailable = rider.motorcycleRider->isOnAction = true;
    MoveTo(hooked, {0, kSurface - 1.4f, 0});
    MoveTo(rider, {5, kSurface - 1.4f, 0});
    StepPhysics(3);
    EXPECT_FALSE(hooked.grapplingHook->isOnAction);
    EXPECT_TRUE(hooked.swimming->HasWater());
    EXPECT_FALSE(rider.swimming->HasWater());
    EXPECT_FALSE(rider.swimming->isOnAction);
}

TEST_F(SwimmingTest, TheSwimStateFollowsTheInput) {
    DeepWater();
    struct Case {
        const char* what;
        float feet;
        const char* key;  // held, or null
        float vertical;
        State state;
    };
    const Case cases[] = {
        {"afloat, still", kSurface - 1.4f, nullptr, 0, State::None},
        {"afloat, forward", kSurface - 1.4f, nullptr, 1, State::Swim},
        {"afloat, down", kSurface - 1.4f, "LeftControl", 0, State::SwimDown},
        {"under water, up", 1.0f, "Space", 0, State::SwimUp},
        {"under water, forward", 1.0f, nullptr, 1, State::Swim},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Hero hero = MakeHero({0, c.feet, 0});
        StepPhysics(3);
        SetAxis("Vertical", c.vertical);
        if (c.key) KeyDown(c.key);
        Step();
        EXPECT_EQ(hero.swimming->SwimState(), c.state);
        if (c.key) KeyUp(c.key);
        SetAxis("Vertical", 0);
        Step();
        Remove(hero);
    }
}

TEST_F(SwimmingTest, ADashLastsItsTimeAndAWallAheadBrakesItToAStop) {
    DeepWater();
    struct Case {
        const char* what;
        bool wall;
        float minSeconds, maxSeconds;
    };
    for (const Case& c : {Case{"open water", false, 1.1f, 1.3f}, Case{"a wall ahead", true, 0.5f, 1.0f}}) {
        SCOPED_TRACE(c.what);
        const Hero hero = MakeHero({0, kSurface - 1.4f, 0});
        if (c.wall) Block("Wall", {0, 3, 3}, {6, 6, 0.5f});
        StepPhysics(3);
        SetAxis("Vertical", 1);
        StepPhysics(10);
        const float stamina = hero.controller->currentStamina;
        KeyDown("Q");
        Step();
        KeyUp("Q");
        ASSERT_EQ(hero.swimming->SwimState(), State::SwimDash);
        int steps = 0;
        while (hero.swimming->SwimState() == State::SwimDash && steps < 200) {
            StepPhysics(1);
            ++steps;
        }
        EXPECT_GE(steps * 0.02f, c.minSeconds);
        EXPECT_LE(steps * 0.02f, c.maxSeconds);
        // A pressed dash pays its whole cost at once.
        EXPECT_NEAR(stamina - hero.controller->currentStamina, hero.swimming->dashStamina, 0.5f);
        if (c.wall) {
            EXPECT_LT(hero.object->transform().position().z, 2.8f);
        }
        SetAxis("Vertical", 0);
        if (c.wall) engine::Destroy(*world().Find("Wall"));
        Remove(hero);
    }
}

// A spot facing within its angle of the hero's heading starts the diving jump; one that is not never
// does. A diving jump over dry ground ends once the hero has landed, leaving nothing locked.
TEST_F(SwimmingTest, TheDivingJumpNeedsTheSpotAheadAndEndsWithoutWater) {
    struct Case {
        float spotYaw;  // degrees from the hero's heading
        bool dives;
    };
    for (const Case& c : {Case{30, true}, Case{60, false}}) {
        SCOPED_TRACE(c.spotYaw);
        Block("Ledge", {0, 1, 0}, {4, 2, 4});
        const Hero hero = MakeHero({0, 2.05f, 0});
        SceneObject& spot = Create("DivingSpot");
        spot.transform().SetPositionAndRotation({0, 3, 1.7f}, Quaternion::Euler(0, c.spotYaw, 0));
        auto& trigger = spot.AddComponent<BoxCollider>();
        trigger.SetSize({4, 2, 0.6f});
        trigger.SetIsTrigger(true);
        spot.AddComponent<zkMSwimmingDivingTrigger>();
        SetAxis("Vertical", 1);
        bool dived = false;
        for (int i = 0; i < 150; ++i) {
            StepPhysics(1);
            dived = dived || hero.swimming->SwimMode() == Mode::DivingJump;
        }
        SetAxis("Vertical", 0);
        StepPhysics(100);
        EXPECT_EQ(dived, c.dives);
        EXPECT_EQ(hero.swimming->SwimMode(), Mode::None);
        EXPECT_FALSE(hero.swimming->isOnAction);
        EXPECT_FALSE(hero.controller->lockMovement);
        EXPECT_TRUE(hero.body->useGravity());
        EXPECT_LT(hero.object->transform().position().y, 0.5f);  // off the ledge, on the ground
        engine::Destroy(spot);
        engine::Destroy(*world().Find("Ledge"));
        Remove(hero);
    }
}

// The multi jump's surface jump: from the surface it ends the swim and lifts the hero out of the
// water, which does not catch it again on the way up; under water the jump button swims up instead.
TEST_F(SwimmingTest, TheJumpButtonLeavesTheWaterFromTheSurfaceOnly) {
    DeepWater();
    struct Case {
        const char* where;
        float feet;
        bool leaves;
    };
    for (const Case& c : {Case{"at the surface", kSurface - 1.4f, true}, Case{"under water", 1.0f, false}}) {
        SCOPED_TRACE(c.where);
        const Hero hero = MakeHero({0, c.feet, 0}, [](HeroOptions& o) { o.abilities |= HeroAbility::MultiJump; });
        StepPhysics(5);
        ASSERT_TRUE(hero.swimming->isOnAction);
        Tap("Jump");
        StepPhysics(15);
        EXPECT_EQ(hero.multiJump->maxJumpCount.current, c.leaves ? 1 : 0);
        EXPECT_EQ(hero.swimming->isOnAction, !c.leaves);
        if (c.leaves) {
            EXPECT_FALSE(hero.swimming->HasWater());
            EXPECT_GT(hero.object->transform().position().y, kSurface);  // out of the water
            EXPECT_FALSE(hero.controller->lockMovement);
        }
        Remove(hero);
    }
}

// Swimming forward and a little down, the swimmer reaches the floor and goes on along it: its feet
// never sink under the floor, whatever the lying body's pitch.
TEST_F(SwimmingTest, ASwimmerAlongTheFloorKeepsItsFeetOnIt) {
    DeepWater();
    const Hero hero = MakeHero({0, 2, 0});
    SetAxis("Mouse Y", -1);  // the camera, and the way the swimmer goes, a little downward
    Step(8);
    SetAxis("Mouse Y", 0);
    SetAxis("Vertical", 1);
    float lowest = hero.object->transform().position().y;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        lowest = std::min(lowest, hero.object->transform().position().y);
    }
    EXPECT_EQ(hero.swimming->SwimState(), State::Swim);
    EXPECT_GT(hero.object->transform().position().z, 6.0f);  // on along the floor
    EXPECT_GT(lowest, -0.02f);
}

}  // namespace
}  // namespace swimtest
