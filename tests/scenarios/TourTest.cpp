// The built-in tour on the real game from its splash: the menu's part, and the whole tour as one run.
// Each world segment is checked alone from its checkpoint in tour/.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "TourFixture.h"
#include "abilities/swimming/zkSwimming.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/LogLevel.h"
#include "engine/scenes/Scenes.h"
#include "scenes/SceneRegistry.h"
#include "scenes/tour/Tour.h"

namespace {

class Tour : public scenarios::TourScenario {
protected:
    void SetUp() override { StartAtSplash(); }

    int LinesStartingWith(const std::string& start) {
        return static_cast<int>(std::count_if(log().entries().begin(), log().entries().end(),
                                              [&](const auto& line) { return line.message.rfind(start, 0) == 0; }));
    }
    // Warnings and errors, but for the ad manager's revenue reports, which it writes at the error level.
    int Complaints() {
        return static_cast<int>(std::count_if(log().entries().begin(), log().entries().end(), [](const auto& line) {
            return line.level >= engine::LogLevel::Warning && line.message.rfind("Format:", 0) != 0;
        }));
    }
};

TEST_F(Tour, TheTourChoosesACharacterAndASkinAndEntersTheWorld) {
    Play(20.1);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kMainMenu);
    Play(scenes::kTourWorldEntry - 0.1);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kMainMenu);
    Play(scenes::kTourWorldEntry + 0.1);
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
    EXPECT_EQ(engine::Scenes::activeSceneName(), "GamePlay");
    const nlohmann::json summary = herocity::Summarize(engine(), {});
    EXPECT_EQ(summary["character"], (nlohmann::json{{"index", 1}, {"name", "Female"}}));
    EXPECT_EQ(summary["skin"], 3);
}

// Joined, the segments play as one run: each world segment from its checkpoint, once, with nothing to
// complain of, and the run ends afloat beyond the jetty with every traversal the segments show.
TEST_F(Tour, TheJoinedTourPlaysEachWorldSegmentFromItsCheckpoint) {
    const auto segments = scenes::TourSegments();
    Play(scenes::TourSegmentStart(segments.back().name) + 62);
    ASSERT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
    for (const scenes::TourSegment& segment : segments.subspan(1))
        EXPECT_EQ(LinesStartingWith(std::string("Checkpoint \"") + segment.name + "\""), 1) << segment.name;
    EXPECT_EQ(Complaints(), 0);
    const nlohmann::json summary = herocity::Summarize(engine(), {});
    EXPECT_EQ(summary["traversal"], (nlohmann::json{{"wallRuns", 2}, {"wallJumps", 1}, {"landingRolls", 3}, {"airJumps", 3}}));
    EXPECT_EQ(summary["enemies"]["beaten"], 1);
    EXPECT_EQ(summary["hub"]["body"], "Female");  // the menu's choice
    auto* swimming = world().FindWithTag("Player")->GetComponent<zkSwimming>();
    EXPECT_EQ(swimming->SwimMode(), zkSwimming::SwimModeAnimatorState::AboveWater);
}

}  // namespace
