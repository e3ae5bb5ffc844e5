#pragma once
// Runs the game headless at its fixed frame, from the splash, driven by a script.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "app/Script.h"
#include "engine/log/LogLevel.h"

namespace engine {
class Engine;
}

namespace herocity {

class RunTrace;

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

// What one call of PlayScript ran.
struct PlayReport {
    std::int64_t frames = 0;
    std::int64_t pausedFrames = 0;  // frames run at time scale 0
};

// Runs frames until the run's clock reaches `endSeconds` or a quit. The clock is the engine's frame
// count times its frame step, counted in whole frames: a paused game (time scale 0) goes on receiving
// its script and ends on time, and a run of N seconds at 60 frames a second runs exactly 60 N frames.
// Each action is applied just before the first frame that reaches its time; actions whose frame has
// already run are skipped, so that a second call goes on where the first stopped. `trace`, when given,
// hears of every frame.
PlayReport PlayScript(engine::Engine& engine, const Script& script, double endSeconds, RunTrace* trace = nullptr);

// The end-of-run summary: the scene's index and name, "time" (game seconds), "unscaledTime" and "paused"
// (seconds of the run's clock, in all and at time scale 0), "frames", what the scene says of the run
// (scenes::DescribeRun) and the stored preferences.
nlohmann::json Summarize(engine::Engine& engine, const PlayReport& report);

// Returns the process exit code.
int Run(const Script& script, const RunOptions& options);

}  // namespace herocity
