/*
 * Stores the log lines it receives and answers queries by scanning all of them.
 */
#include "engine/log/MemoryLogSink.h"

#include <algorithm>

namespace engine {

void MemoryLogSink::Write(const LogEntry& entry) {
    // The entry's message is valid only during the call, so its text is copied into a string the
    // record owns.
    entries_.push_back(Record{entry.level, std::string(entry.message), entry.time});
}

bool MemoryLogSink::Contains(LogLevel level, std::string_view message) const { return Count(level, message) > 0; }

int MemoryLogSink::Count(LogLevel level, std::string_view message) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Record& record) {
        return record.level == level && record.message == message;
    }));
}

int MemoryLogSink::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Record& record) { return record.level == level; }));
}

// References to single records taken through `entries()` dangle after this.
void MemoryLogSink::Clear() { entries_.clear(); }

}  // namespace engine
