#pragma once
// Runs the game headless at its fixed frame, from the splash, driven by a script.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Script.h"
#include "engine/log/LogLevel.h"

namespace engine {
class Engine;
}

namespace herocity {

struct RunOptions {
    std::optional<double> seconds;  // default: until the script's last action, plus one second
    std::filesystem::path dataDirectory;
    std::uint32_t seed = 1;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    std::optional<std::filesystem::path> summaryFile;
};

// Applies each action just before the first frame that reaches its time, and runs frames until
// endTime (game seconds) or a quit. Actions already behind the game's clock are skipped.
void PlayScript(engine::Engine& engine, const Script& script, double endTime);

// Returns the process exit code.
int Run(const Script& script, const RunOptions& options);

}  // namespace herocity
