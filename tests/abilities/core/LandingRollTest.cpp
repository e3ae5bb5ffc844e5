// The landing roll in real falls: which drops end in a roll, what a roll costs and spares the hero,
// and how it ends, with its clip's end event or without one.
#include <gtest/gtest.h>

#include <memory>

#include "abilities/core/LandingRollAnimator.h"
#include "abilities/core/zkLandingRoll.h"
#include "abilities/core/zkThirdPersonController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "scenes/world/HeroAnimator.h"
#include "scenes/world/HeroBuilder.h"

namespace {

using namespace engine;
using scenes::world::HeroAbility;

// The ground slab is 1 m thick and centred at y = -0.5, so its top lies at y = 0 and the height
// given to Drop is the real height above the ground.
class LandingRollTest : public engine::testing::EngineTest {
protected:
    LandingRollTest() { Block("Ground", {0, -0.5f, 0}, {100, 1, 100}); }

    // The scene's hero, dropped from `height`, with the landing roll or without it, and with the roll
    // clip's end event or without it.
    scenes::world::Hero Drop(float x, float height, bool roll, bool endEvent = true) {
        scenes::world::HeroOptions options;
        options.position = {x, height, 0};
        options.input = scenes::world::HeroInput::ThirdPerson;
        options.weapons = options.camera = false;
        options.abilities = {HeroAbility::Ladder, HeroAbility::GrapplingHook, HeroAbility::GrapplingRope,
                             HeroAbility::Swimming, HeroAbility::VehicleRider};
        if (roll) options.abilities |= HeroAbility::LandingRoll;
        // A fresh controller is made and only the landing-roll state's events are cleared in it.
        // With endEvent true the hero keeps the controller it was built with.
        options.overrides = [endEvent](scenes::world::Hero& hero) {
            if (endEvent) return;
            auto controller = scenes::world::MakeHeroAnimator();
            controller->layers.front().FindState(LandingRollAnimator::LandingRoll.name)->events.clear();
            hero.animator->SetController(controller);
        };
        scenes::world::Hero hero;
        Build([&](World& world) { hero = scenes::world::BuildHero(world, options); });
        return hero;
    }
};

TEST_F(LandingRollTest, AFastFallOntoNearGroundEndsInARollThatCostsStaminaOnceAndSparesTheFall) {
    struct Case {
        const char* name;
        float height;  // m
        bool roll;     // the hero has the landing roll
        bool rolls;
        bool hurts;
    };
    // Under ordinary gravity a 4 m drop reaches about 8.9 m/s at the ground and a 12 m drop about
    // 15.3 m/s, so the two heights fall on either side of a 10 m/s threshold. The second case
    // repeats the long drop without the ability, to show that the fall does hurt when nothing
    // spares it.
    const Case cases[] = {
        {"a long drop", 12, true, true, false},
        {"a long drop without the roll", 12, false, false, true},
        {"a short drop, too slow near the ground", 4, true, false, false},
    };
    scenes::world::Hero heroes[std::size(cases)];
    int starts[std::size(cases)] = {};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The heroes stand at x = 0, 5 and 10, so all three drops run in one simulation without
        // touching each other.
        heroes[i] = Drop(5.0f * static_cast<float>(i), cases[i].height, cases[i].roll);
        if (heroes[i].landingRoll) heroes[i].landingRoll->OnStartAction.AddListener([&starts, i] { ++starts[i]; });
    }
    StepSeconds(2.5);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const zkThirdPersonController& motor = *heroes[i].controller;
        EXPECT_TRUE(motor.isGrounded);
        // A hero without the roll has no listener, so its counter stays 0, which is also what its
        // case expects.
        EXPECT_EQ(starts[i], c.rolls ? 1 : 0);
        EXPECT_EQ(motor.currentHealth < motor.MaxHealth(), c.hurts);
        // One lump of stamina, kept from coming back for the recovery delay.
        EXPECT_FLOAT_EQ(motor.currentStamina, c.rolls ? motor.maxStamina - 50 : motor.maxStamina);
    }
}

TEST_F(LandingRollTest, TheHeroTakesNoDamageUntilTheRollsClipEndsWithOrWithoutItsEndEvent) {
    for (bool endEvent : {true, false}) {
        SCOPED_TRACE(endEvent ? "the clip calls FinishAction" : "the clip has no end event");
        // The first hero is still in the world on the second pass, so the second one is dropped 10
        // m to the side.
        const scenes::world::Hero hero = Drop(endEvent ? 0.0f : 10.0f, 12, true, endEvent);
        int finishes = 0;
        hero.landingRoll->OnFinishAction.AddListener([&finishes] { ++finishes; });
        // Stepping stops at the first physics step in which the roll runs, so the hit below lands
        // inside the roll. The limit of 150 steps turns a roll that never starts into a failed
        // assertion instead of an endless loop.
        for (int i = 0; i < 150 && !hero.landingRoll->isOnAction; ++i) StepPhysics(1);
        ASSERT_TRUE(hero.landingRoll->isOnAction);
        zkThirdPersonController& motor = *hero.controller;
        motor.TakeDamage(vDamage(10));
        EXPECT_FLOAT_EQ(motor.currentHealth, motor.MaxHealth());
        StepSeconds(1.0);
        EXPECT_FALSE(hero.landingRoll->isOnAction);
        // Exactly one finish is expected either way: a clip that reports its own end must not be
        // finished a second time, and one without the event must still finish.
        EXPECT_EQ(finishes, 1);
        // The same hit as before now has to cost health, which proves that the roll was what
        // blocked the first one.
        motor.TakeDamage(vDamage(10));
        EXPECT_LT(motor.currentHealth, motor.MaxHealth());
    }
}

}  // namespace
