#pragma once
// Runs the game headless at its fixed frame, from the splash, driven by a script.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/log/LogLevel.h"

namespace engine {
class Engine;
}

namespace herocity {

class RunTrace;

// What the process ends with.
enum ExitCode : int {
    kExitDone = 0,
    kExitBadScript = 1,       // a script that cannot be read, or a run that cannot start
    kExitBadOption = 2,       // an option that cannot be taken
    kExitUnwritable = 3,      // the summary or the trace cannot be written
    kExitMissedActions = 4,   // the run ended, but script actions found no target
};

struct RunOptions {
    // Seconds of the run's clock, which counts frames and not game time, so that a paused game still
    // ends; default: until the script's last action, plus one second. At most kMaxRunSeconds.
    std::optional<double> seconds;
    std::filesystem::path dataDirectory;  // empty: nothing is stored
    std::uint32_t seed = 1;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    std::optional<std::filesystem::path> summaryFile;
    std::optional<std::filesystem::path> traceFile;
    int traceEvery = 10;  // frames between two trace lines
};

// A script action that found nothing to act on: a click of a name that no active object has, a
// checkpoint with no hero in the scene.
struct MissedAction {
    int line = 0;
    double time = 0;
    std::string action;  // "click", "checkpoint"
    std::string name;
};

// What one call of PlayScript ran.
struct PlayReport {
    std::int64_t frames = 0;
    std::int64_t pausedFrames = 0;  // frames run at time scale 0
    std::vector<MissedAction> missed;
};

// Runs frames until the run's clock reaches `endSeconds` or a quit. The clock is the engine's frame
// count times its frame step, counted in whole frames: a paused game (time scale 0) goes on receiving
// its script and ends on time, and a run of N seconds at 60 frames a second runs exactly 60 N frames.
// Each action is applied just before the first frame that reaches its time; actions whose frame has
// already run are skipped, so that a second call goes on where the first stopped. An action that finds
// no target is warned about by its line and reported. `trace`, when given, hears of every frame.
//
// The log's lines are stamped with the run's clock from then on (see StampLogWithRunClock); the lines
// of the actions applied before a frame carry that frame's time, so that `at 21 click X` logs at 21.
PlayReport PlayScript(engine::Engine& engine, const Script& script, double endSeconds, RunTrace* trace = nullptr);

// Stamps each line of the engine's log with the run's clock (whole frames, unscaled: what scripts count)
// in place of game time, which stands still while the game is paused.
void StampLogWithRunClock(engine::Engine& engine);

// The end-of-run summary: the scene's index and name, "time" (game seconds), "unscaledTime" and "paused"
// (seconds of the run's clock, in all and at time scale 0), "frames", "missedActions" (each script
// action that found no target: its line, time, action and name), what the scene says of the run
// (scenes::DescribeRun) and the stored preferences.
nlohmann::json Summarize(engine::Engine& engine, const PlayReport& report);

// Returns the process exit code (ExitCode).
int Run(const Script& script, const RunOptions& options);

}  // namespace herocity
