// The ad manager's shows, the app-open rule on focus return, the rewarded callback and the revenue reports.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "engine/app/Application.h"
#include "engine/app/Clock.h"
#include "engine/core/Time.h"
#include "services/AdMediation.h"
#include "tests/shell/ShellFixture.h"

namespace {

using services::AdFormat;
using shell_testing::AdsRun;

// Leaves and returns within one frame, then steps once so that the manager's answer reaches the
// log. The time away comes from the caller, who advances the clock first.
void ReturnFocus(AdsRun& run) {
    run.engine().application().SetFocus(false);
    run.engine().application().SetFocus(true);
    run.Step();
}

// Each row plays one event, then returns twice: `seconds` after the event, and again a minute
// later. An ad of the game or a click uses up one return, so `shows` is false and `nextShows`
// true. The time limit goes by the clock instead: 5 s is refused and 5.01 s passes.
TEST(AdsFocusReturn, AnAppOpenAdOnlyWhenNoAdOrClickOfTheGameCameBeforeAndMoreThanFiveSecondsHavePassed) {
    using Before = std::function<void(AdsRun&, Ads_Manager&)>;
    struct Row {
        const char* name;
        bool appOpenFills;
        Before before;
        double seconds;  // from the last passed check to the return
        bool shows;
        bool nextShows;  // a return a minute later
    };
    const Before nothing = [](AdsRun&, Ads_Manager&) {};
    // Itself a return that passes, so it shows an ad and stores the time; the half second lets
    // that ad close and the next one load.
    const Before passedCheck = [](AdsRun& run, Ads_Manager&) {
        ReturnFocus(run);
        run.StepSeconds(0.5);
    };
    const Row rows[] = {
        {"first open", false, nothing, 60, false, false},
        {"after an interstitial", true,
         [](AdsRun& run, Ads_Manager& ads) {
             ads.ShowInterstitial();
             run.StepSeconds(0.5);
         },
         60, false, true},
        {"after a rewarded ad", true,
         [](AdsRun& run, Ads_Manager& ads) {
             ads.ShowRewardedVideo([] {});
             run.StepSeconds(0.5);
         },
         60, false, true},
        {"after a banner click", true,
         [](AdsRun& run, Ads_Manager&) {
             services::Services::Current().mediation().PlayerTaps(AdFormat::Banner);
             run.StepSeconds(0.5);
         },
         60, false, true},
        {"within 5 s of the last passed check", true, passedCheck, 5, false, true},
        {"more than 5 s after it", true, passedCheck, 5.01, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdsRun run;
        shell_testing::MakeQuick(run.settings);
        run.settings.mediation.formats[static_cast<int>(AdFormat::AppOpen)].fill = row.appOpenFills;
        // A fixed start, so that the day of the test run has no part in the result.
        run.engine().clock().Set(std::chrono::system_clock::time_point(std::chrono::hours(500000)));
        Ads_Manager& ads = run.StartAds();
        run.StepSeconds(0.5);  // the first app-open ad has been shown when it loaded, and another loaded
        // The flag stays up until a first app-open ad is shown, so in the row without a fill it is
        // still true.
        ASSERT_EQ(Ads_Manager::firstOpen.get(), !row.appOpenFills);
        row.before(run, ads);
        // This and the count below are taken after the row's event, because the passed check
        // stores a time and shows an ad of its own.
        const auto lastCheck = Ads_Manager::TimeForAppOpenAds.get();
        const int shown = run.Calls("ads-mediation", "ShowAppOpenAd");

        // Stepped frames must not count on this clock: the row with 5 s has already stepped half a
        // second, and 5.5 s would pass. The cast is needed because fractional seconds do not
        // convert to the clock's whole ticks by themselves.
        run.engine().clock().Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::duration<double>(row.seconds)));
        ReturnFocus(run);
        EXPECT_EQ(run.Calls("ads-mediation", "ShowAppOpenAd") - shown, row.shows ? 1 : 0);
        // Down after the return whether or not an ad was shown, which is why one event blocks one
        // return and not the next.
        EXPECT_FALSE(Ads_Manager::OppenApp_Not_Shown.get());
        // A refused return leaves the stored time as it was, so coming back often does not push
        // the next ad away.
        if (!row.shows) {
            EXPECT_EQ(Ads_Manager::TimeForAppOpenAds.get(), lastCheck);
        }

        // Closes an ad the first return may have shown and loads the next, which the second return
        // needs.
        run.StepSeconds(0.5);
        run.engine().clock().Advance(std::chrono::minutes(1));
        const int before = run.Calls("ads-mediation", "ShowAppOpenAd");
        ReturnFocus(run);
        EXPECT_EQ(run.Calls("ads-mediation", "ShowAppOpenAd") - before, row.nextShows ? 1 : 0);
    }
}

TEST(AdsFocusReturn, WithNoAppOpenAdReadyTheReturnAsksForOne) {
    AdsRun run;
    shell_testing::MakeQuick(run.settings);
    run.settings.mediation.formats[static_cast<int>(AdFormat::AppOpen)].fill = true;
    Ads_Manager& ads = run.StartAds();
    run.StepSeconds(0.5);
    ReturnFocus(run);  // shows the one that loaded after the first
    run.StepSeconds(0.5);
    ASSERT_TRUE(services::Services::Current().mediation().IsAppOpenAdReady(ads.LovinAppOpen));
    run.settings.mediation.formats[static_cast<int>(AdFormat::AppOpen)].fill = false;
    services::Services::Current().Configure(run.settings);
    ads.ShowAppOpen();
    run.StepSeconds(0.5);  // shown and closed; the next load finds none
    run.engine().clock().Advance(std::chrono::minutes(1));
    // Counted after the failed load, so the one more is the return's own request.
    const int loads = run.Calls("ads-mediation", "LoadAppOpenAd");
    ReturnFocus(run);
    EXPECT_EQ(run.Calls("ads-mediation", "LoadAppOpenAd"), loads + 1);
}

TEST(AdsNetworkBanner, ShownWithAnyPositionItGoesWhereTheSceneSaid) {
    AdsRun run;
    shell_testing::MakeQuick(run.settings);
    Ads_Manager& ads = run.StartAds([](Ads_Manager& a) {
        a.isAdmobBanner = true;
        a._AdmobBannerPos = BannerPos::BottomLeft;
    });
    run.StepSeconds(1);
    // The banner is dereferenced below, so its absence has to end the test here.
    ASSERT_TRUE(ads.banner && Ads_Manager::isSmallBannerLoaded.get());
    ads.ShowAdmobSmallBanner(BannerPos::TopRight);
    EXPECT_EQ(ads.banner->position(), services::NetworkPosition::BottomLeft);
}

TEST(AdsRewarded, TheStoredCallbackRunsOnceForTheRewardAndTheGameGoesOn) {
    AdsRun run;
    shell_testing::MakeQuick(run.settings);
    // At 60 frames a second the video lasts 120 frames: Step(60) looks at its middle, and the 62
    // after it end at frame 122, just past the close. It gets there although the time scale is 0.
    run.settings.mediation.formats[static_cast<int>(AdFormat::Rewarded)].showSeconds = 2;
    Ads_Manager& ads = run.StartAds();
    run.StepSeconds(0.5);
    int rewards = 0;
    ads.ShowRewardedVideo([&] { ++rewards; });
    run.Step(60);
    EXPECT_EQ(engine::Time::timeScale(), 0);  // paused while the video plays
    EXPECT_EQ(rewards, 0);
    run.Step(62);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    const auto events = run.AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "rewarded_video_completed"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "rewarded_video_shown"), events.end());
    EXPECT_EQ(run.Calls("ads-mediation", "LoadRewardedAd"), 2);  // the next one is on its way
}

TEST(AdsRevenue, TheRemoteMultiplierScalesEveryReportAndEachSourceKeepsItsCurrency) {
    struct Row {
        const char* name;
        const char* currency;
        const char* format;
        void (Ads_Manager::*show)();
    };
    // The two sources spell the format with a different first letter, and that is how the reports
    // of one are told from the other's below.
    for (const Row& row : {Row{"mediation", "USD", "interstitial", &Ads_Manager::ShowInterstitial},
                           Row{"ad network", "EUR", "Interstitial", &Ads_Manager::ShowAdmobInterstitial}}) {
        SCOPED_TRACE(row.name);
        AdsRun run;
        shell_testing::MakeQuick(run.settings);
        run.settings.remoteConfig.values["morvale_revenue_multiplier"] = "3";
        const int interstitial = static_cast<int>(AdFormat::Interstitial);
        // Both sources pay the same 0.002, so each report must read 0.002 * 3 = 0.006, while the
        // currencies differ.
        run.settings.mediation.formats[interstitial].revenue = 0.002;
        run.settings.network.formats[interstitial].revenue = 0.002;
        run.settings.network.formats[interstitial].currency = "EUR";
        Ads_Manager& ads = run.StartAds();
        run.StepSeconds(3);
        // The multiplier comes with the remote values, so the show waits until it is in place.
        ASSERT_EQ(ads.morvale_revenue_multiplier, 3);
        (ads.*row.show)();
        run.StepSeconds(0.5);

        const auto impressions = run.Events("analytics", "LogEvent", "ad_impression");
        const auto impression = std::find_if(impressions.begin(), impressions.end(),
                                             [&](const auto& e) { return e["params"]["ad_format"] == row.format; });
        ASSERT_NE(impression, impressions.end());
        EXPECT_NEAR((*impression)["params"]["value"].get<double>(), 0.006, 1e-12);
        EXPECT_EQ((*impression)["params"]["currency"], row.currency);
        const auto revenues = run.Events("attribution", "TrackAdRevenue");
        const auto revenue = std::find_if(revenues.begin(), revenues.end(),
                                          [&](const auto& e) { return e["params"]["ad_type"] == row.format; });
        ASSERT_NE(revenue, revenues.end());
        EXPECT_NEAR((*revenue)["params"]["revenue"].get<double>(), 0.006, 1e-12);
        EXPECT_EQ((*revenue)["params"]["currency"], row.currency);
    }
}

TEST(AdsRevenue, ABannerReportRepeatedWithTheSameUnitAndRevenueOrWithinATenthOfASecondIsDropped) {
    struct Row {
        bool secondBannerFills;
        int reports;
    };
    // Each filled banner is shown at about 0, 1, 2 and 3 s. Alone, LovinBanner repeats its unit
    // and revenue, so one report of four passes. Side by side, LovinBanner2 reports within a tenth
    // of a second and is dropped, yet it is remembered as the last unit: LovinBanner then differs
    // from it and passes all four times.
    for (const Row& row : {Row{false, 1}, Row{true, 4}}) {
        SCOPED_TRACE(row.secondBannerFills);
        AdsRun run;
        shell_testing::MakeQuick(run.settings);
        run.settings.mediation.formats[static_cast<int>(AdFormat::Banner)].refreshSeconds = 1;
        shell_testing::SetUnitFill(run.settings, "LovinBanner2", row.secondBannerFills);
        run.StartAds();
        run.StepSeconds(3.5);  // both banners shown, paid and refreshed three times, side by side
        EXPECT_EQ(run.engine().FindModule<services::Services>()->shown(AdFormat::Banner),
                  row.secondBannerFills ? 8 : 4);
        const auto reports = run.Events("attribution", "TrackAdRevenue");
        int banner = 0;
        for (const auto& report : reports) {
            if (report["params"]["ad_type"] != "banner") continue;
            ++banner;
            EXPECT_EQ(report["params"]["ad_unit"], "LovinBanner");  // the second one never gets through
        }
        EXPECT_EQ(banner, row.reports);
    }
}

}  // namespace
