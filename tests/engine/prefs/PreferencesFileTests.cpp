#include <gtest/gtest.h>

#include "PreferencesTestSupport.h"

namespace engine {
namespace {

using FileTest = PreferencesTest;

TEST_F(FileTest, DamagedFileIsMovedAsideWithAWarningAndPlayStartsFromDefaults) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{\"ints\": {\"a\": 1", "cannot be parsed"},
        {"", "cannot be parsed"},
        {"\x89PNG\r\n\x1a\n", "cannot be parsed"},
        {"[1, 2]", "is not a JSON object"},
        {"{\"ints\": []}", "has a \"ints\" section that is not an object"},
        {"{\"ints\": {\"a\": \"1\"}}", "has a value of the wrong type for \"a\" in \"ints\""},
        {"{\"ints\": {\"a\": 1.5}}", "has a value of the wrong type for \"a\" in \"ints\""},
        {"{\"ints\": {\"a\": 3000000000}}", "has a value of the wrong type for \"a\" in \"ints\""},
        {"{\"ints\": {\"a\": -3000000000}}", "has a value of the wrong type for \"a\" in \"ints\""},
        {"{\"floats\": {\"b\": null}}", "has a value of the wrong type for \"b\" in \"floats\""},
        {"{\"floats\": {\"b\": 1e300}}", "has a value of the wrong type for \"b\" in \"floats\""},
        {"{\"strings\": {\"c\": 1}}", "has a value of the wrong type for \"c\" in \"strings\""},
        {"{\"ints\": {\"k\": 1}, \"strings\": {\"k\": \"1\"}}", "has \"k\" in more than one section"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        sink_.Clear();
        WriteText(File(), c.text);

        PreferencesStore store;
        store.Open(directory_);

        EXPECT_FALSE(store.HasKey("a") || store.HasKey("b") || store.HasKey("c") || store.HasKey("k"));
        EXPECT_FALSE(std::filesystem::exists(File()));
        const auto aside = directory_ / "preferences.json.bad";
        EXPECT_EQ(ReadText(aside), c.text);
        ASSERT_EQ(sink_.entries().size(), 1u);
        EXPECT_TRUE(sink_.Contains(LogLevel::Warning, "Preferences: " + File().string() + " " + c.reason +
                                                          "; moved it to " + aside.string() +
                                                          " and starting from defaults."))
            << sink_.entries()[0].message;

        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(ReadText(aside), c.text);
    }
}

TEST_F(FileTest, AnOlderDamagedFileIsNotOverwritten) {
    for (const char* text : {"first", "second", "third"}) {
        WriteText(File(), text);
        PreferencesStore store;
        store.Open(directory_);
    }
    EXPECT_EQ(ReadText(directory_ / "preferences.json.bad"), "first");
    EXPECT_EQ(ReadText(directory_ / "preferences.json.bad.1"), "second");
    EXPECT_EQ(ReadText(directory_ / "preferences.json.bad.2"), "third");
}

TEST_F(FileTest, MissingSectionsAreEmptyAndIntsMayBeReadAsFloats) {
    WriteText(File(), "{\"floats\": {\"Volume\": 1}, \"other\": true}");
    PreferencesStore store;
    store.Open(directory_);
    EXPECT_EQ(store.GetFloat("Volume"), 1.0f);
    EXPECT_TRUE(sink_.entries().empty());
}

// A crash after the temporary file was written, before the rename, leaves the temporary file behind.
TEST_F(FileTest, LeftoverTemporaryFileNeverReplacesTheStoredOne) {
    {
        PreferencesStore store;
        store.Open(directory_);
        store.SetInt("CurrentLevelIndex", 7);
        ASSERT_TRUE(store.Save());
    }
    const auto temporary = directory_ / "preferences.json.tmp";
    WriteText(temporary, "{\"ints\": {\"CurrentLevelIndex\": 8");

    PreferencesStore store;
    store.Open(directory_);
    EXPECT_EQ(store.GetInt("CurrentLevelIndex"), 7);
    EXPECT_TRUE(sink_.entries().empty());

    store.SetInt("CurrentLevelIndex", 9);
    ASSERT_TRUE(store.WriteIfChanged());
    EXPECT_FALSE(std::filesystem::exists(temporary));
    PreferencesStore reread;
    reread.Open(directory_);
    EXPECT_EQ(reread.GetInt("CurrentLevelIndex"), 9);
}

TEST_F(FileTest, FailedWriteKeepsTheOldFileAndTheChangesForTheNextTry) {
    PreferencesStore store;
    store.Open(directory_);
    store.SetInt("CurrentLevelIndexDuck", 1);
    ASSERT_TRUE(store.Save());
    const std::string stored = ReadText(File());

    // A directory where the temporary file should go makes the write fail.
    const auto temporary = directory_ / "preferences.json.tmp";
    std::filesystem::create_directory(temporary);
    store.SetInt("CurrentLevelIndexDuck", 2);
    EXPECT_FALSE(store.WriteIfChanged());
    EXPECT_EQ(ReadText(File()), stored);
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_EQ(store.GetInt("CurrentLevelIndexDuck"), 2);
    ASSERT_EQ(sink_.Count(LogLevel::Error), 1);
    EXPECT_NE(sink_.entries()[0].message.find("preferences.json.tmp"), std::string::npos);
    EXPECT_FALSE(store.WriteIfChanged());
    EXPECT_EQ(sink_.Count(LogLevel::Error), 1);  // the tries of the later frames say nothing new

    std::filesystem::remove(temporary);
    EXPECT_TRUE(store.WriteIfChanged());
    EXPECT_FALSE(store.hasUnsavedChanges());
    PreferencesStore reread;
    reread.Open(directory_);
    EXPECT_EQ(reread.GetInt("CurrentLevelIndexDuck"), 2);
}

TEST_F(FileTest, FailedRenameRemovesTheTemporaryFile) {
    // A non-empty directory in the file's place cannot be replaced by a rename.
    std::filesystem::create_directories(File() / "blocker");
    PreferencesStore store;
    store.SetInt("x", 1);
    store.Open(directory_);  // the unreadable "file" is moved aside
    ASSERT_EQ(sink_.Count(LogLevel::Warning), 1);
    std::filesystem::create_directories(File() / "blocker");

    store.SetInt("x", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(std::filesystem::exists(directory_ / "preferences.json.tmp"));
    EXPECT_EQ(sink_.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
