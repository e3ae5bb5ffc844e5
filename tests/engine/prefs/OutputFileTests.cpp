/*
 * Checks which paths an output file opens, what it then leaves on disk, and how it reports a write
 * that fails. Open gives its reason for refusing through a string, while later failures are kept
 * in the file object and read with writeError.
 */
#include "engine/prefs/OutputFile.h"

#include <gtest/gtest.h>

#include "PreferencesTestSupport.h"

namespace engine {
namespace {

using OutputFileTest = PreferencesTest;

TEST_F(OutputFileTest, CreatesOrEmptiesTheFileAndRefusesALinkInItsPlace) {
    const auto victim = directory_ / "victim.txt";
    WriteText(victim, "keep me");
    std::filesystem::create_symlink(victim, directory_ / "link.jsonl");
    // Opening through this link would create absent.txt, which is looked for at the end.
    std::filesystem::create_symlink(directory_ / "absent.txt", directory_ / "dangling.jsonl");
    WriteText(directory_ / "older.jsonl", "an older run's lines\n");
    const struct {
        const char* name;
        const char* reason;  // empty: opened
    } cases[] = {
        {"new.jsonl", ""},
        {"older.jsonl", ""},
        {"link.jsonl", "it is a symbolic link, which the game never writes through"},
        {"dangling.jsonl", "it is a symbolic link, which the game never writes through"},
        {"missing/folder.jsonl", "No such file or directory"},
        {".", "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OutputFile file;
        std::string reason;
        const bool opened = file.Open(directory_ / c.name, reason);
        EXPECT_EQ(opened, *c.reason == '\0');
        // Also holds that the reason stays empty when the file opens.
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(file.isOpen(), opened);
        if (!opened) continue;
        EXPECT_TRUE(file.Write("{\"frame\":1}\n"));
        EXPECT_TRUE(file.Close());
        // For older.jsonl this shows that the earlier lines are gone, not added to.
        EXPECT_EQ(ReadText(directory_ / c.name), "{\"frame\":1}\n");
    }
    EXPECT_EQ(ReadText(victim), "keep me");
    EXPECT_FALSE(std::filesystem::exists(directory_ / "absent.txt"));
}

// On Linux /dev/full opens normally but fails writes for lack of space. The first failure sticks:
// later writes and the close fail too, and the error text outlasts the close.
TEST_F(OutputFileTest, AFailedWriteIsKeptAndTold) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this machine";
    OutputFile file;
    std::string reason;
    ASSERT_TRUE(file.Open("/dev/full", reason)) << reason;
    EXPECT_TRUE(file.writeError().empty());
    file.Write("a line\n");  // buffered: the failure shows when it reaches the device
    EXPECT_FALSE(file.Flush());
    EXPECT_FALSE(file.Write("another line\n"));
    EXPECT_FALSE(file.Close());
    EXPECT_EQ(file.writeError(), "No space left on device");
}

}  // namespace
}  // namespace engine
