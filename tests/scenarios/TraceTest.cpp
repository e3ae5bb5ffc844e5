// The trace follows the hero of the real game scene frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/Runner.h"
#include "app/Script.h"
#include "app/Trace.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "kits/third_person/health/vHealthController.h"
#include "scenes/SceneRegistry.h"

namespace {

// Plays scripts in the engine with a trace attached, then checks the JSON lines the trace left in
// a temporary directory. A test loads a scene, opens the trace, plays up to a time, closes the
// trace and only then reads the file back. The engine steps 60 frames a second here, so a trace of
// every 10 frames has six lines a second.
class Trace : public engine::testing::EngineTest {
protected:
    Trace() {
        std::string pattern = (std::filesystem::temp_directory_path() / "herocity-trace-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs the string's own writable
        // buffer. GoogleTest's fatal assertions cannot be used in a constructor, hence
        // ADD_FAILURE.
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a temporary directory";
        directory_ = pattern;
        scenes::RegisterScenes(engine().scenes());
    }
    ~Trace() override {
        std::error_code ec;
        // Given an error code, remove_all does not throw for a file it cannot remove; an exception
        // leaving a destructor would end the program.
        std::filesystem::remove_all(directory_, ec);
    }
    std::filesystem::path File() const { return directory_ / "trace.jsonl"; }
    // `until` counts from the start of the run, not of this call: calls with 1, 1.5 and 2 play one
    // second and then two halves.
    void Play(const char* text, double until, herocity::RunTrace& trace) {
        herocity::ScriptError error;
        auto script = herocity::ParseScript(text, "test", error);
        ASSERT_TRUE(script) << error.Describe();
        herocity::PlayScript(engine(), *script, until, &trace);
    }
    // The trace, a line every 10 frames, of the script played in the game world until `until`.
    std::vector<nlohmann::json> TraceInTheWorld(const char* text, double until) {
        engine().scenes().LoadNow(scenes::kGameWorld, world());
        herocity::RunTrace trace(10);
        std::string error;
        // EXPECT and not ASSERT, which needs a function that returns void.
        EXPECT_TRUE(trace.Open(File(), error)) << error;
        Play(text, until, trace);
        EXPECT_TRUE(trace.Close(error)) << error;
        return Lines();
    }
    std::vector<nlohmann::json> Lines() const {
        std::ifstream in(File());
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    std::filesystem::path directory_;
};

TEST_F(Trace, FollowsTheHeroWalkingThenTakingOff) {
    const auto lines = TraceInTheWorld("at 0 axis Vertical 1\nat 2 axis Vertical 0\nat 2.5 tap Fly\n", 4);
    // 4 s are 240 frames, and a line every 10 makes 24.
    ASSERT_EQ(lines.size(), 24u);
    float lastZ = -std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        SCOPED_TRACE(line.dump());
        EXPECT_EQ(line["frame"], 10 * static_cast<int>(i + 1));
        EXPECT_NEAR(line["unscaledTime"].get<double>(), (i + 1) / 6.0, 1e-9);
        EXPECT_NEAR(line["time"].get<double>(), (i + 1) / 6.0, 1e-9);
        EXPECT_EQ(line["scene"], scenes::kGameWorld);
        const auto& hero = line["hero"];
        ASSERT_TRUE(hero.is_object());
        EXPECT_EQ(hero["health"], 100);
        EXPECT_EQ(line["hub"]["body"], "Male");  // the hub's view: the first character, on foot
        EXPECT_EQ(line["hub"]["ride"], nullptr);
        EXPECT_EQ(line["hub"]["charges"].size(), 6u);
        const float z = hero["position"][2].get<float>();
        // Frames 30 to 120 are 0.5 s to 2 s, when the axis is let go. The first of them is
        // compared with the z of frame 20, as lastZ is kept on the earlier lines too.
        if (line["frame"] >= 30 && line["frame"] <= 120) {  // walking forward on the ground
            EXPECT_TRUE(hero["grounded"].get<bool>());
            EXPECT_GT(hero["velocity"][2].get<float>(), 0.5f);
            EXPECT_GT(z, lastZ);
            EXPECT_TRUE(hero["action"].is_null());
        }
        lastZ = z;
    }
    // Fly is tapped at 2.5 s, frame 150; the last line is frame 240, 1.5 s later.
    EXPECT_EQ(lines.back()["hero"]["action"], "SoftFlying");
    EXPECT_FALSE(lines.back()["hero"]["grounded"].get<bool>());
    EXPECT_GT(lines.back()["hero"]["position"][1].get<float>(), 0.5f);
}

// Seated on the motorbike the hero's body is kinematic: the bike carries it, and the trace tells its
// motion from line to line.
TEST_F(Trace, TellsTheMotionOfAHeroTheMotorbikeCarries) {
    const auto lines = TraceInTheWorld("at 0.5 tap EnterBike\nat 4 axis Vertical 1\n", 8);
    int carried = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto& hero = lines[i]["hero"];
        const auto& earlier = lines[i - 1]["hero"];
        // The motion is worked out between two lines, so both must be on the bike. Half a metre in
        // the 10 frames between them, 1/6 s, is 3 m/s.
        if (hero["action"] != "Motorcycle" || earlier["action"] != "Motorcycle") continue;
        SCOPED_TRACE(lines[i].dump());
        const double elapsed = lines[i]["time"].get<double>() - lines[i - 1]["time"].get<double>();
        for (int axis = 0; axis < 3; ++axis) {
            const double moved = hero["position"][axis].get<double>() - earlier["position"][axis].get<double>();
            EXPECT_NEAR(hero["velocity"][axis].get<double>(), moved / elapsed, 1e-3);
        }
        ++carried;
    }
    // Without this the test would pass with no pair compared at all.
    EXPECT_GT(carried, 10);
    EXPECT_GT(lines.back()["hero"]["velocity"][2].get<float>(), 3.0f);  // riding north
}

TEST_F(Trace, HasNoHeroOutsideTheGameSceneAndWritesNullForWhatIsNotFinite) {
    engine().scenes().LoadNow(scenes::kSplash, world());
    herocity::RunTrace trace(30);
    std::string error;
    ASSERT_TRUE(trace.Open(File(), error)) << error;
    // Of the four lines, frames 30 and 60 fall in the splash, 90 in the game world, and 120 after
    // the health is made NaN.
    Play("", 1, trace);
    engine().scenes().LoadNow(scenes::kGameWorld, world());
    Play("", 1.5, trace);
    world().FindWithTag("Player")->GetComponent<vHealthController>()->currentHealth = std::nanf("");
    Play("", 2, trace);
    ASSERT_TRUE(trace.Close(error)) << error;

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["scene"], scenes::kSplash);
    EXPECT_TRUE(lines[1]["hero"].is_null());
    EXPECT_EQ(lines[2]["hero"]["health"], 100);
    EXPECT_TRUE(lines[3]["hero"]["health"].is_null());

    nlohmann::json summary;
    scenes::DescribeRun(summary);
    EXPECT_EQ(summary["body"]["name"], "Male");  // the first character, with no choice stored
    // This object was never written out as text, so the null must have been put there as such.
    EXPECT_TRUE(summary["body"]["health"].is_null());
    EXPECT_TRUE(summary["body"]["position"][1].is_number());
}

}  // namespace
