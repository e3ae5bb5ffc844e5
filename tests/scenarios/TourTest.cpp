// The real scenes, driven the way the app drives them.
#include <gtest/gtest.h>

#include "app/Runner.h"
#include "abilities/core/zkThirdPersonController.h"
#include "app/Script.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "kits/third_person/health/vHealthController.h"
#include "scenes/SceneRegistry.h"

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

TEST_F(Tour, TheSplashLeadsToTheMenuAndTheMenuIntoTheWorld) {
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kSplash);
    StepSeconds(14.9);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kSplash);
    StepSeconds(0.2);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kMainMenu);
    StepSeconds(3.1);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
    EXPECT_EQ(engine::Scenes::activeSceneName(), "GamePlay");
}

TEST_F(Tour, TheBuiltInTourTakesTheHeroOverTheLedgeAndTheFallHurts) {
    Play(scenes::BuiltInTour(), 33);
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

}  // namespace
