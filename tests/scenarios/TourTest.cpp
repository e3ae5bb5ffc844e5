// The real scenes, driven the way the app drives them.
#include <gtest/gtest.h>

#include "engine/scenes/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "scenes/SceneRegistry.h"

namespace {

class Tour : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        scenes::RegisterScenes(engine().scenes());
        engine().scenes().LoadNow(scenes::kSplash, world());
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

}  // namespace
