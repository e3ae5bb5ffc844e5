#pragma once
// The real game from its splash screen, and the built-in tour played on it up to a time of the run.
#include <gtest/gtest.h>

#include "app/Runner.h"
#include "app/Script.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "scenes/SceneRegistry.h"
#include "scenes/tour/Tour.h"

namespace scenarios {

class TourScenario : public engine::testing::EngineTest {
protected:
    // The game's scenes, with the splash screen loaded.
    void StartAtSplash() {
        scenes::RegisterScenes(engine().scenes());
        engine().scenes().LoadNow(scenes::kSplash, world());
    }
    // Plays the built-in tour until `until` seconds of the run.
    void Play(double until) {
        herocity::ScriptError error;
        auto script = herocity::ParseScript(scenes::BuiltInTour(), "tour", error);
        ASSERT_TRUE(script) << error.Describe();
        herocity::PlayScript(engine(), *script, until);
    }
};

}  // namespace scenarios
