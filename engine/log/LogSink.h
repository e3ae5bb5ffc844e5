#pragma once

#include <string_view>

#include "engine/log/LogLevel.h"

namespace engine {

// One line as it reaches a sink. The message is only valid during the call.
struct LogEntry {
    LogLevel level;
    std::string_view message;
    double time;  // seconds of the log's clock when the line was written (LogSystem::SetTimeSource)
};

// Receives every line the log writes while it is added to the `LogSystem`.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

}  // namespace engine
