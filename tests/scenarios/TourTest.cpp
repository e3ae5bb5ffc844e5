// The real scenes, driven the way the app drives them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "abilities/core/zkThirdPersonController.h"
#include "abilities/flying/zkSoftFlying.h"
#include "app/Runner.h"
#include "app/Script.h"
#include "engine/animation/Animator.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "kits/third_person/health/vHealthController.h"
#include "scenes/SceneRegistry.h"
#include "scenes/Tour.h"

namespace {

class Tour : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        scenes::RegisterScenes(engine().scenes());
        engine().scenes().LoadNow(scenes::kSplash, world());
    }
    void Play(const char* text, double until) {
        herocity::ScriptError error;
        auto script = herocity::ParseScript(text, "test", error);
        ASSERT_TRUE(script) << error.Describe();
        herocity::PlayScript(engine(), *script, until);
    }
};

// Seconds of the run, counted from the tour's entry into the world.
double InTheWorld(double seconds) { return scenes::kTourWorldEntry + seconds; }

TEST_F(Tour, TheTourChoosesACharacterAndASkinAndEntersTheWorld) {
    Play(scenes::BuiltInTour(), 20.1);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kMainMenu);
    Play(scenes::BuiltInTour(), scenes::kTourWorldEntry - 0.1);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kMainMenu);
    Play(scenes::BuiltInTour(), InTheWorld(0.1));
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
    EXPECT_EQ(engine::Scenes::activeSceneName(), "GamePlay");
    const nlohmann::json summary = herocity::Summarize(engine(), {});
    EXPECT_EQ(summary["character"], (nlohmann::json{{"index", 1}, {"name", "Female"}}));
    EXPECT_EQ(summary["skin"], 3);
}

TEST_F(Tour, TheBuiltInTourTakesTheHeroOverTheLedgeAndTheFallHurts) {
    Play(scenes::BuiltInTour(), InTheWorld(15));
    ASSERT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
    engine::SceneObject* hero = world().FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    EXPECT_GT(hero->transform().position().z, 40);  // past the ledge's far edge
    EXPECT_NEAR(hero->transform().position().y, 0, 0.1f);
    auto* motor = hero->GetComponent<zkThirdPersonController>();
    ASSERT_NE(motor, nullptr);
    EXPECT_TRUE(motor->vzrkFreeClimb);  // the motor found the hero's abilities when it started
    auto* health = hero->GetComponent<vHealthController>();
    ASSERT_NE(health, nullptr);
    EXPECT_LT(health->currentHealth, health->MaxHealth());
    EXPECT_FALSE(health->isDead);
}

TEST_F(Tour, ThenTheHeroFliesBoostsBrakesLandsAndDropsFromHighUp) {
    using Flight = zkSoftFlying::FlyingAnimatorState;
    Play(scenes::BuiltInTour(), InTheWorld(15));
    engine::SceneObject* hero = world().FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    auto* flying = hero->GetComponent<zkSoftFlying>();
    auto* health = hero->GetComponent<vHealthController>();
    auto* animator = hero->GetComponent<engine::Animator>();
    ASSERT_TRUE(flying && health && animator);
    const float afterTheLedge = health->currentHealth;
    struct Stage {
        double until;
        Flight flight;
        bool boosting = false;
        float above = -0.1f;  // the least height: by default on the ground or above it
    };
    for (const Stage& stage :
         {Stage{16.3, Flight::JumpToFlyng}, Stage{17.5, Flight::Flying, false, 1}, Stage{18.6, Flight::Flying, true, 1},
          Stage{20.5, Flight::AirBrake}, Stage{21.8, Flight::Flying}, Stage{22.2, Flight::Landing},
          Stage{23.0, Flight::None}, Stage{29.0, Flight::Flying, false, 15}, Stage{31.0, Flight::Landing},
          Stage{34.0, Flight::None}}) {
        Play(scenes::BuiltInTour(), InTheWorld(stage.until));
        SCOPED_TRACE(stage.until);
        EXPECT_EQ(flying->flyingState, stage.flight);
        EXPECT_EQ(animator->GetInteger("FlyingState"), static_cast<int>(stage.flight));
        EXPECT_EQ(flying->boostTime.current > 0, stage.boosting);
        EXPECT_GE(hero->transform().position().y, stage.above);
    }
    EXPECT_FALSE(flying->isOnAction);
    EXPECT_NEAR(hero->transform().position().y, 0, 0.1f);
    EXPECT_LT(health->currentHealth, afterTheLedge);
    EXPECT_FALSE(health->isDead);
}

}  // namespace
