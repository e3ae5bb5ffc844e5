// The phone menu's picks on the game world's hub: what each takes, the events it sends and whether it
// requests an interstitial; a bike picked again replaces its last copy; the auto-scroll and its stops.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIEventSystem.h"
#include "modes/population/VehicleSpawner.h"
#include "scenes/world/DriveMissionsBuilder.h"
#include "scenes/world/DrivingBuilder.h"
#include "scenes/world/PhoneBuilder.h"
#include "scenes/world/RidesBuilder.h"
#include "tests/hero/hub/HubFixture.h"

namespace {

using hub_testing::HubRun;
using Hub = HeroPlayerSkinsHandler;

// The game world's hub with the air and sea district, four phone cars and two phone bikes.
Hub& StartPhone(HubRun& run) {
    // The callback fills the world while StartWorldHub sets it up, so the hub starts with its
    // vehicle lists in place. It captures `run` by reference and uses the hub and hero that the
    // run holds by then.
    return run.StartWorldHub(true, [&](engine::World& world) {
        const std::array characters{run.hero};
        scenes::world::BuildAirAndSea(world, *run.hub, characters, world.CreateObject("Level").transform());
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject& car = world.CreateObject("MobileCar_" + std::to_string(i));
            // Hidden at first, so that an active car after a pick proves that the pick showed it.
            car.SetActive(false);
            run.hub->MobileCars.emplace_back(&car);
        }
        for (int i = 0; i < 2; ++i)
            run.hub->DummyBikes.emplace_back(&world.CreateObject("DummyBike_" + std::to_string(i)));
    });
}

std::vector<std::string> PickEvents(const HubRun& run) {
    // Keeps the order in which the events were sent, and the rows compare it. `FB_GamePlay` is
    // left out because it is not a pick's event, and so are names without the `FB_` prefix.
    std::vector<std::string> sent;
    for (const std::string& name : run.AnalyticsEvents())
        if (name.starts_with("FB_") && name != "FB_GamePlay") sent.push_back(name);
    return sent;
}

// A total since the run began, so a test has to compare it with a count taken earlier.
int Interstitials(const HubRun& run) { return run.Calls("ads-mediation", "ShowInterstitial"); }

TEST(HubPhone, EachPickTakesItsEntrySendsItsEventsAndRequestsAnInterstitialButCarAndBike0) {
    struct Row {
        const char* what;
        std::function<void(Hub&)> pick;
        std::vector<std::string> events;
        bool interstitial;
        std::function<bool(const Hub&)> taken;
        // Rows that leave this out expect the phone to close. The creature that does not exist is
        // the one row that sets it to false.
        bool closesThePhone = true;
    };
    // The exceptions are what to watch. Car 0 and bike 0 request no interstitial, and bike 0 sends
    // no count event either. The creature's event names carry no index. Creature 4 is not in the
    // list, so it sends nothing, sets no ride flag and leaves the phone open, yet still requests
    // an interstitial.
    const Row rows[] = {
        {"car 0",
         [](Hub& h) { h.SelectMobileCars(0); },
         {"FB_Cars0", "FB_MobileCarCount0"},
         false,
         [](const Hub& h) { return h.MobileCars[0]->activeSelf() && h.SelectMobileCarsBool; }},
        {"car 3",
         [](Hub& h) { h.SelectMobileCars(3); },
         {"FB_Cars3", "FB_MobileCarCount3"},
         true,
         [](const Hub& h) { return h.MobileCars[3]->activeSelf(); }},
        {"bike 0",
         [](Hub& h) { h.SelectMobileBikes(0); },
         {"FB_Bike0"},
         false,
         [](const Hub& h) { return h.DummyMotorbikePrefab && h.DummyMotorbikePrefab->activeSelf(); }},
        {"bike 1",
         [](Hub& h) { h.SelectMobileBikes(1); },
         {"FB_Bike1", "FB_MobileBikeCount1"},
         true,
         [](const Hub& h) { return h.BikeCounter == 1 && h.DummyMotorbikePrefab; }},
        {"gun 11",
         [](Hub& h) { h.SelectMobileGuns(11); },
         {"FB_MobileGunCount11"},
         true,
         [](const Hub& h) { return h.GunPrice[11] == 0 && engine::Preferences::GetInt("GunPrice11", 1) == 0; }},
        {"helicopter 1",
         [](Hub& h) { h.SelectMobileHelicopter(1); },
         {"FB_Helicopter1", "FB_MobileHelicopterCount1"},
         true,
         [](const Hub& h) { return h.HelicopterSpawnBool && h.InstantiatedHelicopter == h.Helicopter[1].get(); }},
        {"creature 1",
         [](Hub& h) { h.SelectMobileCrocodile(1); },
         {"FB_Crocodile", "FB_MobileCrocodile"},
         true,
         [](const Hub& h) { return h.CrocodileSpawnBool && h.InstantiatedCrocodile == h.Crocodile[1].get(); }},
        {"creature 4, which there is not",
         [](Hub& h) { h.SelectMobileCrocodile(4); },
         {},
         true,
         [](const Hub& h) { return !h.CrocodileSpawnBool; },
         false},
        {"boat 0",
         [](Hub& h) { h.SelectMobileBoat(0); },
         {"FB_Boat0", "FB_MobileBoatCount0"},
         true,
         [](const Hub& h) { return h.BoatSpawnBool; }},
        {"power 1",
         [](Hub& h) { h.SelectMobileAbilities(1); },
         {"FB_Abilitites1", "FB_MobileAbilityCount1"},
         true,
         [](const Hub& h) {
             // The default passed to GetInt is 1, so a price that was not saved reads as 1 and
             // fails. A 0 can come only from the stored preference; the gun row and the next power
             // row use the same trick.
             return h._AbilitiesButon.AbilititesPrice[1] == 0 && engine::Preferences::GetInt("AbilityPrice1", 1) == 0;
         }},
        {"power 2",
         [](Hub& h) { h.SelectMobileAbilities(2); },
         {"FB_Abilitites2", "FB_MobileAbilityCount2"},
         true,
         [](const Hub& h) { return h.AbilityCounter == 2 && engine::Preferences::GetInt("AbilityPrice2", 1) == 0; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        HubRun run;
        Hub& hub = StartPhone(run);
        // The phone is opened first, or the check that a pick closes it would pass without the
        // pick doing anything.
        hub.ActiveMobilePannel();
        // Counted after the phone has opened, so a request made by the opening is not charged to
        // the pick.
        const int shown = Interstitials(run);
        row.pick(hub);
        // Two frames pass before the checks, which gives work put off to the next frame time to
        // finish.
        run.Step(2);
        EXPECT_EQ(PickEvents(run), row.events);
        EXPECT_EQ(Interstitials(run), shown + (row.interstitial ? 1 : 0));
        EXPECT_TRUE(row.taken(hub));
        EXPECT_EQ(HubRun::Shown(hub.MobileCanvas), !row.closesThePhone);
    }
}

TEST(HubPhone, ABikePickedAgainReplacesTheCopyTheLastPickMade) {
    HubRun run;
    Hub& hub = StartPhone(run);
    hub.SelectMobileBikes(1);
    run.Step();
    // This Ref follows the first copy itself, while `DummyMotorbikePrefab` moves on to the second.
    // It turns false when the copy is destroyed, and the step after the second pick leaves time
    // for a removal at the end of the frame.
    const engine::Ref<engine::SceneObject> first = hub.DummyMotorbikePrefab;
    hub.SelectMobileBikes(1);
    run.Step();
    EXPECT_FALSE(first) << "the first copy is gone";
    EXPECT_TRUE(hub.DummyMotorbikePrefab);
}

// The cars panel scrolls from bottom to top in `scrollDuration`; a car picked stops it, and a second
// scroll started takes over from the first.
TEST(HubPhone, TheAutoScrollReachesTheTopInItsDurationAndStopsWhenACarIsPickedOrAnotherStarts) {
    HubRun run;
    Hub& hub = StartPhone(run);
    // Opening the panel is what sets `scrollRect`, the view that StartScroll moves, so it has to
    // come first.
    hub.EnableMobileCarPannel();
    engine::ScrollView* view = hub.scrollRect.get();
    ASSERT_NE(view, nullptr);
    // In the normalized position 0 is the bottom and 1 the top. The figures below fit a scroll of
    // one second: about 0.5 after half a second, and exactly 1 after 1.1 s, with no overshoot.
    view->SetVerticalNormalizedPosition(0);
    hub.StartScroll();
    run.StepSeconds(0.5);
    EXPECT_NEAR(view->normalizedPosition().y, 0.5f, 0.05f);
    run.StepSeconds(0.6);
    EXPECT_NEAR(view->normalizedPosition().y, 1, 1e-5f);

    view->SetVerticalNormalizedPosition(0);
    hub.StartScroll();
    run.StepSeconds(0.3);
    hub.SelectMobileCars(2);
    // Read right after the pick with no step between, at roughly 0.3. The following second would
    // be enough for a scroll still running to reach the top.
    const float stopped = view->normalizedPosition().y;
    run.StepSeconds(1);
    EXPECT_FLOAT_EQ(view->normalizedPosition().y, stopped);

    // The first scroll is halfway when the second starts, and the second begins again at the
    // bottom: 0.6 s later the view is at 0.6. A first scroll still running would have reached the
    // top by then, 1.1 s after its start.
    view->SetVerticalNormalizedPosition(0);
    hub.StartScroll();
    run.StepSeconds(0.5);
    hub.StartScroll();
    run.StepSeconds(0.6);
    EXPECT_NEAR(view->normalizedPosition().y, 0.6f, 0.05f) << "only the second scroll moves the view";
}

// The phone's cars and bikes as the world places them: a car's entry puts a copy of its parked car 5 m
// ahead of the hero, lifted 2 m, a bike's entry its parked bike 3 m ahead; the summary counts them.
TEST(HubPhone, TheWorldsCarAndBikeEntriesPutTheirVehiclesAheadOfTheHero) {
    HubRun run;
    Hub& hub = run.StartWorldHub(true, [&](engine::World& world) {
        scenes::world::BuildDriving(world, *run.hub);
        scenes::world::BuildDriveMissions(world, *run.hub);
        scenes::world::BuildPhone(world, *run.hub);
    });
    const engine::Transform& body = hub.SelectedPlayer->transform();
    // Both are copies taken before the picks, so the expected places do not depend on what a pick
    // does to the hero.
    const engine::Vector3 at = body.position(), ahead = body.forward();
    hub.MobileVehiclePannel();
    // The pick goes through the entry's button and not through the hub's method, so the wiring
    // made by the phone builder is tested too. The panel with the entry is opened first.
    ASSERT_TRUE(engine::UIEventSystem::Current()->ClickByName("SelectMobileCars_0"));
    run.Step();
    const VehicleSpawner& spawner = *hub._VehicleSpawner;
    ASSERT_EQ(spawner.vehicles.size(), 1u);
    const engine::SceneObject* car = spawner.vehicles.back().get();
    ASSERT_NE(car, nullptr);
    EXPECT_NE(car, hub.MobileCars[0].get()) << "a copy of the parked car";
    // With the hero at the origin facing +z, for example, the car belongs at (0, 2, 5) and the
    // bike below at (0, 0, 3), since the bike is not lifted.
    EXPECT_LT((car->transform().position() - (at + ahead * 5 + engine::Vector3{0, 2, 0})).magnitude(), 1e-3f);
    hub.MobileBikePannel();
    ASSERT_TRUE(engine::UIEventSystem::Current()->ClickByName("SelectMobileBikes_0"));
    run.Step();
    ASSERT_EQ(spawner.vehicles.size(), 2u);
    // The bike is held in two places, as the newest entry of the spawner's list and in the hub's
    // own field, and both must name the same copy.
    EXPECT_EQ(spawner.vehicles.back().get(), hub.DummyMotorbikePrefab.get());
    EXPECT_LT((hub.DummyMotorbikePrefab->transform().position() - (at + ahead * 3)).magnitude(), 1e-3f);
    nlohmann::json summary;
    scenes::world::DescribeDriving(summary);
    // One car and one bike: the summary has to agree with the two entries in the spawner's list.
    EXPECT_EQ(summary["rewardVehicles"], 2);
}

}  // namespace
