// The run's clock: whole frames of unscaled time, whatever the game does with its time scale.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "app/Runner.h"
#include "app/Script.h"
#include "app/Trace.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/log/LogSystem.h"
#include "engine/testing/EngineTest.h"

namespace {

// A pause menu in miniature: "Pause" stops the game's clock and "Resume" starts it again; it notes the
// frames in which "Mark" went down.
class PauseMenu : public engine::Behaviour {
public:
    ENGINE_COMPONENT(PauseMenu)
public:
    std::vector<std::int64_t> marks;
    // Update still runs at time scale 0, which is what lets "Resume" end the pause and "Mark" be
    // noted during it.
    void Update() override {
        if (engine::Input::GetButtonDown("Pause")) engine::Time::SetTimeScale(0);
        if (engine::Input::GetButtonDown("Resume")) engine::Time::SetTimeScale(1);
        if (engine::Input::GetButtonDown("Mark")) marks.push_back(engine::Time::frameCount());
    }
};

// A script that does not parse is recorded as a failure and replaced by an empty one, because a
// fatal assertion cannot be used in a function that returns a value.
herocity::Script Read(const char* text) {
    herocity::ScriptError error;
    auto script = herocity::ParseScript(text, "test", error);
    EXPECT_TRUE(script) << error.Describe();
    return script.value_or(herocity::Script{});
}

class ScriptClock : public engine::testing::EngineTest {
protected:
    // Made after the engine fixture's base part, so the menu is in the scene before a test plays
    // its first frame.
    PauseMenu& menu_ = Create("PauseMenu").AddComponent<PauseMenu>();
};

// At 60 frames a second, 2 s are 120 frames. The pause lasts from 0.5 s to 1.5 s of the run, which
// is 60 frames, so the game's time reaches only 1 s. "Mark" at 1 s falls inside the pause and must
// still arrive, at frame 60. Were script times measured in game time, "Resume" would never come.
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

// The mark at 1 s lies on the border between the two calls and must be played once, neither
// dropped nor repeated. Script times count from the start of the engine's run: if the second call
// counted from its own start, its marks would land at frames 120 and 150 instead of 60 and 90.
TEST_F(ScriptClock, ASecondCallGoesOnWhereTheFirstStopped) {
    const auto script = Read("at 1 tap Mark\nat 1.5 tap Mark\n");
    herocity::PlayScript(engine(), script, 1);
    herocity::PlayScript(engine(), script, 2);
    EXPECT_EQ(menu_.marks, (std::vector<std::int64_t>{60, 90}));
}

// A file that cannot be opened gives an empty string, so a comparison with expected text also
// fails when the file is gone.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Owns a fresh directory for one test and deletes it with its contents when the test's scope ends,
// also after a fatal assertion.
class TemporaryDirectory {
public:
    TemporaryDirectory() {
        // mkdtemp overwrites the six X characters in place, so the name has to be a writable
        // string and is copied to the path only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "herocity-run-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a temporary directory";
        path = pattern;
    }
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    ~TemporaryDirectory() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Each line has to be a complete JSON document by itself; a line cut short makes the parser throw,
// which fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// A paused game's clock stands still; the console and the script go by the run's. The trace keeps both.
TEST_F(ScriptClock, TheConsoleStampsTheRunsClockAndTheTraceKeepsBoth) {
    TemporaryDirectory directory;
    // A temporary file takes the console's place; it vanishes by itself when closed.
    std::FILE* console = std::tmpfile();
    ASSERT_NE(console, nullptr);
    engine().log().SetConsoleStream(console);
    // One line every 60 frames, so the 2 s run gives two: at frames 60 and 120.
    herocity::RunTrace trace(60);
    std::string reason;
    ASSERT_TRUE(trace.Open(directory.path / "trace.jsonl", reason)) << reason;

    const auto script = Read(
        "at 0.5 tap Pause\n# a renamed button\nat 1 click PlayButon\nat 1.5 checkpoint \"wall run\"\nat 1.7 aim Bottle\n");
    const herocity::PlayReport report = herocity::PlayScript(engine(), script, 2, &trace);
    // Logged once the script has been played, so its stamp shows where the run's clock stopped:
    // 2.00, while the game's stands at 0.5.
    engine::Log::Info("after the run");
    // Closed before the file is read back below, and a failure to write would surface here.
    ASSERT_TRUE(trace.Close(reason)) << reason;
    // The log must let go of the stream before it is closed further down.
    engine().log().SetConsoleStream(nullptr);

    // Going from writing to reading on one C stream needs a repositioning call in between.
    std::rewind(console);
    std::string text;
    for (int c = std::fgetc(console); c != EOF; c = std::fgetc(console)) text.push_back(static_cast<char>(c));
    std::fclose(console);
    for (const char* line :
         {"[1.00] warning Script line 3 (at 1 click PlayButon) found no target; the run goes on.\n",
          "[1.50] warning Script line 4 (at 1.5 checkpoint \"wall run\") found no target; the run goes on.\n",
          "[1.70] warning Script line 5 (at 1.7 aim Bottle) found no target; the run goes on.\n",
          "[2.00] info after the run\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "in:\n" << text;

    // Only the three actions without a target are listed; the tap on "Pause" found its button.
    ASSERT_EQ(report.missed.size(), 3u);
    EXPECT_EQ(report.missed[0].line, 3);
    EXPECT_EQ(report.missed[0].action, "click");
    EXPECT_EQ(report.missed[1].name, "wall run");
    const nlohmann::json summary = herocity::Summarize(engine(), report);
    EXPECT_EQ(summary["missedActions"],
              nlohmann::json::parse(R"([{"line": 3, "time": 1, "action": "click", "name": "PlayButon"},
                                        {"line": 4, "time": 1.5, "action": "checkpoint", "name": "wall run"},
                                        {"line": 5, "time": 1.7, "action": "aim", "name": "Bottle"}])"));

    const auto lines = ReadLines(directory.path / "trace.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // The second line is from frame 120: the game's time is still the 0.5 s of the pause, the
    // unscaled time 2 s.
    EXPECT_NEAR(lines[1]["time"].get<double>(), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(lines[1]["unscaledTime"].get<double>(), 2.0);
}

// A part of a frame is dropped, not rounded: 0.01 s is 0.6 of a frame and plays none. 7 / 60.0 has
// no exact binary form, yet must not lose its seventh frame to that.
TEST(RunClock, CountsWholeFrames) {
    const struct {
        double seconds;
        std::int64_t frames;
    } cases[] = {{3600, 216000}, {1, 60}, {7 / 60.0, 7}, {0.5, 30}, {0.01, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // A new engine for each case, so the frame count starts from 0 again.
        engine::testing::TestEngine test;
        const herocity::PlayReport report = herocity::PlayScript(test.engine(), herocity::Script{}, c.seconds);
        EXPECT_EQ(report.frames, c.frames);
        EXPECT_EQ(engine::Time::frameCount(), c.frames);
    }
}

// Runs the whole program path, from options to files on disk. With 60 frames and a line every 20,
// the trace holds frames 20, 40 and 60.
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
        // The key is written even when there is no hero, with null as its value.
        EXPECT_TRUE(lines[i]["hero"].is_null());
    }

    // A trace that cannot be written stops the run before it starts.
    options.traceFile = directory.path;
    // A new name, since the first run has already left a summary.json behind.
    options.summaryFile = directory.path / "never.json";
    EXPECT_EQ(herocity::Run(Read("at 0.5 wait"), options), herocity::kExitUnwritable);
    EXPECT_FALSE(std::filesystem::exists(*options.summaryFile));
}

// A file named on the command line is never written through a link, and one that cannot be written is
// never lost in silence: the console says why and the run ends with its own exit code.
TEST(Run, SaysWhyTheSummaryOrTheTraceCannotBeWritten) {
    TemporaryDirectory directory;
    const auto victim = directory.path / "victim.txt";
    const auto link = directory.path / "planted.json";
    std::ofstream(victim) << "keep me";
    std::filesystem::create_symlink(victim, link);
    // An empty path means that the option is not set, so each case has one file that cannot be
    // written. The braces in the message are filled with that file's path.
    const struct {
        const char* name;
        std::filesystem::path summary, trace;
        const char* says;
    } cases[] = {
        {"a link as the summary", link, {}, "cannot write the summary to {}: it is a symbolic link"},
        {"a link as the trace", {}, link, "cannot write the trace to {}: it is a symbolic link"},
        {"a directory as the summary", directory.path, {}, "cannot write the summary to {}: Is a directory"},
        {"a full disk", "/dev/full", {}, "cannot write the summary to {}: No space left on device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The device that reports a full disk does not exist on every platform; without it the
        // case is skipped.
        if (c.summary == "/dev/full" && !std::filesystem::exists(c.summary)) continue;
        herocity::RunOptions options;
        options.seconds = 0.1;
        // The log is off, yet the reason is still expected on the error stream: it must not depend
        // on the log level.
        options.logLevel = engine::LogLevel::Off;
        if (!c.summary.empty()) options.summaryFile = c.summary;
        if (!c.trace.empty()) options.traceFile = c.trace;
        ::testing::internal::CaptureStderr();
        const int exitCode = herocity::Run(Read("at 0 wait"), options);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, herocity::kExitUnwritable);
        const std::string file = (c.summary.empty() ? c.trace : c.summary).string();
        EXPECT_NE(said.find(fmt::format(fmt::runtime(c.says), file)), std::string::npos) << said;
        // Checked after every case; for the two links it shows that nothing was written through
        // them.
        EXPECT_EQ(ReadText(victim), "keep me");
    }
}

// A script in CI catches a renamed button: the run goes on, the summary lists the click by its line,
// and the exit code tells.
TEST(Run, EndsWithItsOwnExitCodeWhenScriptActionsFoundNoTarget) {
    TemporaryDirectory directory;
    herocity::RunOptions options;
    options.seconds = 1;
    options.logLevel = engine::LogLevel::Off;
    options.summaryFile = directory.path / "summary.json";
    // Both actions share the time 0.5, so it is the line number, 2, that singles out the click.
    // The summary is still written and all 60 frames are played despite the non-zero exit code.
    EXPECT_EQ(herocity::Run(Read("at 0.5 wait\nat 0.5 click PlayButon\n"), options), herocity::kExitMissedActions);
    const auto summary = nlohmann::json::parse(ReadText(*options.summaryFile));
    EXPECT_EQ(summary["frames"], 60);
    EXPECT_EQ(summary["missedActions"],
              nlohmann::json::parse(R"([{"line": 2, "time": 0.5, "action": "click", "name": "PlayButon"}])"));
}

}  // namespace
