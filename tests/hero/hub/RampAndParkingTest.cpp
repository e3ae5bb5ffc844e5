// The mega ramp and car parking on the game world's hub: an accepted offer starts its level with a copy
// of its car at the start, the parking car is drawn from every car, a reset holds the car still for
// 0.2 s, and ending a level brings back what was active, the mega ramp with an interstitial.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "kits/car_physics/XVB_CarCamera.h"
#include "kits/car_physics/XVB_CarController.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "modes/stunts/CarHandler.h"
#include "modes/stunts/FinishPointHandler.h"
#include "scenes/world/RampAndParkingBuilder.h"
#include "tests/hero/hub/HubFixture.h"

namespace {

using hub_testing::HubRun;
using Hub = HeroPlayerSkinsHandler;

class RampAndParking : public HubRun {
public:
    Hub& Start() {
        return StartWorldHub(false, [&](engine::World& world) {
            scenes::world::BuildRampAndParking(world, *hub);
            for (auto [member, name] : {std::pair{&Hub::InstantiatedHelicopter, "Helicopter"},
                                        std::pair{&Hub::HelicopterCanvas, "HelicopterCanvas"},
                                        std::pair{&Hub::HelicopterCamera, "HelicopterCamera"}}) {
                hub->*member = &world.CreateObject(name);
                (hub->*member)->SetActive(false);
            }
        });
    }
    bool AdRequested() const { return hub->IsInvoking("LoadingPannelDIsable"); }
    bool HeroCameraShown() const { return hub->_vThirdPersonCamera->gameObject().activeSelf(); }

    // The level at `index` started, and its finish zone.
    FinishPointHandler* StartLevel(bool parking, int index) {
        (parking ? hub->CarParkingCount : hub->MegaRampCount) = index;
        parking ? hub->StartCarParking() : hub->StartMegaRamp();
        Step();
        const Hub::Objects& levels = parking ? hub->CarParking : hub->MegaRamps;
        return levels[static_cast<std::size_t>(index)]->GetComponentInChildren<FinishPointHandler>();
    }
    // The level's car entering `zone`.
    void DriveInto(bool parking, const engine::SceneObject& zone) {
        const Hub::ObjectRef& car = parking ? hub->CarParkingSpawnVehicle : hub->RampSpawnVehicle;
        car->GetComponent<CarHandler>()->OnTriggerEnter(*zone.GetComponent<engine::Collider>());
    }
};

TEST(RampAndParkingLevels, AnAcceptedOfferStartsItsLevelWithACopyOfItsCarAtTheStart) {
    RampAndParking run;
    Hub& hub = run.Start();
    hub.MegaRampCount = 2;
    hub.OpenOffer(hub.MegaRampPannel, 21);
    hub.Invoke("DisableMegaRampLevel", 5);
    run.StepSeconds(2);
    hub.WatchVideoReward();
    EXPECT_FALSE(hub.IsInvoking("DisableMegaRampLevel")) << "the time-out is cancelled";
    EXPECT_FALSE(HubRun::Shown(hub.MegaRampPannel));
    EXPECT_TRUE(hub.MegaRampBool);
    EXPECT_STREQ(hub.ActiveMode(), "MegaRamp");
    for (int i = 0; i < static_cast<int>(hub.MegaRamps.size()); ++i) EXPECT_EQ(HubRun::Shown(hub.MegaRamps[i]), i == 2);
    engine::SceneObject* car = hub.RampSpawnVehicle.get();
    ASSERT_NE(car, nullptr);
    EXPECT_NE(car, hub.MegaRampVehicles[2].get()) << "a copy, not the scene's car";
    EXPECT_FALSE(hub.MegaRampVehicles[2]->activeSelf());
    EXPECT_TRUE(car->activeSelf());
    EXPECT_LT((car->transform().position() - hub.MegaRampVehiclePoint->transform().position()).magnitude(), 1e-4f);
    EXPECT_FALSE(car->GetComponent<engine::RigidBody>()->isKinematic());
    EXPECT_TRUE(car->GetComponent<XVB_CarController>()->enabled());
    EXPECT_EQ(run.hud->XVB_Camera->target(), &car->transform());
    EXPECT_TRUE(run.hud->XVB_Camera->gameObject().activeSelf() && HubRun::Shown(run.hud->XVB_Canvas));
    EXPECT_FALSE(HubRun::Shown(hub.SelectedPlayer) || HubRun::Shown(hub.PlayerCanvas) || run.HeroCameraShown());
    EXPECT_TRUE(HubRun::Shown(hub.MegaRampSkipButton) && HubRun::Shown(hub.MegaRampResetButton));
    // A new start leaves no car of the old one behind.
    const engine::Ref<engine::SceneObject> first = car;
    hub.StartMegaRamp();
    run.Step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(hub.RampSpawnVehicle);
}

TEST(RampAndParkingLevels, TheParkingCarIsDrawnFromEveryCarAndDrivesSlower) {
    RampAndParking run;
    Hub& hub = run.Start();
    ASSERT_LT(hub.MegaRampVehicles.size(), hub.CarParking.size()) << "more levels than cars";
    std::set<int> drawn;
    for (int i = 0; i < 200 && drawn.size() < hub.MegaRampVehicles.size(); ++i) {
        hub.StartCarParking();
        drawn.insert(hub.CarParkingVehicleCount);
        ASSERT_GE(hub.CarParkingVehicleCount, 0);
        ASSERT_LT(hub.CarParkingVehicleCount, static_cast<int>(hub.MegaRampVehicles.size()));
        hub.EndCarParking();
    }
    EXPECT_EQ(drawn.size(), hub.MegaRampVehicles.size()) << "the last car too";
    hub.CarParkingCount = 5;
    hub.StartCarParking();
    const auto* controller = hub.CarParkingSpawnVehicle->GetComponent<XVB_CarController>();
    EXPECT_EQ(controller->maxSpeed, 80);
    EXPECT_EQ(controller->steerAngle, 20);
    EXPECT_LT((hub.CarParkingSpawnVehicle->transform().position() -
               hub.CarParkingVehiclePoints[5]->transform().position())
                  .magnitude(),
              1e-4f);
}

TEST(RampAndParkingLevels, AResetPutsTheCarBackAtItsStartAndHoldsItStillFor02s) {
    RampAndParking run;
    Hub& hub = run.Start();
    hub.StartMegaRamp();
    engine::SceneObject& car = *hub.RampSpawnVehicle;
    car.transform().SetPosition(car.transform().position() + engine::Vector3{3, 0, 20});
    hub.MegaRampResetPosition();
    EXPECT_LT((car.transform().position() - hub.MegaRampVehiclePoint->transform().position()).magnitude(), 1e-4f);
    const auto* body = car.GetComponent<engine::RigidBody>();
    run.StepSeconds(0.15);
    EXPECT_TRUE(body->isKinematic());
    run.StepSeconds(0.1);
    EXPECT_FALSE(body->isKinematic());
}

// The level's car in the last level's finish zone: the level index wraps to the first, the zone's camera
// and confetti take over from the car camera, the success panel follows with an interstitial, and the
// panel's end puts away the level that was played (not the one the index now names) with its camera.
TEST(RampAndParkingLevels, AFinishStagesItsCameraThenThePanelAndTheEndPutsAwayTheLevelPlayed) {
    struct Case {
        bool parking;
        double panelAfter;  // s
    };
    for (const Case c : {Case{false, 2}, Case{true, 3}}) {
        SCOPED_TRACE(c.parking ? "car parking" : "mega ramp");
        RampAndParking run;
        Hub& hub = run.Start();
        const Hub::Objects& levels = c.parking ? hub.CarParking : hub.MegaRamps;
        const FinishPointHandler* finish = run.StartLevel(c.parking, static_cast<int>(levels.size()) - 1);
        ASSERT_NE(finish, nullptr);
        hub.CancelInvoke("LoadingPannelDIsable");
        run.DriveInto(c.parking, finish->gameObject());
        EXPECT_EQ(c.parking ? hub.CarParkingCount : hub.MegaRampCount, 0) << "the level after the last is the first";
        EXPECT_FALSE(run.hud->XVB_Camera->gameObject().activeSelf() || HubRun::Shown(run.hud->XVB_Canvas));
        EXPECT_TRUE(HubRun::Shown(finish->FinishPointCamera));
        ASSERT_FALSE(finish->FinishPointConfetti.empty());
        for (const auto& confetti : finish->FinishPointConfetti) EXPECT_TRUE(HubRun::Shown(confetti));
        const Hub::ObjectRef& success = c.parking ? hub.CarParkingSuccessPannel : hub.MegaRampSuccessPannel;
        run.StepSeconds(c.panelAfter - 0.1);
        EXPECT_FALSE(HubRun::Shown(success));
        run.StepSeconds(0.2);
        EXPECT_TRUE(HubRun::Shown(success));
        EXPECT_TRUE(run.AdRequested());
        c.parking ? hub.EndCarParking() : hub.EndMegaRamp();
        run.Step();
        for (const Hub::ObjectRef& level : levels) EXPECT_FALSE(HubRun::Shown(level)) << level->name();
        EXPECT_FALSE(HubRun::Shown(finish->FinishPointCamera));
        EXPECT_FALSE(HubRun::Shown(success));
        // The next run plays the next level, with its own finish camera off.
        c.parking ? hub.StartCarParking() : hub.StartMegaRamp();
        EXPECT_TRUE(HubRun::Shown(levels[0]));
        EXPECT_FALSE(HubRun::Shown(finish->FinishPointCamera));
    }
}

// A level left (skipped) within the delay after its finish shows no success panel and requests no
// interstitial for it afterwards.
TEST(RampAndParkingLevels, ALevelLeftBeforeItsSuccessPanelShowsNoPanelAfterwards) {
    for (const bool parking : {false, true}) {
        SCOPED_TRACE(parking ? "car parking" : "mega ramp");
        RampAndParking run;
        Hub& hub = run.Start();
        const FinishPointHandler* finish = run.StartLevel(parking, 0);
        ASSERT_NE(finish, nullptr);
        run.DriveInto(parking, finish->gameObject());
        run.StepSeconds(1);
        parking ? hub.EndCarParking() : hub.EndMegaRamp();
        hub.CancelInvoke("LoadingPannelDIsable");
        run.StepSeconds(3);
        EXPECT_FALSE(HubRun::Shown(parking ? hub.CarParkingSuccessPannel : hub.MegaRampSuccessPannel));
        EXPECT_FALSE(run.AdRequested());
    }
}

// A fail zone of either level shows its fail panel with an interstitial and takes the car controls away.
TEST(RampAndParkingLevels, AFailZoneShowsTheLevelsFailPanel) {
    for (const bool parking : {false, true}) {
        SCOPED_TRACE(parking ? "car parking" : "mega ramp");
        RampAndParking run;
        Hub& hub = run.Start();
        run.StartLevel(parking, 0);
        const Hub::ObjectRef& level = (parking ? hub.CarParking : hub.MegaRamps)[0];
        const engine::Transform* fail = nullptr;
        for (std::size_t i = 0; i < level->transform().childCount() && !fail; ++i)
            if (level->transform().GetChild(i)->gameObject().CompareTag("Fail")) fail = level->transform().GetChild(i);
        ASSERT_NE(fail, nullptr);
        hub.CancelInvoke("LoadingPannelDIsable");
        run.DriveInto(parking, fail->gameObject());
        EXPECT_TRUE(HubRun::Shown(parking ? hub.CarParkingFailPannel : hub.MegaRampFailPannel));
        EXPECT_FALSE(HubRun::Shown(run.hud->XVB_Canvas));
        EXPECT_TRUE(run.AdRequested());
    }
}

// Ending either level gives back what was active: the hero on foot, or the helicopter with the hero
// hidden. Only the mega ramp's end requests an interstitial.
TEST(RampAndParkingLevels, EndingALevelBringsBackWhatWasActive) {
    struct Case {
        bool parking, helicopter;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << (c.parking ? "car parking" : "mega ramp")
                                        << (c.helicopter ? " from the helicopter" : " on foot"));
        RampAndParking run;
        Hub& hub = run.Start();
        hub.HelicopterSpawnBool = c.helicopter;
        if (c.helicopter)
            for (auto* shown : {&hub.InstantiatedHelicopter, &hub.HelicopterCanvas, &hub.HelicopterCamera})
                (*shown)->SetActive(true);
        c.parking ? hub.StartCarParking() : hub.StartMegaRamp();
        EXPECT_FALSE(HubRun::Shown(hub.InstantiatedHelicopter));
        const engine::Ref<engine::SceneObject> car = c.parking ? hub.CarParkingSpawnVehicle : hub.RampSpawnVehicle;
        hub.CancelInvoke("LoadingPannelDIsable");
        c.parking ? hub.EndCarParking() : hub.EndMegaRamp();
        run.Step();
        EXPECT_FALSE(car) << "the level's car goes";
        EXPECT_FALSE(hub.MegaRampBool || hub.CarParkingBool);
        EXPECT_FALSE(run.hud->XVB_Camera->gameObject().activeSelf());
        EXPECT_EQ(HubRun::Shown(hub.InstantiatedHelicopter), c.helicopter);
        EXPECT_EQ(HubRun::Shown(hub.HelicopterCamera), c.helicopter);
        EXPECT_EQ(HubRun::Shown(hub.SelectedPlayer), !c.helicopter);
        EXPECT_EQ(run.HeroCameraShown(), !c.helicopter);
        EXPECT_TRUE(HubRun::Shown(hub.PlayerCanvas));
        EXPECT_EQ(run.AdRequested(), !c.parking);
        EXPECT_FALSE(HubRun::Shown(c.parking ? hub.CarParkingSkipButton : hub.MegaRampSkipButton));
    }
}

}  // namespace
