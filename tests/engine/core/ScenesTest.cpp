/*
 * Tests when a scene load takes effect, which objects survive it and what a request for an unknown
 * scene does. The fixture registers two scenes, each with an index, a name and a function that
 * fills the world, and starts in scene 0.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class SceneLoads : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        engine().scenes().Register(0, "first", [](World& w) {
            w.CreateObject("ad manager");
            w.CreateObject("menu");
        });
        engine().scenes().Register(1, "second", [](World& w) { w.CreateObject("world"); });
        // Loads at once, unlike Scenes::LoadScene, so the tests find the objects of scene 0
        // without a step.
        engine().scenes().LoadNow(0, world());
    }
};

TEST_F(SceneLoads, ALoadTakesPlaceAtTheEndOfTheFrameAndKeepsItsSurvivors) {
    SceneObject* kept = world().Find("ad manager");
    Ref<SceneObject> keptRef(kept);
    Ref<SceneObject> menu(world().Find("menu"));
    // Marked before the load runs; the unmarked menu goes with its scene.
    Scenes::KeepAcrossLoads(*kept);
    Scenes::LoadScene(1);
    EXPECT_EQ(Scenes::activeSceneIndex(), 0);
    Step();
    EXPECT_EQ(Scenes::activeSceneIndex(), 1);
    EXPECT_EQ(Scenes::activeSceneName(), "second");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(menu);
    EXPECT_NE(world().Find("world"), nullptr);
}

TEST_F(SceneLoads, AnUnknownSceneLogsAnErrorAndKeepsTheCurrentOne) {
    Scenes::LoadScene(7);
    Scenes::LoadScene("nowhere");
    Step();
    EXPECT_EQ(Scenes::activeSceneIndex(), 0);
    EXPECT_NE(world().Find("menu"), nullptr);
    // One error for the unknown index and one for the unknown name.
    EXPECT_EQ(Count(LogLevel::Error), 2);
}

TEST_F(SceneLoads, LoadingByNameWorks) {
    Scenes::LoadScene("second");
    Step();
    EXPECT_EQ(Scenes::activeSceneIndex(), 1);
}

}  // namespace
