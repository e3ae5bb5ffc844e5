#pragma once

#include <fmt/core.h>

#include <string_view>

#include "engine/log/LogLevel.h"

namespace engine {

// What game code calls: `Log::Warning("No bottle prefabs or spawn points set.")`,
// `Log::Info("Level {} loaded", index)`. Writes through the current `LogSystem`; with none, writes nothing.
// A message without arguments is written exactly as given (braces included).
class Log {
public:
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <typename First, typename... Rest>
    static void Debug(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        WriteFormatted(LogLevel::Debug, format, fmt::make_format_args(first, rest...));
    }
    template <typename First, typename... Rest>
    static void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        WriteFormatted(LogLevel::Info, format, fmt::make_format_args(first, rest...));
    }
    template <typename First, typename... Rest>
    static void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(first, rest...));
    }
    template <typename First, typename... Rest>
    static void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        WriteFormatted(LogLevel::Error, format, fmt::make_format_args(first, rest...));
    }

    static void Write(LogLevel level, std::string_view message);

    // The game's log switch (on by default).
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

private:
    // Formats only when a line would be written.
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace engine
