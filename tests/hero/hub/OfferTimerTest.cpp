// The hub's offer timer: what one tick opens or requests in each state of the hero, the order of the
// offers on foot, and a hub whose timer ticks allocating nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/testing/AllocationCounter.h"

#include "engine/ui/ScrollView.h"
#include "modes/missions/HeroBoatModeController.h"
#include "modes/missions/HeroHelicopterModeController.h"
#include "tests/hero/hub/HubFixture.h"

namespace {

using hub_testing::HubRun;
using Hub = HeroPlayerSkinsHandler;

// What a tick did: the panel or offer it opened, or the interstitial it requested.
std::string Outcome(const Hub& hub) {
    // What the tick did is joined in a fixed order. A tick that did two things reads, for example,
    // "cars panel + interstitial" and matches no row, so the table also proves that nothing else
    // happened.
    std::string seen;
    const auto add = [&](const char* what) { seen += seen.empty() ? what : std::string(" + ") + what; };
    if (HubRun::Shown(hub.MobileCarsPannel)) add("cars panel");
    // The offer counts when its panel is shown and its own closing call is pending; a panel left
    // open without that call is not taken for an offer.
    if (HubRun::Shown(hub.MegaRampPannel) && hub.IsInvoking("DisableMegaRampLevel")) add("mega-ramp offer");
    // An interstitial is recognised by the loading panel's pending close, so Outcome must be read
    // before that delay runs out.
    if (hub.IsInvoking("LoadingPannelDIsable")) add("interstitial");
    return seen.empty() ? "nothing" : seen;
}

template <class Mission>
Mission& RunningMission(HubRun& run) {
    // Puts the mission on an object of its own. The caller still has to set its active flag and
    // point the hub's field at it.
    return run.Create("Mission").AddComponent<Mission>();
}

TEST(HubOfferTimer, WhatATickOpensOrRequestsInEachStateOfTheHero) {
    using Setup = std::function<void(HubRun&, Hub&)>;
    struct Row {
        const char* state;
        Setup setup;
        const char* outcome;
    };
    // The flags are copied into a vector because the setup runs later, in the loop over the rows,
    // when the array behind the initializer list no longer exists.
    const auto flags = [](std::initializer_list<bool Hub::*> set) -> Setup {
        return [list = std::vector<bool Hub::*>(set)](HubRun&, Hub& hub) {
            for (bool Hub::*flag : list) hub.*flag = true;
        };
    };
    // The car flag belongs to the HUD and not to the hub, so it can't go through `flags`.
    const Setup inCar = [](HubRun& run, Hub&) { run.hud->EnterCarBool = true; };
    // The same two flags without a running hunt give the mega-ramp offer, as the boat row shows;
    // the active mission is what turns the outcome into an interstitial.
    const Setup sharkHunt = [](HubRun& run, Hub& hub) {
        hub.BoatSpawnBool = hub.RideJhulaBool = true;
        auto& hunt = RunningMission<HeroBoatModeController>(run);
        hunt.isBoatModeActive = true;
        hub._BoatModeController = &hunt;
    };
    // Here the ride flag is the HUD's car flag, and the running mission is the one held in
    // `_HelicopterModeController`.
    const Setup carMission = [](HubRun& run, Hub& hub) {
        run.hud->EnterCarBool = hub.RideJhulaBool = true;
        auto& mission = RunningMission<HeroHelicopterModeController>(run);
        mission.isHelicopterModeActive = true;
        hub._HelicopterModeController = &mission;
    };
    // The rows fall into two groups. Without `RideJhulaBool`, one busy flag is enough for an
    // interstitial. With it, the hero alone still gets the cars panel, a phone panel or flight
    // gives nothing, and the robot or the boat brings the mega-ramp offer. A further flag changes
    // that again: robot and flight give an interstitial, robot and mega ramp nothing.
    const Row rows[] = {
        {"on foot", flags({}), "cars panel"},
        {"on the motorbike", flags({&Hub::MotorbikeBool}), "interstitial"},
        {"in a traffic car", inCar, "interstitial"},
        {"in the helicopter", flags({&Hub::HelicopterSpawnBool}), "interstitial"},
        {"as the water creature", flags({&Hub::CrocodileSpawnBool}), "interstitial"},
        {"in the boat", flags({&Hub::BoatSpawnBool}), "interstitial"},
        {"as the robot", flags({&Hub::SpwanRobotBool}), "interstitial"},
        {"as the dinosaur", flags({&Hub::SpwanDinoBool}), "interstitial"},
        {"as the buffalo", flags({&Hub::BuffaloSpawnBool}), "interstitial"},
        {"as the gorilla", flags({&Hub::GorillaSpawnBool}), "interstitial"},
        {"flying", flags({&Hub::Flying}), "interstitial"},
        {"in the home zone", flags({&Hub::EnterHomeBool}), "interstitial"},
        {"with a phone panel open", flags({&Hub::ScrollBool}), "interstitial"},
        {"bottle shooting", flags({&Hub::BottleShootingBool}), "interstitial"},
        {"duck shooting", flags({&Hub::DuckShootingBool}), "interstitial"},
        {"in the war zone", flags({&Hub::WarZoneBool}), "interstitial"},
        {"on the fish mission", flags({&Hub::CrocodileMissionBool}), "interstitial"},
        {"on the mega ramp", flags({&Hub::MegaRampBool}), "interstitial"},
        {"car parking", flags({&Hub::CarParkingBool}), "interstitial"},
        {"on a fun-fair ride, no panel open", flags({&Hub::RideJhulaBool}), "cars panel"},
        {"on a fun-fair ride with a phone panel open", flags({&Hub::RideJhulaBool, &Hub::ScrollBool}), "nothing"},
        {"on a fun-fair ride, flying", flags({&Hub::RideJhulaBool, &Hub::Flying}), "nothing"},
        {"on a fun-fair ride as the robot", flags({&Hub::RideJhulaBool, &Hub::SpwanRobotBool}), "mega-ramp offer"},
        {"on a fun-fair ride as the robot, flying", flags({&Hub::RideJhulaBool, &Hub::SpwanRobotBool, &Hub::Flying}),
         "interstitial"},
        {"on a fun-fair ride as the robot, on the mega ramp",
         flags({&Hub::RideJhulaBool, &Hub::SpwanRobotBool, &Hub::MegaRampBool}), "nothing"},
        {"on a fun-fair ride in the boat", flags({&Hub::RideJhulaBool, &Hub::BoatSpawnBool}), "mega-ramp offer"},
        {"on a fun-fair ride in the boat, hunting sharks", sharkHunt, "interstitial"},
        {"on a fun-fair ride in a car, destroying vehicles", carMission, "interstitial"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        // A new run for each row, since a tick leaves panels open and calls pending that would
        // show up in the next row's outcome.
        HubRun run;
        Hub& hub = run.StartHub(false);
        row.setup(run, hub);
        // The tick is called directly and no time is stepped afterwards, so the delayed calls it
        // makes are still pending when Outcome looks for them.
        hub.WaitingLoadingPannel();
        EXPECT_EQ(Outcome(hub), row.outcome);
        EXPECT_TRUE(hub.IsInvoking("WaitingLoadingPannel")) << "the timer re-arms on every tick";
    }
}

TEST(HubOfferTimer, OnFootTheTicksAlternateThePhonePanelsInTurnWithTheMegaRampAndCarParkingOffers) {
    HubRun run;
    Hub& hub = run.StartHub(false);
    // Pointers to the hub's fields, so that each tick reads what the field holds at that moment.
    const std::pair<const char*, const Hub::ObjectRef*> panels[] = {
        {"cars", &hub.MobileCarsPannel},     {"helicopters", &hub.MobileHelicoptersPannel},
        {"powers", &hub.MobileAbilitesPannel}, {"guns", &hub.MobileGunsPannel},
        {"bikes", &hub.MobileBikesPannel},   {"mega ramp", &hub.MegaRampPannel},
        {"car parking", &hub.CarParkingPannel},
    };
    std::vector<std::string> opened;
    // Eleven ticks are the fewest that show the phone panels starting over: they come on ticks 0,
    // 2, 4, 6 and 8, and the cars panel again on tick 10. The odd ticks alternate the two offers,
    // beginning with the mega ramp.
    for (int tick = 0; tick < 11; ++tick) {
        hub.WaitingLoadingPannel();
        for (const auto& [name, panel] : panels) {
            if (!HubRun::Shown(*panel)) continue;
            opened.push_back(name);
            if (panel == &hub.MegaRampPannel || panel == &hub.CarParkingPannel) continue;
            // The panel's list is the one a scroll moves.
            const engine::Transform& list = *(*panel)->transform().GetChild(0)->GetChild(0);
            // Opening a phone panel must also point `scrollRect` at that panel's list, or the
            // auto-scroll would move the list of a panel opened earlier.
            EXPECT_EQ(hub.scrollRect.get(), list.gameObject().GetComponent<engine::ScrollView>()) << name;
            EXPECT_TRUE(hub.ScrollBool);
        }
        // The player closes what opened.
        for (const auto& [name, panel] : panels) (*panel)->SetActive(false);
        // Cleared by hand because the panels were hidden directly. Left set, the next tick would
        // take the phone as open and request an interstitial instead of opening something.
        hub.ScrollBool = false;
    }
    const std::vector<std::string> expected = {"cars",  "mega ramp", "helicopters", "car parking", "powers", "mega ramp",
                                               "guns",  "car parking", "bikes",     "mega ramp",   "cars"};
    EXPECT_EQ(opened, expected);
    // No time has been stepped, so the close of the mega-ramp offer from tick 9 is still waiting.
    EXPECT_TRUE(hub.IsInvoking("DisableMegaRampLevel")) << "the last offer closes by itself";
    for (const auto& line : run.log().entries())
        EXPECT_EQ(line.message.find("phone panel"), std::string::npos) << line.message;
}

TEST(HubOfferTimer, AHubWhoseTimerTicksAllocatesNothing) {
    HubRun run;
    Hub& hub = run.StartHub(false);
    // Starts the timer itself, so the ticks below come from stepped time and not from direct
    // calls.
    hub.AdWaiting();
    // A phone panel opens and, left open, the next ticks request interstitials. The first cycles grow
    // the engine's lists of delayed calls to their size.
    run.StepSeconds(3 * scenes::world::kInterstitalTimer + 10);
    // The panel from the first tick must still be open: it keeps the hero busy, so the measured
    // ticks take the interstitial path already run during the warm-up.
    ASSERT_TRUE(HubRun::Shown(hub.MobileCarsPannel));
    // The counter is a running total, so the difference is what matters. It is read after the
    // assertion above, which keeps that check's own work out of the measurement.
    const std::size_t before = engine::testing::allocationCount;
    run.StepSeconds(2 * scenes::world::kInterstitalTimer + 6);  // two ticks and the loading panel's closes
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
}

}  // namespace
