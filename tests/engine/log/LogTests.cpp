/*
 * Follows log messages from the static Log calls through the current LogSystem to a console stream
 * and to the attached sinks. The fixture points the console at a temporary file, which ReadAll
 * reads back as text, and adds a memory sink, so one message can be checked in both places. The
 * console level filters only the stream, while switching the log off silences both. The last test
 * logs after the current system has been destroyed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/log/LogSystem.h"
#include "engine/log/MemoryLogSink.h"

namespace engine {
namespace {

// Everything written to a console stream, read back from a temporary file.
std::string ReadAll(std::FILE* stream) {
    // Besides going back to the start, this meets the C rule that a stream must be repositioned or
    // flushed between writing and reading.
    std::rewind(stream);
    std::string text;
    char buffer[256];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, stream)) text.append(buffer, n);
    return text;
}

class LogTest : public ::testing::Test {
protected:
    LogTest() : console_(std::tmpfile()) {
        system_.SetConsoleStream(console_);
        system_.AddSink(sink_);
        system_.MakeCurrent();
    }
    ~LogTest() override { std::fclose(console_); }

    std::FILE* console_;
    LogSystem system_;
    MemoryLogSink sink_;
};

TEST_F(LogTest, ConsoleLineHasGameSecondsLevelAndExactMessage) {
    double now = 12.346;
    // The lambda captures now by reference, so changing the variable sets the time of the next
    // message.
    system_.SetTimeSource([&] { return now; });
    Log::Warning("No bottle prefabs or spawn points set.");
    now = 0.0;
    Log::Info("✅ Level {} ready ❌", 3);
    // Without arguments the text is written as it stands, so its braces need no escaping.
    Log::Error("{not a format}");

    // The console rounds the time to two places, 12.346 to 12.35, while the sink entry keeps the
    // full value.
    EXPECT_EQ(ReadAll(console_),
              "[12.35] warning No bottle prefabs or spawn points set.\n"
              "[0.00] info ✅ Level 3 ready ❌\n"
              "[0.00] error {not a format}\n");
    ASSERT_EQ(sink_.entries().size(), 3u);
    EXPECT_DOUBLE_EQ(sink_.entries()[0].time, 12.346);
    EXPECT_TRUE(sink_.Contains(LogLevel::Info, "✅ Level 3 ready ❌"));
    EXPECT_TRUE(sink_.Contains(LogLevel::Error, "{not a format}"));
    EXPECT_FALSE(sink_.Contains(LogLevel::Warning, "{not a format}"));
}

TEST_F(LogTest, ConsoleMinimumFiltersTheConsoleButNotTheSinks) {
    struct Case {
        const char* option;
        const char* expected;
    };
    const Case cases[] = {
        {"debug", "[0.00] debug d\n[0.00] info i\n[0.00] warning w\n[0.00] error e\n"},
        {"info", "[0.00] info i\n[0.00] warning w\n[0.00] error e\n"},
        {"warning", "[0.00] warning w\n[0.00] error e\n"},
        {"error", "[0.00] error e\n"},
        {"off", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // Each case writes to a new file, so the text read back holds only that case's lines.
        std::FILE* console = std::tmpfile();
        system_.SetConsoleStream(console);
        sink_.Clear();
        LogLevel minimum = LogLevel::Info;
        ASSERT_TRUE(ParseLogLevel(c.option, minimum));
        system_.SetConsoleLevel(minimum);

        Log::Debug("d");
        Log::Info("i");
        Log::Warning("w");
        Log::Error("e");

        EXPECT_EQ(ReadAll(console), c.expected);
        EXPECT_EQ(sink_.entries().size(), 4u);
        // The fixture's stream is put back before this one is closed, so the system is not left
        // holding a closed file.
        system_.SetConsoleStream(console_);
        std::fclose(console);
    }
}

TEST(LogLevelTest, ParseKnowsOnlyTheFiveNames) {
    LogLevel level = LogLevel::Error;
    // Matching is case-sensitive and exact, and a refused name leaves the caller's level as it
    // was.
    for (const char* bad : {"", "Info", "warn", "Debug", "errors"}) {
        EXPECT_FALSE(ParseLogLevel(bad, level)) << bad;
        EXPECT_EQ(level, LogLevel::Error);
    }
    for (LogLevel known : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
        ASSERT_TRUE(ParseLogLevel(LogLevelName(known), level));
        EXPECT_EQ(level, known);
    }
}

TEST_F(LogTest, SwitchedOffLogWritesNothingAnywhere) {
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::IsEnabled());
    Log::Error("lost");
    Log::Info("lost {}", 1);
    Log::SetEnabled(true);
    Log::Info("kept");

    EXPECT_EQ(ReadAll(console_), "[0.00] info kept\n");
    // Messages sent while the log is off are dropped, not stored until it is on again.
    ASSERT_EQ(sink_.entries().size(), 1u);
    EXPECT_EQ(sink_.Count(LogLevel::Error), 0);
}

TEST_F(LogTest, SinksAreAddedOnceAndRemovedByReference) {
    MemoryLogSink second;
    system_.AddSink(second);
    // Adding the same sink again has no effect; otherwise "both" would be recorded twice.
    system_.AddSink(second);
    Log::Info("both");
    system_.RemoveSink(second);
    Log::Info("first only");

    EXPECT_EQ(second.Count(LogLevel::Info, "both"), 1);
    EXPECT_EQ(second.entries().size(), 1u);
    EXPECT_EQ(sink_.entries().size(), 2u);
}

TEST(LogWithoutSystemTest, FacadeIsSilentAndDestroyedSystemIsNoLongerCurrent) {
    // Declared outside the block so that it outlives the system that refers to it.
    MemoryLogSink sink;
    {
        LogSystem system;
        system.SetConsoleStream(nullptr);
        system.AddSink(sink);
        system.MakeCurrent();
        ASSERT_EQ(LogSystem::Current(), &system);
    }
    EXPECT_EQ(LogSystem::Current(), nullptr);
    Log::Warning("nobody listens");
    Log::Error("nobody listens {}", 2);
    Log::SetEnabled(false);
    EXPECT_FALSE(Log::IsEnabled());
    EXPECT_TRUE(sink.entries().empty());
}

}  // namespace
}  // namespace engine
