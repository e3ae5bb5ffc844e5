/*
 * Maps log levels to their lower-case names and back through one table.
 */
#include "engine/log/LogLevel.h"

#include <array>

namespace engine {

namespace {

// Indexed by the enum's value, so it must keep the order of `LogLevel`: Warning is 2, the third
// name.
constexpr std::array<std::string_view, 5> kLevelNames{"debug", "info", "warning", "error", "off"};

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    const auto index = static_cast<std::size_t>(level);
    return index < kLevelNames.size() ? kLevelNames[index] : std::string_view{"unknown"};
}

bool ParseLogLevel(std::string_view name, LogLevel& level) {
    for (std::size_t i = 0; i < kLevelNames.size(); ++i) {
        // Case matters here: "Info" is not found.
        if (kLevelNames[i] == name) {
            level = static_cast<LogLevel>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
