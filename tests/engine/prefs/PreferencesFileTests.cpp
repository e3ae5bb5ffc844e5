/*
 * Opens preference stores on directories holding damaged, leftover, oversized or linked files, and
 * checks what is loaded, logged and left on disk. A store reads its file in Open and writes it
 * back in Save or WriteIfChanged, by way of a temporary file renamed into place. A damaged file is
 * moved aside under a .bad name and the store starts empty. The fixture's directory and log sink
 * are shared by the stores of one test, so a test that counts entries must know what came before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "PreferencesTestSupport.h"

namespace engine {
namespace {

using FileTest = PreferencesTest;

// The number cases lie just past what the types can hold or mean: 3000000000 is over the int limit
// of 2147483647, 1e300 is over the largest float, and 1.5 is no int. The last case has sections
// that are fine one by one but share a key.
TEST_F(FileTest, DamagedFileIsMovedAsideWithAWarningAndPlayStartsFromDefaults) {
    using namespace std::string_view_literals;
    const struct {
        // A view with its length, since two texts hold a NUL byte. The part of the first text
        // before its NUL is valid JSON by itself, so a reader that stopped there would wrongly
        // load "a".
        std::string_view text;
        const char* reason;
    } cases[] = {
        {"{\"ints\": {\"a\": 1}}\0{\"ints\": {\"k\": 2}}"sv, "holds a NUL byte"},
        {"{\"strings\": {\"c\": \"x\0y\"}}"sv, "holds a NUL byte"},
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
        // A .bad file left from the previous case would push this one to the name .bad.1, and an
        // old log entry would spoil the count of one.
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        sink_.Clear();
        WriteText(File(), std::string(c.text));

        PreferencesStore store;
        store.Open(directory_);

        // One bad value rejects the whole file; nothing is kept from its good parts.
        EXPECT_FALSE(store.HasKey("a") || store.HasKey("b") || store.HasKey("c") || store.HasKey("k"));
        EXPECT_FALSE(std::filesystem::exists(File()));
        const auto aside = directory_ / "preferences.json.bad";
        EXPECT_EQ(ReadText(aside), c.text);
        ASSERT_EQ(sink_.entries().size(), 1u);
        EXPECT_TRUE(sink_.Contains(LogLevel::Warning, "Preferences: " + File().string() + " " + c.reason +
                                                          "; moved it to " + aside.string() +
                                                          " and starting from defaults."))
            << sink_.entries()[0].message;

        // Saving afterwards writes a new file at the usual path and leaves the one set aside as it
        // was.
        store.SetInt("a", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(ReadText(aside), c.text);
    }
}

// None of the three texts is JSON, so each Open moves its file aside. The first takes the plain
// .bad name, and later ones count up from .1 to the first free name.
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

// The unknown "other" section is passed over without a warning, even though it is not an object.
TEST_F(FileTest, MissingSectionsAreEmptyAndIntsMayBeReadAsFloats) {
    WriteText(File(), "{\"floats\": {\"Volume\": 1}, \"other\": true}");
    PreferencesStore store;
    store.Open(directory_);
    EXPECT_EQ(store.GetFloat("Volume"), 1.0f);
    EXPECT_TRUE(sink_.entries().empty());
}

// A kill after the temporary file was made, before the rename, leaves it behind: the next start removes
// it, and it never replaces the stored file. Files of other names, and links, are not the game's own.
TEST_F(FileTest, LeftoverTemporaryFilesAreRemovedAtStartAndNeverReplaceTheStoredOne) {
    {
        // Closed before the leftovers are planted, so the 7 read later can only come from the
        // disk.
        PreferencesStore store;
        store.Open(directory_);
        store.SetInt("CurrentLevelIndex", 7);
        ASSERT_TRUE(store.Save());
    }
    // A temporary name ends in exactly 16 hexadecimal digits; only such regular files are removed.
    const std::vector<std::string> leftovers = {"preferences.json.tmp-0123456789abcdef",
                                                "preferences.json.tmp-ffffffffffffffff"};
    for (const std::string& name : leftovers) WriteText(directory_ / name, "{\"ints\": {\"CurrentLevelIndex\": 8");
    // Near misses that must stay: another base name, 4 digits, 17 digits, and letters that are not
    // hexadecimal.
    const std::vector<std::string> others = {"other.json.tmp-0123456789abcdef", "preferences.json.tmp-0123",
                                             "preferences.json.tmp-0123456789abcdef0", "preferences.json.tmp-mine"};
    for (const std::string& name : others) WriteText(directory_ / name, "not the game's");
    // The name matches here and for the link below, but neither is a regular file, so both must
    // survive the start.
    std::filesystem::create_directory(directory_ / "preferences.json.tmp-1111111111111111");
    const auto victim = directory_ / "victim.txt";
    WriteText(victim, "keep me");
    std::filesystem::create_symlink(victim, directory_ / "preferences.json.tmp-2222222222222222");

    PreferencesStore store;
    store.Open(directory_);
    EXPECT_EQ(store.GetInt("CurrentLevelIndex"), 7);
    EXPECT_TRUE(sink_.entries().empty());
    std::vector<std::string> expected = others;
    expected.insert(expected.end(), {"preferences.json", "preferences.json.tmp-1111111111111111",
                                     "preferences.json.tmp-2222222222222222", "victim.txt"});
    // The expected names are gathered in two groups, so they are sorted before the comparison with
    // the directory's listing.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(ReadText(victim), "keep me");
}

TEST_F(FileTest, FailedWriteKeepsTheOldFileAndTheChangesForTheNextTry) {
    PreferencesStore store;
    store.Open(directory_);
    store.SetInt("CurrentLevelIndexDuck", 1);
    ASSERT_TRUE(store.Save());
    const std::string stored = ReadText(File());

    // A file where the data directory should be makes the write fail; the directory waits beside it.
    const auto away = directory_.string() + "-away";
    std::filesystem::rename(directory_, away);
    WriteText(directory_, "not a directory");
    store.SetInt("CurrentLevelIndexDuck", 2);
    EXPECT_FALSE(store.WriteIfChanged());
    // The change stays marked as unsaved, which is what lets the later try write 2 without another
    // SetInt.
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_EQ(store.GetInt("CurrentLevelIndexDuck"), 2);
    ASSERT_EQ(sink_.Count(LogLevel::Error), 1);
    // The message must name the directory, so that a reader of the log can find the cause.
    EXPECT_NE(sink_.entries()[0].message.find(directory_.string()), std::string::npos);
    EXPECT_FALSE(store.WriteIfChanged());
    EXPECT_EQ(sink_.Count(LogLevel::Error), 1);  // the tries of the later frames say nothing new

    std::filesystem::remove(directory_);
    std::filesystem::rename(away, directory_);
    // The failed tries left the stored file untouched, still with the value 1.
    EXPECT_EQ(ReadText(File()), stored);
    EXPECT_TRUE(store.WriteIfChanged());
    EXPECT_FALSE(store.hasUnsavedChanges());
    // No temporary file remains from the failed tries or from the one that worked.
    EXPECT_EQ(Entries(), std::vector<std::string>{"preferences.json"});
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
    // Open moved the first directory away, so the obstacle has to be put up again for the save to
    // meet it.
    std::filesystem::create_directories(File() / "blocker");

    store.SetInt("x", 1);
    EXPECT_FALSE(store.Save());
    // Here preferences.json is the directory that blocked the rename; a temporary file left behind
    // would show as a third name.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"preferences.json", "preferences.json.bad"}));
    EXPECT_EQ(sink_.Count(LogLevel::Error), 1);
}

TEST_F(FileTest, FileLargerThanTheBoundIsMovedAsideUnread) {
    // A valid file of exactly the bound loads; one byte more is damaged.
    const std::string head = "{\"strings\": {\"Name\": \"";
    const std::string tail = "\"}}";
    // Head, fill and tail together come to exactly kMaxFileBytes, so one more fill character
    // crosses the bound.
    const std::size_t fill = PreferencesStore::kMaxFileBytes - head.size() - tail.size();
    WriteText(File(), head + std::string(fill, 'x') + tail);
    {
        PreferencesStore store;
        store.Open(directory_);
        EXPECT_EQ(store.GetString("Name").size(), fill);
        EXPECT_TRUE(sink_.entries().empty());
    }
    WriteText(File(), head + std::string(fill + 1, 'x') + tail);
    PreferencesStore store;
    store.Open(directory_);
    EXPECT_FALSE(store.HasKey("Name"));
    // The text says 1 MB in words, so a change of kMaxFileBytes has to be matched here.
    EXPECT_TRUE(sink_.Contains(LogLevel::Warning, "Preferences: " + File().string() +
                                                      " is larger than 1 MB; moved it to " + File().string() +
                                                      ".bad and starting from defaults."));
    // The file is moved whole, with its extra byte, not cut to the bound.
    EXPECT_EQ(std::filesystem::file_size(File().string() + ".bad"), PreferencesStore::kMaxFileBytes + 1);
}

TEST_F(FileTest, ALinkPlantedBesideTheFileIsNeverFollowed) {
    const auto victim = directory_ / "victim.txt";
    WriteText(victim, "keep me");
    // One name has no digits after tmp, the other has the full form of a temporary name, so both a
    // fixed and a numbered name are covered.
    for (const char* name : {"preferences.json.tmp", "preferences.json.tmp-0000000000000000"})
        std::filesystem::create_symlink(victim, directory_ / name);

    PreferencesStore store;
    store.Open(directory_);
    // Several saves, so that replacing an existing file is tried as well as creating the first.
    for (int value = 1; value <= 3; ++value) {
        store.SetInt("CurrentLevelIndex", value);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(ReadText(victim), "keep me");
    // Had a save written through a planted link and renamed it into place, the stored file would
    // now be a link itself.
    EXPECT_FALSE(std::filesystem::is_symlink(File()));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"preferences.json", "preferences.json.tmp",
                                                   "preferences.json.tmp-0000000000000000", "victim.txt"}));
    PreferencesStore reread;
    reread.Open(directory_);
    EXPECT_EQ(reread.GetInt("CurrentLevelIndex"), 3);
}

}  // namespace
}  // namespace engine
