// The modes' starts and ends on the hub: a shooting mode started from each ride, the war zone from the
// helicopter, the jungle stunt suspending a car and bringing it back, the ends, the stunt ramps and the
// car reset.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "kits/car_physics/XVB_CarCamera.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "modes/stunts/CarHandler.h"
#include "scenes/world/StuntRampBuilder.h"
#include "scenes/world/TeleportLayout.h"
#include "tests/hero/hub/HubFixture.h"

namespace {

using engine::SceneObject;
using hub_testing::HubRun;
using Hub = HeroPlayerSkinsHandler;

// The hub's ride and body objects and the car HUD's, as the rides build them, all shown.
struct Rides {
    SceneObject* camera = nullptr;
    SceneObject* car = nullptr;
};

SceneObject& Made(HubRun& run, Hub::ObjectRef& field, const char* name) {
    SceneObject& object = run.world().CreateObject(name);
    field = &object;
    return object;
}

Rides MakeRides(HubRun& run, Hub& hub) {
    for (auto [field, name] : std::initializer_list<std::pair<Hub::ObjectRef Hub::*, const char*>>{
             {&Hub::GorillaCanvas, "GorillaCanvas"},
             {&Hub::InstantiatedGorilla, "InstantiatedGorilla"},
             {&Hub::BuffaloCanvas, "BuffaloCanvas"},
             {&Hub::InstantiatedBuffalo, "InstantiatedBuffalo"},
             {&Hub::InstantiatedBoat, "InstantiatedBoat"},
             {&Hub::CrocodileCanvas, "CrocodileCanvas"},
             {&Hub::CrocodileCamera, "CrocodileCamera"},
             {&Hub::InstantiatedCrocodile, "InstantiatedCrocodile"},
             {&Hub::HelicopterCanvas, "HelicopterCanvas"},
             {&Hub::HelicopterCamera, "HelicopterCamera"},
             {&Hub::InstantiatedHelicopter, "InstantiatedHelicopter"},
         })
        Made(run, hub.*field, name);
    HeroUIManager& hud = *run.hud;
    for (auto* field : {&hud.XVB_Canvas, &hud.XVBCarEnterButton, &hud.XVBCarExitButton})
        *field = &run.world().CreateObject("car HUD");
    Rides rides;
    rides.car = &run.world().CreateObject("DrivenCar");
    hud.CurrentXvbCar = rides.car;
    hud.LastInstantiatedTrafficCarModel = rides.car;
    rides.camera = &hub._vThirdPersonCamera->gameObject();
    return rides;
}

bool Shown(const Hub::ObjectRef& object) { return HubRun::Shown(object); }

SceneObject& Template(HubRun& run, const char* name) {
    SceneObject& made = run.world().CreateObject(name);
    made.SetActive(false);
    return made;
}

struct StartCase {
    const char* ride;
    std::function<void(Hub&, HeroUIManager&)> ride_on;
    std::vector<Hub::ObjectRef Hub::*> hidden;  // the ride's objects the start hides
};

// Bottle shooting from foot and from each ride: the ride's objects hidden, its leaving called, and the
// hero back on its feet. The boat and the water creature are hidden and flagged off, so the
// hero stands at the range (and goes home at the end).
TEST(HubModes, BottleShootingStartsFromEachRide) {
    const std::vector<StartCase> cases = {
        {"on foot", [](Hub&, HeroUIManager&) {}, {}},
        {"motorbike", [](Hub& h, HeroUIManager&) { h.MotorbikeBool = true; },
         {&Hub::MotorbikePrefab, &Hub::MotorCycleCanvas}},
        {"boat", [](Hub& h, HeroUIManager&) { h.BoatSpawnBool = true; }, {&Hub::InstantiatedBoat}},
        {"water creature", [](Hub& h, HeroUIManager&) { h.CrocodileSpawnBool = true; },
         {&Hub::CrocodileCanvas, &Hub::CrocodileCamera, &Hub::InstantiatedCrocodile}},
        {"helicopter", [](Hub& h, HeroUIManager&) { h.HelicopterSpawnBool = true; },
         {&Hub::HelicopterCanvas, &Hub::HelicopterCamera, &Hub::InstantiatedHelicopter}},
        {"gorilla", [](Hub& h, HeroUIManager&) { h.GorillaSpawnBool = true; },
         {&Hub::GorillaCanvas, &Hub::InstantiatedGorilla}},
        {"buffalo", [](Hub& h, HeroUIManager&) { h.BuffaloSpawnBool = true; }, {&Hub::BuffaloCanvas}},
        {"car", [](Hub&, HeroUIManager& hud) { hud.EnterCarBool = true; }, {}},
    };
    for (const StartCase& start : cases) {
        SCOPED_TRACE(start.ride);
        HubRun run;
        Hub& hub = run.StartWorldHub(true);
        const Rides rides = MakeRides(run, hub);
        start.ride_on(hub, *run.hud);
        hub.SelectedPlayer->SetActive(false);
        for (auto offer : {&Hub::CarShootingButton, &Hub::MotorCycleSpwanButton, &Hub::HelicopterRewardPannel,
                           &Hub::BoatRewardPannel})
            (hub.*offer)->SetActive(true);
        hub.StartBottleShooting();
        for (auto object : start.hidden) EXPECT_FALSE(Shown(hub.*object)) << (hub.*object)->name();
        EXPECT_TRUE(hub.BottleShootingBool);
        EXPECT_TRUE(Shown(hub.SelectedPlayer));
        EXPECT_TRUE(rides.camera->activeSelf());
        EXPECT_FALSE(hub.BoatSpawnBool);
        EXPECT_FALSE(hub.CrocodileSpawnBool);
        for (auto offer : {&Hub::CarShootingButton, &Hub::MotorCycleSpwanButton, &Hub::HelicopterRewardPannel,
                           &Hub::BoatRewardPannel})
            EXPECT_FALSE(Shown(hub.*offer)) << (hub.*offer)->name();
        if (std::string(start.ride) == "car") {
            EXPECT_FALSE(rides.car->activeSelf());
            EXPECT_TRUE(Shown(run.hud->XVB_Canvas));
            EXPECT_FALSE(Shown(run.hud->XVBCarExitButton));
        }
        EXPECT_EQ(run.AnalyticsEvents().back(), "FB_MegaRamp");
    }
}

// The war zone from the helicopter: the hero and its camera hidden, every ride flag and the car flag off,
// and the duck event, whose name the dashboards read for it.
TEST(HubModes, TheWarZoneFromTheHelicopterClearsEveryRide) {
    HubRun run;
    Hub& hub = run.StartWorldHub(true);
    const Rides rides = MakeRides(run, hub);
    hub.HelicopterSpawnBool = hub.MotorbikeBool = hub.SpwanRobotBool = true;
    run.hud->EnterCarBool = true;
    hub.EnterWarZoneMode();
    EXPECT_TRUE(hub.WarZoneBool);
    EXPECT_FALSE(Shown(hub.InstantiatedHelicopter));
    EXPECT_FALSE(Shown(hub.SelectedPlayer));
    EXPECT_FALSE(rides.camera->activeSelf());
    for (bool flag : {hub.GorillaSpawnBool, hub.BuffaloSpawnBool, hub.SpwanRobotBool, hub.SpwanDinoBool,
                      hub.BoatSpawnBool, hub.CrocodileSpawnBool, hub.HelicopterSpawnBool, hub.MotorbikeBool,
                      run.hud->EnterCarBool})
        EXPECT_FALSE(flag);
    EXPECT_EQ(run.AnalyticsEvents().back(), "FB_StartDuckShooting");
    hub.EndWarZone();
    EXPECT_FALSE(hub.WarZoneBool);
    EXPECT_TRUE(Shown(hub.SelectedPlayer));
    EXPECT_LT((hub.SelectedPlayer->transform().position() - scenes::world::kTeleportLocations[2].position).magnitude(),
              1e-3f);
}

// The jungle stunt in a weapon car: the car hidden with the hero; its end shows the car again with its
// exit and fire buttons and the car camera on it, and keeps the car flag.
TEST(HubModes, TheJungleStuntSuspendsTheCarAndBringsItBack) {
    HubRun run;
    Hub& hub = run.StartWorldHub(true);
    const Rides rides = MakeRides(run, hub);
    rides.car->AddComponent<CarHandler>().EnableWeapon = true;
    run.hud->EnterCarBool = true;
    hub.StartJungleStunt();
    EXPECT_TRUE(hub.JungleStuntBool);
    EXPECT_FALSE(rides.car->activeSelf());
    EXPECT_FALSE(Shown(hub.SelectedPlayer));
    EXPECT_FALSE(Shown(hub.PlayerCanvas));
    EXPECT_EQ(run.AnalyticsEvents().back(), "FB_JungleStunt");
    run.hud->XVBCarExitButton->SetActive(false);
    hub.EndJungleStunt();
    EXPECT_TRUE(run.hud->EnterCarBool);
    EXPECT_TRUE(rides.car->activeSelf());
    EXPECT_TRUE(Shown(run.hud->XVBCarExitButton));
    EXPECT_TRUE(Shown(hub.CarShootingButton));
    EXPECT_TRUE(run.hud->XVB_Camera->gameObject().activeSelf());
    EXPECT_EQ(run.hud->XVB_Camera->target(), &rides.car->transform());
    EXPECT_FALSE(Shown(hub.SelectedPlayer)) << "the hero stays in the car";
}

// A shooting mode's end: an on-foot hero goes home; the flag goes and the camera's limits come back 4 s
// later. A boat the start took leaves no flag behind, so its rider goes home too.
TEST(HubModes, TheEndOfAShootingModeTakesTheHeroHome) {
    for (const bool fromTheBoat : {false, true}) {
        SCOPED_TRACE(fromTheBoat ? "from the boat" : "on foot");
        HubRun run;
        Hub& hub = run.StartWorldHub(true);
        MakeRides(run, hub);
        hub.BoatSpawnBool = fromTheBoat;
        hub.StartDuckShooting();
        hub.EndDuckShooting();
        EXPECT_FALSE(hub.DuckShootingBool);
        EXPECT_LT(
            (hub.SelectedPlayer->transform().position() - scenes::world::kTeleportLocations[2].position).magnitude(),
            1e-3f);
        run.StepSeconds(3.5f);
        EXPECT_TRUE(hub.IsInvoking("DisableCameraAutoFocus"));
        run.StepSeconds(1);
        EXPECT_FALSE(hub.IsInvoking("DisableCameraAutoFocus"));
    }
}

// A ramp 10 m ahead of the driven car, facing its way; a second within 10 s replaces it; each goes after
// 10 s. The car reset puts the car upright with its own heading, 4 m above and 2 m aside of where it lay.
TEST(HubModes, StuntRampsReplaceEachOtherAndTheCarResetsUpright) {
    HubRun run;
    Hub& hub = run.StartWorldHub(false);
    const Rides rides = MakeRides(run, hub);
    hub.rampPrefab = &Template(run, "Ramp");
    rides.car->transform().SetPositionAndRotation({10, 0, 10}, engine::Quaternion::Euler(0, 90, 0));
    hub.SpawnRamp();
    const Hub::ObjectRef first = hub.currentRamp;
    ASSERT_TRUE(first);
    EXPECT_LT((first->transform().position() - engine::Vector3{20, 0, 10}).magnitude(), 1e-3f);
    EXPECT_NEAR(first->transform().eulerAngles().y, 90, 1e-2f);
    run.StepSeconds(5);
    hub.SpawnRamp();
    run.Step(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(hub.currentRamp);
    run.StepSeconds(10.1f);
    EXPECT_FALSE(hub.currentRamp);

    rides.car->transform().SetPositionAndRotation({10, 0, 10}, engine::Quaternion::Euler(0, 30, 170));
    hub.ResetCar();
    const engine::Vector3 angles = rides.car->transform().eulerAngles();
    EXPECT_LT((rides.car->transform().position() - engine::Vector3{12, 4, 12}).magnitude(), 1e-3f);
    EXPECT_NEAR(angles.x, 0, 1e-2f);
    EXPECT_NEAR(angles.z, 0, 1e-2f);
}

// The tank mission: its vehicles at their points and the driven car at its start, with the fire button; a
// second start clears the first one's vehicles and never the car being driven.
TEST(HubModes, ATankMissionRestartKeepsTheDrivenCar) {
    HubRun run;
    Hub& hub = run.StartWorldHub(false);
    const Rides rides = MakeRides(run, hub);
    SceneObject& tank = Template(run, "Tank");
    hub.TankMissionVehicles = {&tank, &tank};
    for (const float x : {30.0f, 40.0f}) {
        SceneObject& point = run.world().CreateObject("TankPoint");
        point.transform().SetPosition({x, 0, 0});
        hub.TankMissionVehiclePoints.emplace_back(&point);
    }
    SceneObject& start = run.world().CreateObject("TankMissionSpwanPoint");
    start.transform().SetPosition({5, 0, 5});
    hub.TankMissionSpwanPoint = {&start};
    hub.StartTankMission();
    ASSERT_EQ(hub.InstantiatedTankMissionVehicles.size(), 2u);
    const Hub::ObjectRef first = hub.InstantiatedTankMissionVehicles[0];
    EXPECT_LT((first->transform().position() - engine::Vector3{30, 0, 0}).magnitude(), 1e-4f);
    EXPECT_TRUE(hub.TankMissionBool);
    EXPECT_TRUE(Shown(hub.CarShootingButton));
    EXPECT_FALSE(Shown(run.hud->XVBCarExitButton));
    EXPECT_LT((rides.car->transform().position() - engine::Vector3{5, 0, 5}).magnitude(), 1e-4f);
    hub.StartTankMission();
    run.Step(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(hub.InstantiatedTankMissionVehicles.size(), 2u);
    const Hub::ObjectRef car = rides.car;
    EXPECT_TRUE(car) << "the driven car stays";
}

// The world's stunt ramp: the car HUD's ramp button puts a slope to drive up 10 m ahead of the driven car, and
// the bike HUD's one ahead of the bike.
TEST(HubModes, TheHudsRampButtonsPutTheWorldsRampAhead) {
    HubRun run;
    Hub& hub = run.StartWorldHub(false, [&run](engine::World& world) {
        if (auto* hud = world.FindObjectOfType<HeroUIManager>(true)) hud->XVB_Canvas = &world.CreateObject("XVB_Canvas");
        scenes::world::BuildStuntRamp(world, *run.hub);
    });
    ASSERT_TRUE(hub.RampButton && hub.MotorCycleCanvas && hub.MotorbikePrefab);
    engine::SceneObject& car = run.world().CreateObject("DrivenCar");
    car.transform().SetPositionAndRotation({0, 0, 50}, engine::Quaternion::Euler(0, 90, 0));
    run.hud->CurrentXvbCar = &car;
    engine::Transform* bikeButton = hub.MotorCycleCanvas->transform().Find("SpawnRampBike");
    ASSERT_NE(bikeButton, nullptr);
    struct Case {
        engine::SceneObject* button;
        const engine::SceneObject* vehicle;
    };
    for (const Case& ramp : {Case{hub.RampButton.get(), &car}, Case{&bikeButton->gameObject(), hub.MotorbikePrefab.get()}}) {
        SCOPED_TRACE(ramp.button->name());
        ramp.button->GetComponent<engine::Button>()->onClick.Invoke();
        ASSERT_TRUE(hub.currentRamp);
        const engine::Transform& at = ramp.vehicle->transform();
        EXPECT_LT((hub.currentRamp->transform().position() - (at.position() + at.forward() * 10)).magnitude(), 1e-3f);
        const auto* slope = hub.currentRamp->GetComponentInChildren<engine::BoxCollider>();
        ASSERT_NE(slope, nullptr);
        EXPECT_FALSE(slope->isTrigger());
    }
}

}  // namespace
