/*
 * Checks the mapping between key codes and their names in both directions. Names match in any case
 * but must otherwise be exact, and the caller's key is written only when a name is found. Mouse
 * button numbers map to key codes too, with None for numbers out of range.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"

namespace engine {
namespace {

TEST(KeyCodeTest, EveryKeyIsFoundByItsNameInAnyCase) {
    for (std::size_t i = 0; i < kKeyCodeCount; ++i) {
        // The index is cast straight to a key code, so a gap in the codes or a name shared by two
        // keys would fail here.
        const auto key = static_cast<KeyCode>(i);
        const std::string name(KeyCodeName(key));
        std::string lower = name;
        // std::tolower takes only unsigned char values and EOF, so a char that may be negative is
        // converted first.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        KeyCode found = KeyCode::None;
        ASSERT_TRUE(KeyCodeFromName(name, found)) << name;
        EXPECT_EQ(found, key) << name;
        ASSERT_TRUE(KeyCodeFromName(lower, found)) << lower;
        EXPECT_EQ(found, key) << lower;
    }
}

TEST(KeyCodeTest, NamesTheGameUsesMapToTheirKeys) {
    const std::pair<const char*, KeyCode> cases[] = {
        {"Space", KeyCode::Space},
        {"LeftShift", KeyCode::LeftShift},
        {"LeftControl", KeyCode::LeftControl},
        {"E", KeyCode::E},
        {"J", KeyCode::J},
        {"Mouse0", KeyCode::Mouse0},
        {"Mouse2", KeyCode::Mouse2},
        {"Tab", KeyCode::Tab},
        {"CapsLock", KeyCode::CapsLock},
        {"Alpha1", KeyCode::Alpha1},
        {"F12", KeyCode::F12},
        {"UpArrow", KeyCode::UpArrow},
    };
    for (const auto& [name, key] : cases) {
        KeyCode found = KeyCode::None;
        EXPECT_TRUE(KeyCodeFromName(name, found) && found == key) << name;
    }
}

TEST(KeyCodeTest, UnknownNamesAreRefusedAndLeaveTheKeyAlone) {
    for (const char* name : {"", "Fly", "Left Shift", "Mouse7", "Alpha", "F13", "Spacebar", "Spac"}) {
        // Q is none of the names tried, so a write on a failed lookup would show.
        KeyCode found = KeyCode::Q;
        EXPECT_FALSE(KeyCodeFromName(name, found)) << name;
        EXPECT_EQ(found, KeyCode::Q) << name;
    }
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(250)), "None");
}

TEST(KeyCodeTest, MouseButtonsMapZeroToSixOnly) {
    EXPECT_EQ(MouseButtonKey(0), KeyCode::Mouse0);
    EXPECT_EQ(MouseButtonKey(6), KeyCode::Mouse6);
    EXPECT_EQ(MouseButtonKey(7), KeyCode::None);
    EXPECT_EQ(MouseButtonKey(-1), KeyCode::None);
}

}  // namespace
}  // namespace engine
