#pragma once

#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/log/LogLevel.h"

namespace engine {

class LogSink;

// The log's state: the console writer, the added sinks and the time source.
// The engine owns one and makes it current; `Log` writes through the current one.
// Sinks are added by reference and not owned: whoever adds a sink removes it before destroying it.
// Main thread only.
class LogSystem {
public:
    LogSystem();
    ~LogSystem();
    LogSystem(const LogSystem&) = delete;
    LogSystem& operator=(const LogSystem&) = delete;

    // The instance `Log` writes to, or null. A system that is destroyed while current clears it.
    static LogSystem* Current();
    void MakeCurrent();

    // Writes one line to the console (when at or above its minimum) and to every sink.
    void Write(LogLevel level, std::string_view message);

    void AddSink(LogSink& sink);
    void RemoveSink(LogSink& sink);

    // Console lines are `[seconds] level message`. The minimum defaults to Info; Off silences the console.
    void SetConsoleLevel(LogLevel minimum) { consoleLevel_ = minimum; }
    LogLevel consoleLevel() const { return consoleLevel_; }
    // stdout by default; null writes no console lines.
    void SetConsoleStream(std::FILE* stream) { consoleStream_ = stream; }

    // Seconds stamped on each line: game time once the engine sets it, or another clock (the app
    // stamps the run's clock, which goes on while the game is paused); 0 until a source is set.
    void SetTimeSource(std::function<double()> seconds) { timeSource_ = std::move(seconds); }

    // The game's own log switch: while off, no line reaches the console or any sink. On by default.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

private:
    void WriteConsole(LogLevel level, std::string_view message, double time);

    std::vector<LogSink*> sinks_;
    std::function<double()> timeSource_;
    std::FILE* consoleStream_;
    LogLevel consoleLevel_ = LogLevel::Info;
    bool enabled_ = true;
};

}  // namespace engine
