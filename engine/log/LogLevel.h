#pragma once

#include <string_view>

namespace engine {

// Severity of a log line. `Off` is only a threshold: a minimum of `Off` lets nothing through.
enum class LogLevel { Info, Warning, Error, Off };

// "info", "warning", "error", "off".
std::string_view LogLevelName(LogLevel level);

// Reads a level by its name (as given to `--log`); returns false and leaves `level` alone on an unknown name.
bool ParseLogLevel(std::string_view name, LogLevel& level);

}  // namespace engine
