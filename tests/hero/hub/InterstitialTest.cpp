// The hub's interstitial requests with the loading panel that closes 3 s after each, the pause with its
// interstitial and medium rectangle, and the way out to the menu or back into a fresh game scene.
#include <gtest/gtest.h>

#include "engine/scenes/Scenes.h"
#include "engine/ui/UIEventSystem.h"
#include "tests/hero/hub/HubFixture.h"

namespace {

using hub_testing::HubRun;
using Hub = HeroPlayerSkinsHandler;
using scenes::world::kInterstitalTimer;

int Mediation(const HubRun& run, const char* call) { return run.Calls("ads-mediation", call); }

// The next tick of the offer timer comes `seconds` from now: the cars panel opens then, not before.
void ExpectNextTickIn(HubRun& run, const Hub& hub, double seconds) {
    run.StepSeconds(seconds - 0.2);
    EXPECT_FALSE(HubRun::Shown(hub.MobileCarsPannel)) << "ticked early";
    run.StepSeconds(0.4);
    EXPECT_TRUE(HubRun::Shown(hub.MobileCarsPannel)) << "no tick";
}

TEST(HubInterstitials, ARequestShowsTheInterstitialAtOnceAndThreeSecondsLaterClosesTheLoadingPanelAndReArmsTheTimer) {
    HubRun run;
    Hub& hub = run.StartHub(true);
    hub.LoadingPannel->SetActive(true);
    const int shown = Mediation(run, "ShowInterstitial");
    hub.ShowAdd();
    EXPECT_EQ(Mediation(run, "ShowInterstitial"), shown + 1);
    run.StepSeconds(2.9);
    EXPECT_TRUE(HubRun::Shown(hub.LoadingPannel));
    const int loads = Mediation(run, "LoadInterstitial"), hides = Mediation(run, "HideMRec");
    run.StepSeconds(0.2);
    EXPECT_FALSE(HubRun::Shown(hub.LoadingPannel));
    EXPECT_EQ(Mediation(run, "LoadInterstitial"), loads + 1) << "the next interstitial";
    EXPECT_EQ(Mediation(run, "HideMRec"), hides + 1);
    ExpectNextTickIn(run, hub, kInterstitalTimer - 0.1);
}

TEST(HubInterstitials, ASecondRequestWithinThreeSecondsMovesTheOneCloseInsteadOfAddingAnother) {
    HubRun run;
    Hub& hub = run.StartHub(true);
    hub.LoadingPannel->SetActive(true);
    hub.ShowAdd();
    run.StepSeconds(1);
    hub.ShowAdd();
    const int hides = Mediation(run, "HideMRec");
    run.StepSeconds(2.5);  // 3.5 s after the first request
    EXPECT_TRUE(HubRun::Shown(hub.LoadingPannel)) << "the first request's close is gone";
    EXPECT_EQ(Mediation(run, "HideMRec"), hides);
    run.StepSeconds(0.6);
    EXPECT_FALSE(HubRun::Shown(hub.LoadingPannel));
    EXPECT_EQ(Mediation(run, "HideMRec"), hides + 1);
    EXPECT_FALSE(hub.IsInvoking("LoadingPannelDIsable"));
    ExpectNextTickIn(run, hub, kInterstitalTimer - 0.1);
}

// A phone panel the timer (or the phone) opened closes by its button with an interstitial, and the timer
// starts again; one opened otherwise closes quietly. Each panel has its own closer, and the phone shows.
TEST(HubInterstitials, APhonePanelClosedByItsButtonRestartsTheTimerWithAnInterstitialWhenTheTimerOpenedIt) {
    HubRun run;
    Hub& hub = run.StartHub(true);
    struct Closer {
        Hub::ObjectRef Hub::*panel;
        void (Hub::*close)();
    };
    for (const Closer& closer : {Closer{&Hub::MobileCarsPannel, &Hub::DisableMobileVehiclePannel},
                                 Closer{&Hub::MobileBikesPannel, &Hub::DisableMobileBikeePannel},
                                 Closer{&Hub::MobileRidesPannel, &Hub::DisableMobileRidesPannel},
                                 Closer{&Hub::MobileGunsPannel, &Hub::DisableMobileGunPannel},
                                 Closer{&Hub::MobileHelicoptersPannel, &Hub::DisableMobileHelicopterPannel},
                                 Closer{&Hub::MobileAbilitesPannel, &Hub::DisableMobileAbilitiesPannel}}) {
        for (const bool byTheTimer : {true, false}) {
            SCOPED_TRACE(byTheTimer);
            (hub.*closer.panel)->SetActive(true);
            hub.MobileCanvas->SetActive(false);
            hub.ScrollBool = byTheTimer;
            const int shown = Mediation(run, "ShowInterstitial");
            (hub.*closer.close)();
            EXPECT_FALSE(HubRun::Shown(hub.*closer.panel));
            EXPECT_TRUE(HubRun::Shown(hub.MobileCanvas));
            EXPECT_FALSE(hub.ScrollBool);
            EXPECT_EQ(Mediation(run, "ShowInterstitial"), shown + (byTheTimer ? 1 : 0));
            EXPECT_EQ(hub.IsInvoking("LoadingPannelDIsable"), byTheTimer);
            run.StepSeconds(3.5);
        }
    }
}

TEST(HubInterstitials, AnOfferClosesItselfFiveSecondsLaterWithAnInterstitialAndItsCloseButtonAtOnce) {
    HubRun run;
    Hub& hub = run.StartHub(true);
    hub.PannelSwitchBool = true;  // the last tick on foot opened a phone panel
    hub.WaitingLoadingPannel();
    ASSERT_TRUE(HubRun::Shown(hub.MegaRampPannel));
    const int shown = Mediation(run, "ShowInterstitial");
    run.StepSeconds(4.9);
    EXPECT_TRUE(HubRun::Shown(hub.MegaRampPannel));
    run.StepSeconds(0.2);
    EXPECT_FALSE(HubRun::Shown(hub.MegaRampPannel));
    EXPECT_EQ(Mediation(run, "ShowInterstitial"), shown + 1);

    hub.PannelSwitchBool = true;
    hub.WaitingLoadingPannel();
    ASSERT_TRUE(HubRun::Shown(hub.CarParkingPannel));
    EXPECT_TRUE(engine::UIEventSystem::Current()->ClickByName("DisableCarParkingLevel"));
    EXPECT_FALSE(HubRun::Shown(hub.CarParkingPannel));
    EXPECT_FALSE(hub.IsInvoking("DisableCarParkingLevel")) << "the time-out is cancelled";
    EXPECT_EQ(Mediation(run, "ShowInterstitial"), shown + 2);
}

TEST(HubPause, PauseShowsAnInterstitialTwoSecondsLaterAndKeepsTheMediumRectangleUntilTheGameResumes) {
    HubRun run;
    Hub& hub = run.StartHub(true);
    const int shown = Mediation(run, "ShowInterstitial"), hides = Mediation(run, "HideMRec");
    hub.PauseGame();
    EXPECT_TRUE(HubRun::Shown(hub.PausePannel));
    EXPECT_TRUE(HubRun::Shown(hub.LoadingPannel));
    EXPECT_FALSE(HubRun::Shown(hub.LoadingPannelWait));
    run.StepSeconds(1.9);
    EXPECT_EQ(Mediation(run, "ShowInterstitial"), shown);
    run.StepSeconds(0.2);
    EXPECT_EQ(Mediation(run, "ShowInterstitial"), shown + 1);
    run.StepSeconds(3);  // the loading panel has closed; the pause panel stays
    EXPECT_FALSE(HubRun::Shown(hub.LoadingPannel));
    EXPECT_TRUE(HubRun::Shown(hub.PausePannel));
    EXPECT_EQ(Mediation(run, "HideMRec"), hides) << "the pause keeps the medium rectangle";
    hub.ResumeGame();
    EXPECT_FALSE(HubRun::Shown(hub.PausePannel));
    EXPECT_EQ(Mediation(run, "HideMRec"), hides + 1);
}

// The pause panel's restart and the power panel's restart (the latter lets the medium rectangle go only
// as the scene loads).
TEST(HubPause, RestartLoadsTheGameSceneAfterTwoSecondsAndTheMenuButtonTheMenuAtOnce) {
    struct Row {
        const char* button;
        void (Hub::*press)();
        double seconds;
        int scene;
        bool bannerFreedAtOnce = true;
    };
    const Row rows[] = {{"RestartGame", &Hub::RestartGame, 2, 2},
                        {"MainMenu", &Hub::MainMenu, 0, 1},
                        {"Restart", &Hub::Restart, 2, 2, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        HubRun run;
        run.engine().scenes().Register(1, "MainMenu", [](engine::World&) {});
        run.engine().scenes().Register(2, "GameWorld", [](engine::World&) {});
        Hub& hub = run.StartHub(false);
        hub.PauseGame();
        hub.DisableLoading();
        (hub.*row.press)();
        EXPECT_EQ(hub.PauseMediumBanner, !row.bannerFreedAtOnce);
        if (row.seconds > 0) {
            EXPECT_TRUE(HubRun::Shown(hub.LoadingPannel));
            run.StepSeconds(row.seconds - 0.1);
            EXPECT_NE(engine::Scenes::activeSceneIndex(), row.scene);
        }
        run.StepSeconds(0.2);
        EXPECT_EQ(engine::Scenes::activeSceneIndex(), row.scene);
    }
}

}  // namespace
