/*
 * Feeds script text to the parser, and script files to the loader, and checks the actions that
 * come out or the error that names the place and the reason. A script is a list of timed lines
 * whose times may repeat but not go back, and its end time is that of its last action. The loader
 * adds the checks on the file itself and passes on the parser's errors with the file's path in
 * front.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/Script.h"

using herocity::LoadScript;
using herocity::ParseScript;
using herocity::ScriptAction;
using herocity::ScriptError;

namespace {

TEST(Script, ReadsEveryActionWithCommentsAndBlankLines) {
    const char* text = R"(# a tour
at 0 press Fly
at 0.5 release Fly   # trailing comment

at 1 tap EnterBike
at 1 axis Horizontal -0.5
at 2 key down LeftShift
at 2.5 key up LeftShift
at 3 click PlayButton
at 3 pointer down 100 200
at 3 pointer drag 120 200
at 3 pointer up 120 200
at 4 focus lost
at 5 focus gained
at 5.5 checkpoint "wall run"
at 6 wait
at 6.5 aim Bottle
at 7 quit
)";
    ScriptError error;
    auto script = ParseScript(text, "tour.txt", error);
    ASSERT_TRUE(script) << error.Describe();
    // Comment and blank lines produce no action, while "wait" does, which gives 16 and fixes the
    // indexes used below.
    ASSERT_EQ(script->actions.size(), 16u);
    EXPECT_EQ(script->actions[0].kind, ScriptAction::Kind::Press);
    EXPECT_EQ(script->actions[0].name, "Fly");
    EXPECT_FLOAT_EQ(script->actions[3].value, -0.5f);
    EXPECT_EQ(script->actions[4].kind, ScriptAction::Kind::KeyDown);
    EXPECT_EQ(script->actions[8].kind, ScriptAction::Kind::PointerDrag);
    EXPECT_FLOAT_EQ(script->actions[8].x, 120);
    EXPECT_EQ(script->actions[12].kind, ScriptAction::Kind::Checkpoint);
    EXPECT_EQ(script->actions[12].name, "wall run");
    EXPECT_EQ(script->actions[14].kind, ScriptAction::Kind::Aim);
    EXPECT_EQ(script->actions[14].name, "Bottle");
    EXPECT_EQ(script->actions[15].kind, ScriptAction::Kind::Quit);
    // The end time comes from the last line, "at 7 quit".
    EXPECT_DOUBLE_EQ(script->endTime(), 7);
}

// Quotes keep spaces in a name, and also a # that would otherwise start a comment: "Panel #2
// Button" stays whole, while "# zoom in" after the value is cut off. Quotes around a single word
// change nothing.
TEST(Script, NamesWithSpacesAreWrittenInQuotes) {
    const char* text =
        "at 1 axis \"Mouse X\" 0.5\n"
        "at 1 axis \"Mouse ScrollWheel\" -1 # zoom in\n"
        "at 2 click \"Panel #2 Button\"\n"
        "at 3 tap \"Fly\"\n"
        "at 86400 wait\n";
    ScriptError error;
    auto script = ParseScript(text, "quoted.txt", error);
    ASSERT_TRUE(script) << error.Describe();
    ASSERT_EQ(script->actions.size(), 5u);
    EXPECT_EQ(script->actions[0].name, "Mouse X");
    EXPECT_FLOAT_EQ(script->actions[0].value, 0.5f);
    EXPECT_EQ(script->actions[1].name, "Mouse ScrollWheel");
    EXPECT_EQ(script->actions[2].name, "Panel #2 Button");
    EXPECT_EQ(script->actions[3].name, "Fly");
    // A "wait" is enough to stretch a script, here to the very last moment allowed.
    EXPECT_DOUBLE_EQ(script->endTime(), herocity::kMaxRunSeconds);
}

TEST(Script, ALineThatCannotBeReadNamesTheFileTheLineAndWhatWasExpected) {
    struct Case {
        const char* text;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"press Fly", 1, "\"at T ACTION\""},
        {"at x press Fly", 1, "\"at T ACTION\""},
        {"at -1 press Fly", 1, "\"at T ACTION\""},
        {"at inf wait", 1, "\"at T ACTION\""},
        {"at 1e308 wait", 1, "a time of at most 86400 s (24 h)"},
        {"at 86400.5 wait", 1, "a time of at most 86400 s (24 h)"},
        {"at 1 press", 1, "\"press NAME\""},
        {"at 1 tap \"\"", 1, "\"tap NAME\""},
        {"at 1 axis Horizontal fast", 1, "\"axis NAME VALUE\""},
        {"at 1 axis Horizontal 1e39", 1, "that a float holds"},
        {"at 1 axis Horizontal -1e39", 1, "that a float holds"},
        {"at 1 axis Mouse X 0.5", 1, "\"axis NAME VALUE\""},
        {"at 1 axis \"Mouse X 0.5", 1, "a closing quote"},
        {"at 1 axis \"Mouse X\"0.5", 1, "a space after a closing quote"},
        {"at 1 axis Mouse\"X\" 0.5", 1, "quotes around a whole name only"},
        {"at 1 key sideways E", 1, "\"key down KEY\""},
        {"at 1 key down Spacebar", 1, "a key name such as Space, LeftShift, E or Mouse0, not \"Spacebar\""},
        {"at 1 key up None", 1, "a key name"},
        {"at 1 pointer down 10", 1, "\"pointer down|drag|up X Y\""},
        {"at 1 pointer down 1e39 10", 1, "\"pointer down|drag|up X Y\""},
        {"at 1 focus maybe", 1, "\"focus lost\""},
        {"at 1 checkpoint \"the moon\"", 1, "\"checkpoint NAME\" with the name of a segment"},
        {"at 1 checkpoint wall run", 1, "\"checkpoint NAME\""},
        {"at 1 aim", 1, "\"aim OBJECT\""},
        {"at 1 jump", 1, "an action"},
        {"at 1 quit now", 1, "nothing after \"quit\""},
        {"at 2 tap A\n\nat 1 tap B", 3, "a time of 2 s or later"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptError error;
        EXPECT_FALSE(ParseScript(c.text, "bad.txt", error));
        EXPECT_EQ(error.line, c.line);
        // The table holds only a telling part of each reason, so the rest of the wording may
        // change without touching it.
        EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for the prefix "bad.txt:1: expected ".
        EXPECT_EQ(error.Describe().rfind("bad.txt:" + std::to_string(c.line) + ": expected ", 0), 0u);
    }
}

TEST(Script, AFileThatCannotBeReadIsRefusedWithTheSystemsReason) {
    std::string pattern = (std::filesystem::temp_directory_path() / "herocity-script-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path directory = pattern;
    const std::string good = (directory / "good.txt").string();
    const std::string bad = (directory / "bad.txt").string();
    // The unnamed streams close at the end of their statements, so both files are complete before
    // they are loaded.
    std::ofstream(good) << "at 1 tap Fly\n";
    std::ofstream(bad) << "at 1 tap Fly\nat 2 key down Spacebar\n";

    ScriptError error;
    auto script = LoadScript(good, error);
    ASSERT_TRUE(script) << error.Describe();
    EXPECT_EQ(script->actions.size(), 1u);

    const struct {
        std::string path;
        int line;
        std::string described;
    } cases[] = {
        {(directory / "missing.txt").string(), 0,
         (directory / "missing.txt").string() + ": cannot be read: No such file or directory"},
        {directory.string(), 0, directory.string() + ": is a directory, not a script file"},
        {"/dev/null", 0, "/dev/null: is not a regular file"},
        {bad, 2, bad + ":2: expected a key name"},
    };
    // One error object serves all the cases, so each refused load has to set its own line and
    // reason.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(LoadScript(c.path, error));
        EXPECT_EQ(error.line, c.line);
        // Only the start is compared, as the parser's message goes on after "expected a key name".
        EXPECT_EQ(error.Describe().rfind(c.described, 0), 0u) << error.Describe();
    }
    std::filesystem::remove_all(directory);
}

}  // namespace
