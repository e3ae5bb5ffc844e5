#include <gtest/gtest.h>

#include "app/Script.h"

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
at 6 wait
at 7 quit
)";
    ScriptError error;
    auto script = ParseScript(text, "tour.txt", error);
    ASSERT_TRUE(script) << error.Describe();
    ASSERT_EQ(script->actions.size(), 14u);
    EXPECT_EQ(script->actions[0].kind, ScriptAction::Kind::Press);
    EXPECT_EQ(script->actions[0].name, "Fly");
    EXPECT_FLOAT_EQ(script->actions[3].value, -0.5f);
    EXPECT_EQ(script->actions[4].kind, ScriptAction::Kind::KeyDown);
    EXPECT_EQ(script->actions[8].kind, ScriptAction::Kind::PointerDrag);
    EXPECT_FLOAT_EQ(script->actions[8].x, 120);
    EXPECT_EQ(script->actions[13].kind, ScriptAction::Kind::Quit);
    EXPECT_DOUBLE_EQ(script->endTime(), 7);
}

TEST(Script, ALineThatCannotBeReadNamesTheFileTheLineAndWhatWasExpected) {
    struct Case {
        const char* text;
        int line;
        const char* expected;
    };
    const Case cases[] = {
        {"press Fly", 1, "\"at T ACTION\""},
        {"at x press Fly", 1, "\"at T ACTION\""},
        {"at -1 press Fly", 1, "\"at T ACTION\""},
        {"at 1 press", 1, "\"press NAME\""},
        {"at 1 axis Horizontal fast", 1, "\"axis NAME VALUE\""},
        {"at 1 key sideways E", 1, "\"key down KEY\""},
        {"at 1 pointer down 10", 1, "\"pointer down|drag|up X Y\""},
        {"at 1 focus maybe", 1, "\"focus lost\""},
        {"at 1 jump", 1, "an action"},
        {"at 1 quit now", 1, "nothing after \"quit\""},
        {"at 2 tap A\n\nat 1 tap B", 3, "a time of 2 s or later"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptError error;
        EXPECT_FALSE(ParseScript(c.text, "bad.txt", error));
        EXPECT_EQ(error.line, c.line);
        EXPECT_NE(error.expected.find(c.expected), std::string::npos) << error.expected;
        EXPECT_EQ(error.Describe().rfind("bad.txt:" + std::to_string(c.line) + ": expected ", 0), 0u);
    }
}

}  // namespace
