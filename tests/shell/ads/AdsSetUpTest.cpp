// The ad manager's creation, start-up and loading of every format, on services a test configures.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/QualitySettings.h"
#include "scenes/shell/AdsManagerBuilder.h"
#include "services/AdMediation.h"
#include "tests/shell/ShellFixture.h"

namespace {

using services::AdFormat;
using shell_testing::AdsRun;

constexpr int kInterstitial = static_cast<int>(AdFormat::Interstitial);

class AdsSetUp : public shell_testing::ShellTest {
protected:
    // Only the settings change here; the services get them when StartAds configures them, so a
    // test body can still replace single values first.
    AdsSetUp() { shell_testing::MakeQuick(settings); }
    // The log is read in the order it was written, so the difference of two neighbours is the wait
    // between two calls.
    std::vector<double> CallTimes(const char* service, const char* call) const {
        std::vector<double> times;
        for (const auto& line : Events(service, call)) times.push_back(line["t"]);
        return times;
    }
};

// Two separate limits are checked from both sides: 1024 MB gives no ads and 1025 does, 3072 MB
// still gets the lowest quality and 3073 no longer. In between, at 1025 and 3072, ads run at the
// lowest quality.
TEST(AdsMemory, TheDeviceMemoryOpensTheAdNetworkAboveOneGigabyteAndLowersTheQualityUpToThree) {
    struct Row {
        int memory;
        AdType ads;
        bool lowestQuality;
    };
    for (const Row& row : {Row{1024, AdType::NoAds, true}, Row{1025, AdType::Ads, true}, Row{3072, AdType::Ads, true},
                           Row{3073, AdType::Ads, false}}) {
        SCOPED_TRACE(row.memory);
        AdsRun run;
        run.settings.memoryMB = row.memory;
        run.StartAds();
        EXPECT_EQ(Ads_Manager::adsStatus.get(), row.ads);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel() == 0, row.lowestQuality);
        EXPECT_TRUE(run.Logged(engine::LogLevel::Info,
                               row.ads == AdType::Ads
                                   ? "QJ >> System Memory is greater than 1024, Showing Ads"
                                   : "QJ >> System Memory is less than or equal to 1024, Not Showing Ads"));
    }
}

TEST_F(AdsSetUp, FailedInterstitialLoadsWaitTwoToSixtyFourSecondsAndASuccessStartsAgainAtTwo) {
    settings.mediation.formats[kInterstitial].fill = false;
    Ads_Manager& ads = StartAds();
    // The waits add up to 2+4+8+16+32+64+64 = 190 s, so the seventh retry falls inside the 195 s
    // and the eighth, due at about 254 s, does not.
    StepSeconds(195);
    std::vector<double> loads = CallTimes("ads-mediation", "LoadInterstitial");
    ASSERT_EQ(loads.size(), 8u);  // the first load and seven retries
    const double waits[] = {2, 4, 8, 16, 32, 64, 64};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_NEAR(loads[i + 1] - loads[i], waits[i], 0.05) << i;
    EXPECT_EQ(ads.interstitialRetryAttempt, 8);  // the last one failed too: 64 s to the next

    settings.mediation.formats[kInterstitial].fill = true;  // the next retry finds an ad
    services::Services::Current().Configure(settings);
    // The pending retry is due about 59 s from here; 65 s reaches it.
    StepSeconds(65);
    EXPECT_EQ(ads.interstitialRetryAttempt, 0);
    settings.mediation.formats[kInterstitial].fill = false;
    services::Services::Current().Configure(settings);
    ads.ShowInterstitial();  // shown and closed: the next load fails and waits 2 s again
    // The load after the close fails at once, its retries follow after about 2 and 6 s, and the
    // one after that would come at about 14 s. So the last three logged loads are the ones with
    // gaps of 2 and 4 s, whatever came before them.
    StepSeconds(10);
    loads = CallTimes("ads-mediation", "LoadInterstitial");
    ASSERT_GE(loads.size(), 3u);
    EXPECT_NEAR(loads[loads.size() - 2] - loads[loads.size() - 3], 2, 0.05);
    EXPECT_NEAR(loads.back() - loads[loads.size() - 2], 4, 0.05);
}

TEST_F(AdsSetUp, ASecondManagerDestroysItselfAndTheFirstKeepsItsAds) {
    Ads_Manager& first = StartAds();
    StepSeconds(1);
    ASSERT_TRUE(first.isBannerShowing);
    ASSERT_TRUE(services::Services::Current().mediation().IsInterstitialReady(first.LovinInterstitial));
    Build([](engine::World& world) { scenes::shell::BuildAdsManager(world); });  // the splash once more
    // Time in which a second start would have reached the log as another InitializeSdk.
    StepSeconds(1);
    EXPECT_EQ(Ads_Manager::Instance.get(), &first);
    EXPECT_EQ(Calls("ads-mediation", "InitializeSdk"), 1);  // the second never started
    EXPECT_TRUE(first.isBannerShowing);
    EXPECT_TRUE(services::Services::Current().mediation().IsInterstitialReady(first.LovinInterstitial));
    std::vector<Ads_Manager*> managers;
    world().FindObjectsOfType(managers, true);
    EXPECT_EQ(managers.size(), 1u);
}

// The SDK raises one set of banner events for every banner unit.
TEST(AdsBanners, EitherBannersLoadMarksBothAndSendsBothEventsUnlessTheNetworkServesTheBanner) {
    struct Row {
        bool networkBanner;
        bool loaded;
    };
    // Unit 1 gets no fill in both rows, so in the first row its flag and its event have to come
    // from the load of another unit. In the second row the network serves the banner, and the same
    // loads mark nothing.
    for (const Row& row : {Row{false, true}, Row{true, false}}) {
        SCOPED_TRACE(row.networkBanner);
        AdsRun run;
        shell_testing::MakeQuick(run.settings);
        shell_testing::SetUnitFill(run.settings, "LovinBanner", false);  // small banner 1 never loads
        Ads_Manager& ads = run.StartAds([&](Ads_Manager& a) { a.isAdmobBanner = row.networkBanner; });
        run.StepSeconds(1);
        EXPECT_EQ(ads.isBannerShowing, row.loaded);
        EXPECT_EQ(ads.isBanner2Showing, row.loaded);
        EXPECT_EQ(ads.isMRecShowing, row.loaded);
        EXPECT_EQ(run.Calls("ads-mediation", "CreateBanner", "LovinBanner2"), 1);
        EXPECT_EQ(run.Calls("ads-mediation", "CreateMRec", "LovinMRec"), 1);
        const auto events = run.AnalyticsEvents();
        EXPECT_EQ(std::count(events.begin(), events.end(), "banner_shown_right"), row.loaded ? 1 : 0);
        EXPECT_EQ(std::count(events.begin(), events.end(), "banner_shown_left"), row.loaded ? 1 : 0);
        // The view appears where the flags were set; in the second row the call leaves it hidden.
        ads.ShowSmallBanner2();
        EXPECT_EQ(services::Services::Current().mediation().IsViewShown(ads.LovinBanner2), row.loaded);
    }
}

TEST_F(AdsSetUp, WithoutTheRemoteBannerFlagTheNetworkBannerStaysLoadingAndIsNotAskedForAgain) {
    settings.remoteConfig.values["morvale_needBanner"] = "false";
    // The network's banner is due when the network is ready, and the flag must be off by then;
    // with the 0 s of MakeQuick that order would be open.
    settings.network.initSeconds = 5;  // after the remote values have come
    Ads_Manager& ads = StartAds([](Ads_Manager& a) { a.isAdmobBanner = true; });
    StepSeconds(8);
    ASSERT_FALSE(ads.morvale_needBanner);
    ASSERT_TRUE(ads.isAdmobInitialized);
    EXPECT_EQ(Ads_Manager::smallBannerStatus.get(), AdLoadingStatus::Loading);
    // Both calls meet a status of Loading and change nothing: no request goes out and the status
    // stays.
    ads.LoadAdmobSmallBanner();
    ads.ShowAdmobSmallBanner();
    StepSeconds(2);
    EXPECT_EQ(Calls("ads-network", "CreateBanner"), 0);
    EXPECT_EQ(Ads_Manager::smallBannerStatus.get(), AdLoadingStatus::Loading);
    // Disabling the object takes the status back to NotLoaded, so the Loading left from above does
    // not outlast it.
    ads.gameObject().SetActive(false);
    EXPECT_EQ(Ads_Manager::smallBannerStatus.get(), AdLoadingStatus::NotLoaded);
}

TEST_F(AdsSetUp, OfflineTheRewardedVideoIsNotShownNorLoaded) {
    Ads_Manager& ads = StartAds();
    StepSeconds(1);
    engine().application().SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Counted after the start-up load, so that a load asked for by the refused show would raise
    // it.
    const int loads = Calls("ads-mediation", "LoadRewardedAd");
    EXPECT_FALSE(ads.ShowRewardedVideo());
    StepSeconds(1);
    EXPECT_EQ(Calls("ads-mediation", "LoadRewardedAd"), loads);
    EXPECT_EQ(Calls("ads-mediation", "ShowRewardedAd"), 0);
}

TEST(AdsConsent, TheManagerTellsTheMediationSdkTheConsentOfTheSettings) {
    // With both answers tried, a fixed value would fail one of the passes.
    for (bool consent : {true, false}) {
        AdsRun run;
        shell_testing::MakeQuick(run.settings);
        run.settings.consent = consent;
        run.StartAds();
        run.Step();
        EXPECT_EQ(services::Services::Current().mediation().consent(), consent);
        const auto told = run.Events("ads-mediation", "SetHasUserConsent");
        // Guards told[0], and also holds the manager to a single report in a start.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0]["params"]["consent"], consent);
    }
}

}  // namespace
