// The analytics wrapper's senders, the remote ad settings and the device-memory tier.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/testing/EngineTest.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"
#include "shell/analytics/Ram3LevelToggle.h"
#include "tests/shell/ShellFixture.h"

namespace {

using shell_testing::AdsRun;
using Level = engine::LogLevel;

// Compares the beginning because some messages end in a time that changes from run to run. The
// cast is there since the log is reached through a non-const call; the entries are just read.
bool LoggedStartingWith(const AdsRun& run, Level level, std::string_view start) {
    for (const auto& entry : const_cast<AdsRun&>(run).log().entries())
        if (entry.level == level && entry.message.starts_with(start)) return true;
    return false;
}

// Sends the same rows twice, before and after the service's check ends. The count of 1 after the
// second round shows that the early events were dropped and not kept for later, which would give
// 2.
TEST(AnalyticsWrapper, SendersAreSilentUntilTheServiceIsReadyThenPrefixTheGamesEvents) {
    struct Row {
        std::function<void(KWZ_FirebaseHandler&)> send;
        const char* event;
        const char* logged;  // empty: no log line
    };
    // The event and its log line are mostly the same text; Select_Skin is the row where they part.
    // DesignEvent sends its name without the FB_ prefix and logs nothing.
    const Row rows[] = {
        {[](auto& a) { a.Analytics_DesignEvent("MainMenu"); }, "FB_MainMenu", "FB_MainMenu"},
        {[](auto& a) { a.Analytics_ProgressionEvent_Mode("Select_Character", 1); }, "FB_Select_Character1",
         "FB_Select_Character1"},
        {[](auto& a) { a.Analytics_ProgressionEvent_GamePlay("Select_Skin", 1, 4); }, "FB_Select_SkinCharacter1Skin4",
         "FB_Select_Skin_Mode_1_Level_4"},
        {[](auto& a) { a.Analytics_ProgressionEvent_Level(2, 3); }, "FB__Mode_2_Level_3", "FB__Mode_2_Level_3"},
        {[](auto& a) { a.Analytics_ProgressionEvent_StartWorking("Drive", 1, 2); }, "FB_Drive_Mode_1_Level_2",
         "FB_Drive_Mode_1_Level_2"},
        {[](auto& a) { a.Analytics_ProgressionEvent_CheckPoint("Drive", 1, 2, 3, 4); }, "FB_Drive_M_1_L_2_W_3_C_4",
         "FB_Drive_M_1_L_2_W_3_C_4"},
        {[](auto& a) { a.DesignEvent("rewarded_video_shown"); }, "rewarded_video_shown", ""},
    };
    AdsRun run;
    shell_testing::MakeQuick(run.settings);
    // MakeQuick set 0, which would leave no time in which the service is not ready.
    run.settings.analytics.checkSeconds = 1;
    run.StartAds();
    run.Step();
    KWZ_FirebaseHandler& analytics = *KWZ_FirebaseHandler::Instance;
    for (const Row& row : rows) row.send(analytics);
    EXPECT_TRUE(run.AnalyticsEvents().empty());
    run.StepSeconds(1.1);
    ASSERT_TRUE(analytics.firebaseInitialized);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        row.send(analytics);
        EXPECT_EQ(run.Calls("analytics", "LogEvent", row.event), 1);
        if (*row.logged) {
            EXPECT_TRUE(run.Logged(Level::Info, row.logged));
        }
    }
}

TEST(AnalyticsWrapper, UnavailableDependenciesLeaveItSilentForTheRun) {
    AdsRun run;
    shell_testing::MakeQuick(run.settings);
    run.settings.analytics.available = false;
    run.StartAds();
    // Far longer than the check, which takes 0 s here, so silence at this point is the outcome and
    // not a wait.
    run.StepSeconds(5);
    KWZ_FirebaseHandler::Instance->Analytics_DesignEvent("MainMenu");
    EXPECT_EQ(run.Calls("analytics", "LogEvent", "FB_MainMenu"), 0);
    EXPECT_TRUE(
        LoggedStartingWith(run, Level::Error, "Could not resolve all analytics dependencies: UnavailableOther"));
}

TEST(RemoteSettings, ASuccessfulFetchWritesTheFourValuesAndAFailedOneKeepsThem) {
    using services::FetchOutcome;
    struct Row {
        FetchOutcome fetch;
        bool written;
        const char* logged;
    };
    for (const Row& row : {Row{FetchOutcome::Success, true, "QJ >> Remote data loaded and ready (last fetch time "},
                           Row{FetchOutcome::Throttled, false, "QJ >> Fetch throttled until "},
                           Row{FetchOutcome::Error, false, "QJ >> Fetch failed for unknown reason"}}) {
        SCOPED_TRACE(static_cast<int>(row.fetch));
        AdsRun run;
        shell_testing::MakeQuick(run.settings);
        run.settings.remoteConfig.fetch = row.fetch;
        // Each value differs from what the manager starts with (2, true, 1, true), and they are
        // configured for the failing fetches too. So the old values after a failure show that
        // nothing was taken over.
        run.settings.remoteConfig.values = {{"morvaleOccurance", "5"},
                                            {"morvaleNeedAppOpen", "false"},
                                            {"morvale_revenue_multiplier", "2"},
                                            {"morvale_needBanner", "false"}};
        Ads_Manager& ads = run.StartAds();
        run.StepSeconds(1);  // the first fetches, started by the analytics wrapper, have completed
        EXPECT_TRUE(LoggedStartingWith(run, Level::Info, row.logged));
        EXPECT_EQ(ads.morvaleOccurance, row.written ? 5 : 2);
        EXPECT_EQ(ads.morvaleNeedAppOpen, !row.written);
        EXPECT_EQ(ads.morvale_revenue_multiplier, row.written ? 2 : 1);
        EXPECT_EQ(ads.morvale_needBanner, !row.written);
        // Also says that a multiplier of 2 is within the accepted range, since a refusal logs a
        // warning.
        EXPECT_EQ(run.Count(Level::Warning), 0);
    }
}

TEST(RemoteSettings, ARevenueMultiplierThatIsNegativeNotANumberOrHugeIsRefused) {
    // nan, inf and 1e300 can be read as floating-point numbers, so a parse that succeeds is not
    // enough; 101 is a plain number that is still too large, and abc is none at all. In each case
    // the 1 from the start stays.
    for (const char* multiplier : {"-1", "nan", "inf", "1e300", "101", "abc"}) {
        SCOPED_TRACE(multiplier);
        AdsRun run;
        shell_testing::MakeQuick(run.settings);
        run.settings.remoteConfig.values["morvale_revenue_multiplier"] = multiplier;
        Ads_Manager& ads = run.StartAds();
        run.StepSeconds(1);
        EXPECT_EQ(ads.morvale_revenue_multiplier, 1);
        EXPECT_TRUE(LoggedStartingWith(run, Level::Warning, "QJ >> Refused the remote revenue multiplier"));
    }
}

// Reads the memory tier in its start, as the hub and the pedestrian pool do.
class MemoryReader : public engine::Behaviour {
    ENGINE_COMPONENT(MemoryReader)
public:
    void Start() override { seen = Ram3LevelToggle::DetectedRamMB; }
    // Tells a Start that did not run (-1) from one that ran before the memory was known (0).
    int seen = -1;
};

TEST(MemoryTier, TheTierFollowsTheLimitsHidesItsObjectsAndIsKnownBeforeAnyReaderStarts) {
    struct Row {
        int memory;
        bool debugOverride;
        int tier;
        int preset;
        const char* logged;
    };
    // The low tier includes 4000 and the high one begins at 8000, so 4001 to 7999 is the middle.
    // The rows with a null text check no log line.
    const Row rows[] = {
        {4000, false, 0, 0, "[Ram3LevelToggle] RAM=4000MB → TIER=LOW → PRESET=0"},
        {4001, false, 1, 1, "[Ram3LevelToggle] RAM=4001MB → TIER=MID → PRESET=1"},
        {6000, false, 1, 1, nullptr},
        {7999, false, 1, 1, nullptr},
        {8000, false, 2, 2, "[Ram3LevelToggle] RAM=8000MB → TIER=HIGH/ULTRA → PRESET=2"},
        {16000, true, 0, 0, "[Ram3LevelToggle] RAM=3500MB → TIER=LOW → PRESET=0"},  // the debug memory
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.memory);
        engine::testing::TestEngine run;
        run.engine().application().SetSystemMemorySize(row.memory);
        // The value starts from 0 in each run, so no row can pass on what the row before it left.
        EXPECT_EQ(Ram3LevelToggle::DetectedRamMB.get(), 0);
        MemoryReader* reader = nullptr;
        engine::SceneObject* groups[3] = {};
        run.Build([&](engine::World& world) {
            // The reader is created first, so creation order gives the toggle no help: the memory
            // has to be set before this reader's Start runs.
            reader = &world.CreateObject("reader").AddComponent<MemoryReader>();
            for (int i = 0; i < 3; ++i) groups[i] = &world.CreateObject("group" + std::to_string(i));
            auto& tier = world.CreateObject("Ram3LevelToggle").AddComponent<Ram3LevelToggle>();
            tier.for4GB = {groups[0], nullptr};  // a missing entry is skipped
            tier.for6GB = {groups[1]};
            tier.for8GB = {groups[2]};
            tier.debugOverride = row.debugOverride;
        });
        run.Step();
        // The override puts 3500 in place of the real 16000, which turns the highest tier into the
        // lowest.
        const int memory = row.debugOverride ? 3500 : row.memory;
        EXPECT_EQ(reader->seen, memory);
        EXPECT_EQ(Ram3LevelToggle::CurrentTier.get(), row.tier);
        EXPECT_EQ(Ram3LevelToggle::CurrentPresetIndex.get(), row.preset);
        // The lists name what a tier must not show: with 4000 MB, groups[0] goes and the other two
        // stay.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(groups[i]->activeSelf(), i != row.tier) << i;
        if (row.logged) {
            EXPECT_TRUE(run.Logged(Level::Info, row.logged));
        }
    }
}

}  // namespace
