// Oxygen under water and at the surface, the breath heard on surfacing by what was left, the
// pick-up's amount rules, drowning (the body sinks and rests on the bottom) and a respawn after it
// that leaves nothing locked; and a swimmer without oxygen rules, who never drowns.
#include <gtest/gtest.h>

#include "SwimmingFixture.h"
#include "abilities/core/zkThirdPersonController.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"

namespace swimtest {
namespace {

constexpr float kDeep = 1.0f;  // feet, m: under water

TEST_F(SwimmingTest, OxygenRunsDownUnderWaterAndComesBackAtTheSurface) {
    DeepWater();
    const Hero hero = MakeHero({0, kDeep, 0});
    zkSwimming& swimming = *hero.swimming;
    const float full = swimming.oxygen.origin;
    StepSeconds(10);
    EXPECT_EQ(swimming.SwimMode(), Mode::UnderWater);
    EXPECT_NEAR(swimming.oxygen.current, full - 10 * swimming.breathAmount, 0.5f);
    MoveTo(hero, {0, kSurface - 1.4f, 0});
    StepSeconds(3);
    EXPECT_EQ(swimming.SwimMode(), Mode::AboveWater);
    EXPECT_NEAR(swimming.oxygen.current, full, 0.05f);
}

TEST_F(SwimmingTest, SurfacingBreathesByTheOxygenLeft) {
    DeepWater();
    struct Case {
        float ratio;  // of the oxygen left on surfacing
        int light, deep;
    };
    for (const Case& c : {Case{0.8f, 0, 0}, Case{0.5f, 1, 0}, Case{0.2f, 0, 1}}) {
        SCOPED_TRACE(c.ratio);
        const Hero hero = MakeHero({0, kDeep, 0});
        zkSwimming& swimming = *hero.swimming;
        ASSERT_TRUE(swimming.audioSource);
        int light = 0, deep = 0;
        swimming.OnLightBreath.AddListener([&] { ++light; });
        swimming.OnDeepBreath.AddListener([&] { ++deep; });
        StepPhysics(5);
        swimming.oxygen.current = swimming.oxygen.origin * c.ratio;
        MoveTo(hero, {0, kSurface - 1.4f, 0});
        StepPhysics(3);
        EXPECT_EQ(swimming.SwimMode(), Mode::AboveWater);
        EXPECT_EQ(light, c.light);
        EXPECT_EQ(deep, c.deep);
        Remove(hero);
    }
}

TEST_F(SwimmingTest, AddedOxygenStopsAtFullAndANegativeAmountTakesNone) {
    const Hero hero = MakeHero({60, 0.05f, 0});
    zkSwimming& swimming = *hero.swimming;
    swimming.oxygen.origin = 100;
    swimming.oxygen.current = 80;
    struct Case {
        float added, left;
    };
    for (const Case& c : {Case{-30, 80}, Case{0, 80}, Case{50, 100}}) {
        SCOPED_TRACE(c.added);
        swimming.AddOxygen(c.added);
        EXPECT_FLOAT_EQ(swimming.oxygen.current, c.left);
    }
}

// Out of oxygen the swimmer drowns: its health goes, the drowning state plays, all input locks, and
// the body sinks to the bottom, where it rests. A respawn gives everything back.
TEST_F(SwimmingTest, OutOfOxygenTheSwimmerDrownsSinksAndARespawnLeavesNothingLocked) {
    DeepWater();
    const Hero hero = MakeHero({0, 2.5f, 0});
    zkSwimming& swimming = *hero.swimming;
    StepPhysics(5);
    ASSERT_EQ(swimming.SwimMode(), Mode::UnderWater);
    swimming.oxygen.current = 0;  // however it got there
    StepPhysics(3);
    EXPECT_EQ(swimming.SwimState(), State::Drown);
    EXPECT_TRUE(hero.controller->isDead);
    EXPECT_TRUE(hero.input->lockCameraInput);
    EXPECT_TRUE(hero.animator->GetCurrentAnimatorStateInfo(0).IsName("SwimDeath") || hero.animator->IsInTransition(0));
    const float drownedAt = hero.object->transform().position().y;
    StepSeconds(4);
    EXPECT_LT(hero.object->transform().position().y, drownedAt - 1);  // it sank
    EXPECT_TRUE(hero.body->isKinematic());                            // and rests on the bottom

    hero.controller->ResetHealth();  // the respawn, where it drowned
    StepPhysics(3);
    EXPECT_NE(swimming.SwimState(), State::Drown);
    EXPECT_FALSE(hero.body->isKinematic());
    EXPECT_FALSE(hero.input->lockCameraInput);
    MoveTo(hero, {60, 0.05f, 0});  // and out of the water
    StepPhysics(5);
    EXPECT_FALSE(swimming.isOnAction);
    EXPECT_FALSE(hero.input->lockCameraInput);
    EXPECT_FALSE(hero.input->lockMoveInput);
    EXPECT_FALSE(hero.controller->lockMovement);
    EXPECT_TRUE(hero.body->useGravity());
}

TEST_F(SwimmingTest, WithoutOxygenRulesTheSwimmerNeverDrowns) {
    DeepWater();
    const Hero hero = MakeHero({0, kDeep, 0}, [](HeroOptions& options) {
        options.overrides = [](Hero& h) { h.swimming->oxygen = {0, 0}; };
    });
    StepSeconds(30);
    EXPECT_EQ(hero.swimming->SwimMode(), Mode::UnderWater);
    EXPECT_NE(hero.swimming->SwimState(), State::Drown);
    EXPECT_FALSE(hero.controller->isDead);
}

}  // namespace
}  // namespace swimtest
