#pragma once

#include <string_view>

namespace engine {

// Severity of a log line. `Debug` is for a component's own tracing of its steps, below what the console
// shows by default. `Off` is only a threshold: a minimum of `Off` lets nothing through.
enum class LogLevel { Debug, Info, Warning, Error, Off };

// "debug", "info", "warning", "error", "off".
std::string_view LogLevelName(LogLevel level);

// Reads a level by its name (as given to `--log`); returns false and leaves `level` alone on an unknown name.
bool ParseLogLevel(std::string_view name, LogLevel& level);

}  // namespace engine
