/*
 * Hands log calls to the current `LogSystem` and drops them when there is none.
 */
#include "engine/log/Log.h"

#include <string>

#include "engine/log/LogSystem.h"

namespace engine {

void Log::Write(LogLevel level, std::string_view message) {
    if (LogSystem* system = LogSystem::Current()) system->Write(level, message);
}

void Log::SetEnabled(bool enabled) {
    if (LogSystem* system = LogSystem::Current()) system->SetEnabled(enabled);
}

bool Log::IsEnabled() {
    const LogSystem* system = LogSystem::Current();
    return system != nullptr && system->enabled();
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    LogSystem* system = LogSystem::Current();
    // Tested before formatting, so a switched-off log builds no string. A line below the console
    // minimum is still formatted, because the sinks receive it.
    if (system == nullptr || !system->enabled()) return;
    const std::string message = fmt::vformat(format, args);
    system->Write(level, message);
}

}  // namespace engine
