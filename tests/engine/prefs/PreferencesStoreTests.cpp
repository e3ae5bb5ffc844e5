/*
 * Checks that a preferences store keeps one typed value per string key, writes the values to a
 * JSON file and reads them back. Apart from the facade test, the tests open a store on the
 * fixture's fresh directory, change it through the setters, then judge the result through the
 * getters, the file itself or the log captured in sink_. Changes gather in memory until Save or
 * WriteIfChanged puts them in the file, and a second store opened on the same directory shows what
 * was really written. The last test goes through the static Preferences functions, which depend on
 * a store having been made current.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "PreferencesTestSupport.h"
#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

using StoreTest = PreferencesTest;

TEST_F(StoreTest, ValuesRoundTripThroughTheFile) {
    {
        // This store is gone before the next one opens the same directory, so what the second one
        // returns has come from the file.
        PreferencesStore store;
        store.Open(directory_);
        store.SetInt("CharacterCounter", 2);
        store.SetInt("ThunderClapCounter", -3);
        // The two int limits catch a detour through float, which would turn 2147483647 into
        // 2147483648.
        store.SetInt("3SkinCounter", std::numeric_limits<int>::min());
        store.SetInt("AbilityPrice12", std::numeric_limits<int>::max());
        // The floats are later compared exactly, so the written text must carry enough digits to
        // give back the same float, from the smallest denormal to nearly the largest magnitude.
        store.SetFloat("Volume", 0.1f);
        store.SetFloat("Big", -3.4e38f);
        store.SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
        store.SetString("Name", "✅ \"quoted\" {braces} \\ ❌");
        store.SetString("Target Shark", "");
        ASSERT_TRUE(store.Save());
    }
    PreferencesStore store;
    store.Open(directory_);
    EXPECT_EQ(store.GetInt("CharacterCounter"), 2);
    EXPECT_EQ(store.GetInt("ThunderClapCounter"), -3);
    EXPECT_EQ(store.GetInt("3SkinCounter"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("AbilityPrice12"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetFloat("Volume"), 0.1f);
    EXPECT_EQ(store.GetFloat("Big"), -3.4e38f);
    EXPECT_EQ(store.GetFloat("Tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.GetString("Name"), "✅ \"quoted\" {braces} \\ ❌");
    EXPECT_TRUE(store.HasKey("Target Shark"));
    EXPECT_EQ(store.GetString("Target Shark", "x"), "");
    // Loading does not count as a change, so a freshly opened store has nothing to write.
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_TRUE(sink_.entries().empty());

    // Pins the layout of the file: values are grouped by type under "ints", "floats" and
    // "strings".
    const auto file = nlohmann::json::parse(ReadText(File()));
    EXPECT_EQ(file["ints"]["CharacterCounter"], 2);
    EXPECT_EQ(file["strings"]["Target Shark"], "");
    EXPECT_TRUE(file["floats"].contains("Volume"));
}

TEST_F(StoreTest, AbsentKeysAndOtherTypesReadAsTheDefault) {
    PreferencesStore store;
    EXPECT_EQ(store.GetInt("TargetFishes", 5), 5);
    EXPECT_EQ(store.GetInt("TargetFishes"), 0);
    EXPECT_EQ(store.GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("Name", "none"), "none");

    // One value per key: setting another type replaces it.
    store.SetInt("Key", 7);
    store.SetString("Key", "seven");
    // A getter does not convert: the key now holds a string, so the numeric getters return the
    // caller's default.
    EXPECT_EQ(store.GetInt("Key", -1), -1);
    EXPECT_EQ(store.GetFloat("Key", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("Key"), "seven");

    store.Open(directory_);  // opening loads the (absent) file in place of what was in memory
    EXPECT_FALSE(store.HasKey("Key"));
    store.SetString("Key", "seven");
    store.SetFloat("Key", 7.5f);
    ASSERT_TRUE(store.Save());
    // The replaced string must also vanish from its group in the file, or the key would be stored
    // under two types. 7.5 has an exact binary form, so it can be compared without a tolerance.
    const auto file = nlohmann::json::parse(ReadText(File()));
    EXPECT_TRUE(file["strings"].empty());
    EXPECT_EQ(file["floats"]["Key"], 7.5);
}

TEST_F(StoreTest, WritesOnlyWhenSomethingChanged) {
    PreferencesStore store;
    store.Open(directory_);
    store.SetInt("CurrentLevelIndex", 4);
    ASSERT_TRUE(store.WriteIfChanged());
    ASSERT_TRUE(std::filesystem::exists(File()));

    // With the file gone, a write would be seen as a new file.
    std::filesystem::remove(File());
    store.SetInt("CurrentLevelIndex", 4);  // same value
    store.DeleteKey("Absent");
    EXPECT_FALSE(store.hasUnsavedChanges());
    // Having nothing to write counts as success: the call returns true and creates no file.
    EXPECT_TRUE(store.WriteIfChanged());
    EXPECT_FALSE(std::filesystem::exists(File()));

    // The rows run in order on one store and build on each other: "other type" and "delete" act on
    // the "Volume" that "new key" added, and "delete all" still finds "CurrentLevelIndex".
    // Reordering them can turn a row into no change at all.
    const struct {
        const char* name;
        void (*change)(PreferencesStore&);
    } changes[] = {
        {"new value", [](PreferencesStore& s) { s.SetInt("CurrentLevelIndex", 5); }},
        {"new key", [](PreferencesStore& s) { s.SetFloat("Volume", 1.0f); }},
        {"other type", [](PreferencesStore& s) { s.SetString("Volume", "loud"); }},
        {"delete", [](PreferencesStore& s) { s.DeleteKey("Volume"); }},
        {"delete all", [](PreferencesStore& s) { s.DeleteAll(); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        c.change(store);
        EXPECT_TRUE(store.hasUnsavedChanges());
        ASSERT_TRUE(store.WriteIfChanged());
        EXPECT_TRUE(std::filesystem::exists(File()));
        std::filesystem::remove(File());
    }
    store.DeleteAll();  // already empty
    EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST_F(StoreTest, MissingDirectoryIsCreated) {
    // Neither level exists yet, so Open has to create the parent as well, before anything is
    // saved.
    const auto nested = directory_ / "a" / "b";
    PreferencesStore store;
    store.Open(nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    store.SetInt("StartGame", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.filePath(), nested / "preferences.json");
    EXPECT_TRUE(std::filesystem::exists(store.filePath()));
}

TEST_F(StoreTest, ValuesTheFileCannotHoldAreRefusedOrReplaced) {
    PreferencesStore store;
    store.Open(directory_);
    store.SetFloat("Speed", 2.0f);
    // JSON has no number for NaN or infinity. A refused value leaves the key as it was: "Speed"
    // keeps 2.0 and "Other" is never created, with one warning for each refusal.
    store.SetFloat("Speed", std::nanf(""));
    store.SetFloat("Other", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("Speed"), 2.0f);
    EXPECT_FALSE(store.HasKey("Other"));
    EXPECT_EQ(sink_.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(sink_.Contains(LogLevel::Warning, "Preferences: refused a value that is not finite for \"Other\"."));

    // Bytes that are not UTF-8 must not stop the write.
    store.SetString("Name", "caf\xff");
    ASSERT_TRUE(store.Save());
    PreferencesStore reread;
    reread.Open(directory_);
    EXPECT_EQ(reread.GetFloat("Speed"), 2.0f);
    // The byte 0xFF cannot occur in UTF-8, so it comes back as U+FFFD, the three bytes EF BF BD.
    // The warning count stays at 2, so this replacement is silent.
    EXPECT_EQ(reread.GetString("Name"), "caf\xEF\xBF\xBD");
    EXPECT_EQ(sink_.Count(LogLevel::Warning), 2);
}

TEST_F(StoreTest, FacadeUsesTheCurrentStoreAndIsHarmlessWithout) {
    {
        PreferencesStore store;
        store.MakeCurrent();
        Preferences::SetInt("CharacterCounter", 3);
        Preferences::SetFloat("Volume", 0.5f);
        Preferences::SetString("Name", "hero");
        EXPECT_EQ(Preferences::GetInt("CharacterCounter"), 3);
        EXPECT_EQ(Preferences::GetFloat("Volume"), 0.5f);
        EXPECT_EQ(Preferences::GetString("Name"), "hero");
        Preferences::DeleteKey("Name");
        EXPECT_FALSE(Preferences::HasKey("Name"));
        Preferences::DeleteAll();
        EXPECT_FALSE(store.HasKey("CharacterCounter"));
    }
    // Destroying the current store also clears the current pointer, so the facade is not left with
    // a dead object.
    ASSERT_EQ(PreferencesStore::Current(), nullptr);
    Preferences::SetInt("CharacterCounter", 3);
    Preferences::Save();
    // With no current store the write of 3 was dropped, so the read gives the default 9.
    EXPECT_EQ(Preferences::GetInt("CharacterCounter", 9), 9);
    EXPECT_EQ(Preferences::GetString("Name", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("CharacterCounter"));
}

}  // namespace
}  // namespace engine
