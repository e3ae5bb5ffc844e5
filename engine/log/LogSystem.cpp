/*
 * Sends each line to the console and then to the sinks in the order they were added, all with the
 * same timestamp. The enabled switch stops both, while the console minimum filters the console
 * alone, so sinks also get Debug lines.
 */
#include "engine/log/LogSystem.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/log/LogSink.h"

namespace engine {

namespace {

LogSystem* currentSystem = nullptr;

}  // namespace

LogSystem::LogSystem() : consoleStream_(stdout) {}

LogSystem::~LogSystem() {
    // Another system may have become current since; that one stays.
    if (currentSystem == this) currentSystem = nullptr;
}

LogSystem* LogSystem::Current() { return currentSystem; }

void LogSystem::MakeCurrent() { currentSystem = this; }

void LogSystem::Write(LogLevel level, std::string_view message) {
    if (!enabled_ || level == LogLevel::Off) return;
    const double time = timeSource_ ? timeSource_() : 0.0;
    WriteConsole(level, message, time);
    const LogEntry entry{level, message, time};
    for (LogSink* sink : sinks_) sink->Write(entry);
}

void LogSystem::AddSink(LogSink& sink) {
    // A sink added twice is kept once, so it gets each line once.
    if (std::find(sinks_.begin(), sinks_.end(), &sink) == sinks_.end()) sinks_.push_back(&sink);
}

void LogSystem::RemoveSink(LogSink& sink) { std::erase(sinks_, &sink); }

void LogSystem::WriteConsole(LogLevel level, std::string_view message, double time) {
    if (consoleStream_ == nullptr || level < consoleLevel_) return;
    fmt::print(consoleStream_, "[{:.2f}] {} {}\n", time, LogLevelName(level), message);
    std::fflush(consoleStream_);  // keep the last lines before a crash
}

}  // namespace engine
