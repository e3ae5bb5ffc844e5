// The run's clock: whole frames of unscaled time, whatever the game does with its time scale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/Runner.h"
#include "app/Script.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/testing/EngineTest.h"

namespace {

// A pause menu in miniature: "Pause" stops the game's clock and "Resume" starts it again; it notes the
// frames in which "Mark" went down.
class PauseMenu : public engine::Behaviour {
public:
    ENGINE_COMPONENT(PauseMenu)
public:
    std::vector<std::int64_t> marks;
    void Update() override {
        if (engine::Input::GetButtonDown("Pause")) engine::Time::SetTimeScale(0);
        if (engine::Input::GetButtonDown("Resume")) engine::Time::SetTimeScale(1);
        if (engine::Input::GetButtonDown("Mark")) marks.push_back(engine::Time::frameCount());
    }
};

herocity::Script Read(const char* text) {
    herocity::ScriptError error;
    auto script = herocity::ParseScript(text, "test", error);
    EXPECT_TRUE(script) << error.Describe();
    return script.value_or(herocity::Script{});
}

class ScriptClock : public engine::testing::EngineTest {
protected:
    PauseMenu& menu_ = Create("PauseMenu").AddComponent<PauseMenu>();
};

TEST_F(ScriptClock, APausedGameStillGetsItsScriptAndEndsOnTime) {
    const auto script = Read("at 0.5 tap Pause\nat 1 tap Mark\nat 1.5 tap Resume\n");
    const herocity::PlayReport report = herocity::PlayScript(engine(), script, 2);
    EXPECT_EQ(report.frames, 120);
    EXPECT_EQ(report.pausedFrames, 60);
    EXPECT_EQ(engine::Time::frameCount(), 120);
    EXPECT_NEAR(engine::Time::timeAsDouble(), 1.0, 1e-9);
    EXPECT_EQ(menu_.marks, std::vector<std::int64_t>{60});

    const nlohmann::json summary = herocity::Summarize(engine(), report);
    EXPECT_EQ(summary["frames"], 120);
    EXPECT_DOUBLE_EQ(summary["paused"].get<double>(), 1.0);
    EXPECT_DOUBLE_EQ(summary["unscaledTime"].get<double>(), 2.0);
    EXPECT_NEAR(summary["time"].get<double>(), 1.0, 1e-9);
}

TEST_F(ScriptClock, ASecondCallGoesOnWhereTheFirstStopped) {
    const auto script = Read("at 1 tap Mark\nat 1.5 tap Mark\n");
    herocity::PlayScript(engine(), script, 1);
    herocity::PlayScript(engine(), script, 2);
    EXPECT_EQ(menu_.marks, (std::vector<std::int64_t>{60, 90}));
}

TEST(RunClock, CountsWholeFrames) {
    const struct {
        double seconds;
        std::int64_t frames;
    } cases[] = {{3600, 216000}, {1, 60}, {7 / 60.0, 7}, {0.5, 30}, {0.01, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        engine::testing::TestEngine test;
        const herocity::PlayReport report = herocity::PlayScript(test.engine(), herocity::Script{}, c.seconds);
        EXPECT_EQ(report.frames, c.frames);
        EXPECT_EQ(engine::Time::frameCount(), c.frames);
    }
}

class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "herocity-run-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a temporary directory";
        path = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(Run, WritesTheTraceAndTheSummary) {
    TemporaryDirectory directory;
    herocity::RunOptions options;
    options.seconds = 1;
    options.dataDirectory = directory.path / "data";
    options.logLevel = engine::LogLevel::Off;
    options.summaryFile = directory.path / "summary.json";
    options.traceFile = directory.path / "trace.jsonl";
    options.traceEvery = 20;
    ASSERT_EQ(herocity::Run(Read("at 0.5 wait"), options), 0);

    const auto summary = nlohmann::json::parse(std::ifstream(*options.summaryFile));
    EXPECT_EQ(summary["scene"]["index"], 0);
    EXPECT_EQ(summary["frames"], 60);
    EXPECT_EQ(summary["paused"], 0.0);
    const auto lines = ReadLines(*options.traceFile);
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["frame"], 20 * static_cast<int>(i + 1));
        EXPECT_EQ(lines[i]["scene"], 0);
        EXPECT_TRUE(lines[i]["hero"].is_null());
    }

    // A trace that cannot be written stops the run before it starts.
    options.traceFile = directory.path;
    options.summaryFile = directory.path / "never.json";
    EXPECT_EQ(herocity::Run(Read("at 0.5 wait"), options), 1);
    EXPECT_FALSE(std::filesystem::exists(*options.summaryFile));
}

}  // namespace
