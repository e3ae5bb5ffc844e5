/*
 * Runs argument lists through the command line parser and checks both what a good line fills in
 * and the exact message a bad one gives. A good line leaves its values in the options and the
 * script path, and its remarks in a list of warnings, which do not make the parse fail.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

using herocity::CommandLine;
using herocity::ParseCommandLine;

namespace {

// The arguments start at the first option, with no program name before them. The fixed data
// directory stands in as the default, so a test can tell a kept default from a given one.
bool Parse(std::vector<const char*> args, CommandLine& command, std::string& error) {
    return ParseCommandLine(args, "/default/data", command, error);
}

TEST(CommandLine, TakesEachOptionAndKeepsTheDefaultsOfTheOthers) {
    CommandLine command;
    std::string error;
    ASSERT_TRUE(Parse({}, command, error)) << error;
    EXPECT_FALSE(command.options.seconds);
    EXPECT_EQ(command.options.dataDirectory, "/default/data");
    EXPECT_FALSE(command.options.traceFile);
    EXPECT_EQ(command.options.traceEvery, 10);
    EXPECT_TRUE(command.warnings.empty());

    // 86400 is the highest run length taken; 86400.5 is refused further down.
    ASSERT_TRUE(Parse({"--seconds", "86400", "--script", "run.txt", "--seed", "7", "--log", "off", "--summary",
                       "s.json", "--trace", "t.jsonl", "--trace-every", "1", "--data-dir", "here"},
                      command, error))
        << error;
    EXPECT_EQ(command.options.seconds, 86400.0);
    EXPECT_EQ(command.scriptPath, "run.txt");
    EXPECT_EQ(command.options.seed, 7u);
    EXPECT_EQ(command.options.logLevel, engine::LogLevel::Off);
    EXPECT_EQ(command.options.summaryFile, "s.json");
    EXPECT_EQ(command.options.traceFile, "t.jsonl");
    EXPECT_EQ(command.options.traceEvery, 1);
    EXPECT_EQ(command.options.dataDirectory, "here");
    EXPECT_TRUE(command.warnings.empty());
}

TEST(CommandLine, AnEmptyDataDirectoryStoresNothingAndSaysSo) {
    CommandLine command;
    std::string error;
    // An empty string counts as a given value, unlike an option at the end of the line with
    // nothing after it, which is refused as missing.
    ASSERT_TRUE(Parse({"--data-dir", ""}, command, error)) << error;
    EXPECT_TRUE(command.options.dataDirectory.empty());
    ASSERT_EQ(command.warnings.size(), 1u);
    EXPECT_NE(command.warnings[0].find("nothing will be stored"), std::string::npos) << command.warnings[0];
}

// The number cases sit at the edges: 0 is excluded, "10s" has a valid start but trailing text, and
// a seed of -1 must not wrap round to 4294967295. A trace interval of 5 is fine in itself and
// fails only for want of a trace file.
TEST(CommandLine, RefusesValuesItCannotTake) {
    const struct {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"--seconds", "0"}, "--seconds needs a number above 0 and at most 86400 (24 h)"},
        {{"--seconds", "86400.5"}, "--seconds needs a number above 0 and at most 86400 (24 h)"},
        {{"--seconds", "1e308"}, "--seconds needs a number above 0 and at most 86400 (24 h)"},
        {{"--seconds", "inf"}, "--seconds needs a number above 0 and at most 86400 (24 h)"},
        {{"--seconds", "nan"}, "--seconds needs a number above 0 and at most 86400 (24 h)"},
        {{"--seconds", "10s"}, "--seconds needs a number above 0 and at most 86400 (24 h)"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--log", "loud"}, "--log needs debug, info, warning, error or off"},
        {{"--trace", "t", "--trace-every", "0"}, "--trace-every needs a whole number of frames, 1 or more"},
        {{"--trace-every", "5"}, "--trace-every needs --trace FILE"},
        {{"--script"}, "missing value after --script"},
        {{"--fast", "yes"}, "unknown option --fast"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        CommandLine command;
        std::string error;
        EXPECT_FALSE(Parse(c.args, command, error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
