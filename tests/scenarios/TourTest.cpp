// The built-in tour on the real game from its splash: the menu's part, and the whole tour as one run.
// Each world segment is checked alone from its checkpoint in tour/.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "TourFixture.h"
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
// complain of (but the grants whose rides, bodies and modes are not in the game yet, which say so); the
// swim ends afloat beyond the jetty, and the run has every traversal the segments show, the interstitials
// the hub's offers requested, the gun the grants segment put in the hero's hand, and the spawned enemies.
TEST_F(Tour, TheJoinedTourPlaysEachWorldSegmentFromItsCheckpoint) {
    const auto segments = scenes::TourSegments();
    Play(scenes::TourSegmentStart("offers") - 0.5);  // the end of the swim
    ASSERT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
    EXPECT_EQ(herocity::Summarize(engine(), {})["swimming"]["mode"], "AboveWater");
    const int interstitials = herocity::Summarize(engine(), {})["adsShown"]["interstitial"].get<int>();
    Play(scenes::TourSegmentStart("offers") + 155);
    // The closed phone panel, the offer that closed itself and the pause each brought one.
    EXPECT_EQ(herocity::Summarize(engine(), {})["adsShown"]["interstitial"].get<int>(), interstitials + 3);
    Play(scenes::TourSegmentStart("spawner") - 0.5);  // the end of the grants
    EXPECT_EQ(herocity::Summarize(engine(), {})["hub"]["gun"], 11);
    herocity::ScriptError error;
    Play(herocity::ParseScript(scenes::BuiltInTour(), "tour", error)->endTime());
    for (const scenes::TourSegment& segment : segments.subspan(1))
        EXPECT_EQ(LinesStartingWith(std::string("Checkpoint \"") + segment.name + "\""), 1) << segment.name;
    EXPECT_EQ(Complaints(), 0);
    const nlohmann::json summary = herocity::Summarize(engine(), {});
    EXPECT_EQ(summary["traversal"], (nlohmann::json{{"wallRuns", 2}, {"wallJumps", 1}, {"landingRolls", 3}, {"airJumps", 3}}));
    EXPECT_EQ(summary["hub"]["body"], "Female");  // the menu's choice
    EXPECT_GE(summary["traffic"]["wrecked"].get<int>(), 1);
    EXPECT_GE(summary["spawners"]["WaveSpawner"]["spawnedInAll"].get<int>(), 3);
}

}  // namespace
