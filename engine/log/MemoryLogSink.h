#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogSink.h"

namespace engine {

// Keeps every line it receives, so that tests can check the exact lines the game wrote.
class MemoryLogSink : public LogSink {
public:
    struct Record {
        LogLevel level;
        std::string message;
        double time;
    };

    void Write(const LogEntry& entry) override;

    // Exact comparison of level and whole message.
    bool Contains(LogLevel level, std::string_view message) const;
    int Count(LogLevel level, std::string_view message) const;
    // Lines of one level, whatever their text.
    int Count(LogLevel level) const;
    void Clear();
    const std::vector<Record>& entries() const { return entries_; }

private:
    std::vector<Record> entries_;
};

}  // namespace engine
