// The tour's gameplay hub: the offer timer's ticks while the hero stands on foot, and the pause.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "engine/core/SceneObject.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"

namespace scenarios {

namespace {


}  // namespace

// A minute on foot opens the phone's cars panel; closed by its button, the timer starts again, and the
// next tick shows the mega-ramp offer, which closes itself after 5 s. The pause panel comes with the
// loading panel, which closes by itself 5 s later (an interstitial between), and goes on resume.
void CheckOffers(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_NE(hub, nullptr);
    run.ExpectBy(61, "the cars panel opened by the timer", [&] {
        return Shown(hub->MobileCarsPannel) && hub->ScrollBool && hub->OpenPanel() == "MobileCarsPannel";
    });
    run.ExpectBy(62.5, "the panel closed, the phone shown and the timer started again", [&] {
        return !Shown(hub->MobileCarsPannel) && !hub->ScrollBool && Shown(hub->MobileCanvas) &&
               hub->IsInvoking("WaitingLoadingPannel");
    });
    run.ExpectBy(136, "the mega-ramp offer at the next tick", [&] { return Shown(hub->MegaRampPannel); });
    EXPECT_TRUE(hub->IsInvoking("DisableMegaRampLevel"));
    run.ExpectBy(142, "the offer closed by itself", [&] { return !Shown(hub->MegaRampPannel); });
    EXPECT_FALSE(hub->PannelSwitchBool);  // the next tick opens a phone panel again

    run.ExpectBy(145.5, "paused, with the loading panel", [&] {
        return Shown(hub->PausePannel) && Shown(hub->LoadingPannel) && hub->PauseMediumBanner;
    });
    run.ExpectBy(151, "the loading panel closed by itself, the pause panel still up",
                 [&] { return !Shown(hub->LoadingPannel) && Shown(hub->PausePannel); });
    run.ExpectBy(153.5, "resumed", [&] { return !Shown(hub->PausePannel) && !hub->PauseMediumBanner; });
    EXPECT_EQ(run.Described()["hub"]["body"], "Male");
}

}  // namespace scenarios
