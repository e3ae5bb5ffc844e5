// The main menu with the ad manager and the analytics wrapper that the splash leaves running: the ads
// at the menu's fixed points, its events and its pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/log/LogLevel.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/UIEventSystem.h"
#include "scenes/SceneRegistry.h"
#include "tests/shell/ShellFixture.h"

namespace {

// Runs the main menu with the ad manager and analytics already going, then reads what they did
// back from the event log. SetUp sets the settings before the ads start and starts the ads before
// the menu loads, so the menu finds them running on its first frame. The tests press buttons by
// name, one frame after each press, and compare the logged calls by time, name or order.
class MenuWithAds : public ::testing::Test, public shell_testing::AdsRun {
protected:
    // The ad manager's object as the splash leaves it, then the menu.
    void SetUp() override {
        shell_testing::MakeQuick(settings);
        StartAds();
        StepSeconds(0.5);
        scenes::RegisterScenes(engine().scenes());
        engine().scenes().LoadNow(scenes::kMainMenu, world());
        Step();
    }
    void Click(const char* name) {
        ASSERT_TRUE(engine::UIEventSystem::Current()->ClickByName(name)) << name;
        Step();
    }
    // Game seconds from `since` to each call of `service` named `call`, in order.
    std::vector<double> Times(const char* service, const char* call, double since) {
        std::vector<double> times;
        for (const auto& line : Events(service, call)) {
            // Calls from before `since` come out negative and are dropped. The small tolerance
            // keeps a call made in the very frame of `since` if rounding puts it just below zero.
            const double at = line["t"].get<double>() - since;
            if (at >= -1e-6) times.push_back(at);
        }
        return times;
    }
};

TEST_F(MenuWithAds, TheFinalChoiceShowsTheMediumRectangleThenAtNineSecondsTheInterstitialAndAtFourteenTheGame) {
    Click("PlayButton");
    const double chosen = engine::Time::timeAsDouble();
    Click("SelectFinalCharacter");
    // The loop ends when the scene changes, or after 20 game seconds, so a menu that never loads
    // the game fails the checks below instead of hanging.
    while (engine::Scenes::activeSceneIndex() == scenes::kMainMenu && engine::Time::timeAsDouble() < chosen + 20)
        Step();
    const double loaded = engine::Time::timeAsDouble() - chosen;
    EXPECT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
    EXPECT_NEAR(loaded, 14, 0.05);

    const std::vector<double> shown = Times("ads-mediation", "ShowMRec", chosen);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown[0], 0, 0.05);
    const std::vector<double> hidden = Times("ads-mediation", "HideMRec", chosen);
    // Only the first hide is timed, so later ones are allowed; the rectangle and the interstitial
    // must each be shown exactly once.
    ASSERT_FALSE(hidden.empty());
    EXPECT_NEAR(hidden[0], 9, 0.05);
    const std::vector<double> interstitial = Times("ads-network", "ShowInterstitial", chosen);
    ASSERT_EQ(interstitial.size(), 1u);
    EXPECT_NEAR(interstitial[0], 9, 0.05);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(MenuWithAds, TheMenuSendsItsEventsByTheirNames) {
    for (const char* name : {"PlayButton", "SelectCharacter_1", "SelectSkin_4"}) Click(name);
    std::vector<std::string> sent;
    // Other analytics events share this log, so only those with the menu's prefix are compared, in
    // order and with repeats. The skin's event carries the character chosen just before it:
    // character 1, then skin 4.
    for (const std::string& event : AnalyticsEvents())
        if (event.starts_with("FB_")) sent.push_back(event);
    EXPECT_EQ(sent, (std::vector<std::string>{"FB_MainMenu", "FB_Select_Character1", "FB_Select_SkinCharacter1Skin4"}));
}

TEST_F(MenuWithAds, TheLinkButtonsOpenTheirPagesAndTheReturnShowsAnAppOpenAd) {
    for (const char* name : {"PrivacyPolicy", "MoreGaems", "Rateus"}) {
        // Set again before each click, so a false afterwards is the work of this button and not of
        // the one before.
        Ads_Manager::OppenApp_Not_Shown = true;
        Click(name);
        EXPECT_FALSE(Ads_Manager::OppenApp_Not_Shown.get()) << name;
    }
    const std::vector<std::string> pages = {settings.links.privacyPolicy, settings.links.moreGames,
                                            settings.links.rateUs};
    EXPECT_EQ(engine().application().openedURLs(), pages);
    std::vector<std::string> logged;
    for (const auto& line : Events("application", "OpenURL")) logged.push_back(line["name"]);
    EXPECT_EQ(logged, pages);
}

TEST_F(MenuWithAds, TheExitPanelHidesBothSmallBannersWhileItIsOpenAndShowsThemAgainInTurn) {
    StepSeconds(0.5);
    // The banners were already called before the exit panel opens; counting from here leaves those
    // calls out.
    const std::size_t before = Events("ads-mediation").size();
    Click("ExitButton");
    Click("ExitNoButton");
    const std::vector<nlohmann::json> calls = Events("ads-mediation");
    std::vector<std::string> banners;
    for (std::size_t i = before; i < calls.size(); ++i) {
        const std::string call = calls[i]["call"];
        if (call == "HideBanner" || call == "ShowBanner")
            banners.push_back(call + " " + calls[i]["name"].get<std::string>());
    }
    EXPECT_EQ(banners, (std::vector<std::string>{"HideBanner LovinBanner", "HideBanner LovinBanner2",
                                                 "ShowBanner LovinBanner", "ShowBanner LovinBanner2"}));
}

}  // namespace
