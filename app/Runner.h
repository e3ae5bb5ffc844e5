#pragma once
// Runs the game headless at its fixed frame, from the splash, driven by a script.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Script.h"
#include "engine/log/LogLevel.h"

namespace herocity {

struct RunOptions {
    std::optional<double> seconds;  // default: until the script's last action, plus one second
    std::filesystem::path dataDirectory;
    std::uint32_t seed = 1;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    std::optional<std::filesystem::path> summaryFile;
};

// Returns the process exit code.
int Run(const Script& script, const RunOptions& options);

}  // namespace herocity
