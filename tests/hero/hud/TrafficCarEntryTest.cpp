// Taking a traffic car through the vehicle HUD, driving it and getting out: the timeline, the
// drivable copy's pose, where the hero gets out, and which car goes 1.5 s later.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarBuilder.h"
#include "modes/stunts/CarHandler.h"
#include "modes/stunts/HeroDistanceTracker.h"
#include "tests/hero/hub/HubFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Places a hero, a traffic car and an inactive drivable model, and connects them to the hub and
// HUD that come from HubRun. The pointers below are null until Start has run, so each test calls
// it first.
class TrafficCarEntry : public ::testing::Test, public hub_testing::HubRun {
protected:
    // `weapon`: the drivable car carries a CarHandler with that EnableWeapon; none without.
    void Start(std::optional<bool> weapon = std::nullopt) {
        StartHub(false);
        Build([&](engine::World& world) {
            hero = &world.CreateObject("Hero");
            traffic = &world.CreateObject("TrafficCar");
            // A position and heading away from the defaults, so the copy's pose can only match if
            // it was taken from this car.
            traffic->transform().SetPositionAndRotation({10, 0, 20}, engine::Quaternion::Euler(0, 90, 0));
            drivable = &world.CreateObject("Drivable");
            XVB_BuildCar(*drivable);
            // This asks whether a value is present, not whether it is true: false still adds a
            // CarHandler, one with its weapon off.
            if (weapon) drivable->AddComponent<CarHandler>().EnableWeapon = *weapon;
            drivable->SetActive(false);
            task = &world.CreateObject("HeroDistanceTracker").AddComponent<HeroDistanceTracker>();
        });
        // The weapon tests use this button directly, so one is made when the hub has none.
        if (!hub->CarShootingButton) hub->CarShootingButton = &world().CreateObject("CarShootingButton");
        hub->SelectedPlayer = hero;
        hub->_DistanceTracker = task;
        hud->TraficCarPos = &traffic->transform();
        hud->XVBTraficCarModel = drivable;
        StepSeconds(0.1);
    }

    // Into the car at the door, and 0.5 s later at the wheel.
    SceneObject* TakeTheCar() {
        // The 0.6 s runs just past the 0.5 s delay. The result is null if the drive has not begun
        // by then.
        hud->EnterTraficCar();
        StepSeconds(0.6);
        return hud->CurrentXvbCar.get();
    }

    SceneObject* hero = nullptr;
    SceneObject* traffic = nullptr;
    SceneObject* drivable = nullptr;
    HeroDistanceTracker* task = nullptr;
};

TEST_F(TrafficCarEntry, TheCopyDrivesTheHeroGetsOutOnTheLeftAndTheTrafficCarComesBack) {
    Start();
    hud->EnterTraficCar();
    SceneObject* car = hud->LastInstantiatedTrafficCarModel.get();
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(traffic->activeSelf());
    EXPECT_TRUE(hud->EnterCarBool);
    // The copy is set one unit above the traffic car's spot: (10, 0, 20) becomes (10, 1, 20), with
    // the heading of 90 degrees kept.
    EXPECT_LT(Vector3::Distance(car->transform().position(), {10, 1, 20}), 1e-4f);
    EXPECT_NEAR(car->transform().eulerAngles().y, 90, 1e-3);
    EXPECT_FALSE(hud->CurrentXvbCar) << "the drive begins 0.5 s later";

    StepSeconds(0.6);
    EXPECT_EQ(hud->CurrentXvbCar.get(), car);
    EXPECT_FALSE(hero->activeSelf());
    // As a child of the car, the hidden hero travels along with it.
    EXPECT_EQ(hero->transform().parent(), &car->transform());
    EXPECT_TRUE(task->isTracking);
    EXPECT_TRUE(hud->XVBCarExitButton == nullptr || hud->XVBCarExitButton->activeSelf());

    hud->ExitCurrentVehicle();
    EXPECT_FALSE(hud->EnterCarBool);
    StepSeconds(0.6);
    EXPECT_TRUE(hero->activeSelf());
    EXPECT_EQ(hero->transform().parent(), nullptr);
    // Worked out from the car's present pose, because the car may have moved since it was placed.
    const Vector3 left = car->transform().position() - car->transform().right() * 3;
    EXPECT_LT(Vector3::Distance(hero->transform().position(), left), 1e-3f);
    // The hero stands upright in the world's own orientation and does not keep the car's 90
    // degrees.
    EXPECT_LT(engine::Quaternion::Angle(hero->transform().rotation(), engine::Quaternion::identity), 1e-3f);
    EXPECT_FALSE(task->isTracking);
    EXPECT_TRUE(car != nullptr && hud->CurrentXvbCar) << "the car stays until its removal";

    // Getting out takes 0.5 s and the removal follows 1.5 s later, so it is due 2.0 s after the
    // exit; 0.6 + 1.6 = 2.2 s is past that.
    StepSeconds(1.6);
    EXPECT_FALSE(hud->LastInstantiatedTrafficCarModel) << "the copy, without a CarHandler, is removed all the same";
    EXPECT_TRUE(traffic->activeSelf());
    EXPECT_EQ(hud->madeCars(), 0u);
}

TEST_F(TrafficCarEntry, GettingBackInInsideTheWindowKeepsTheCarUntilTheNextExit) {
    Start();
    SceneObject* car = TakeTheCar();
    ASSERT_NE(car, nullptr);
    hud->ExitCurrentVehicle();
    StepSeconds(1.0);  // out for 0.5 s
    hud->enter();      // the enter button of the car the hero just left
    // Counted from the exit, the hero gets back in at 1.0 s and the removal would be due at 2.0 s.
    // This runs on to 2.5 s, so a removal that was still pending would have taken the car.
    StepSeconds(1.5);
    EXPECT_EQ(hud->CurrentXvbCar.get(), car);
    EXPECT_FALSE(traffic->activeSelf());
    EXPECT_EQ(hero->transform().parent(), &car->transform());

    hud->ExitCurrentVehicle();
    StepSeconds(2.2);
    EXPECT_FALSE(hud->CurrentXvbCar);
    EXPECT_TRUE(traffic->activeSelf());
}

// The removal has to remember its own copy and traffic car, since TraficCarPos already points at
// the second car when it comes due.
TEST_F(TrafficCarEntry, TakingAnotherCarInsideTheWindowStillRemovesTheFirst) {
    Start();
    SceneObject* first = TakeTheCar();
    ASSERT_NE(first, nullptr);
    hud->ExitCurrentVehicle();
    StepSeconds(0.6);
    SceneObject* second = nullptr;
    Build([&](engine::World& world) { second = &world.CreateObject("SecondTrafficCar"); });
    hud->TraficCarPos = &second->transform();
    // The reference turns empty when the object is destroyed, which the plain pointer could not
    // show.
    engine::Ref<SceneObject> firstCar = first;
    TakeTheCar();
    // 0.6 + 0.6 + 1.2 = 2.4 s after the first exit, past the 2.0 s at which the first copy goes.
    StepSeconds(1.2);
    EXPECT_FALSE(firstCar) << "the first copy goes although the hero is in a car again";
    EXPECT_TRUE(traffic->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(hud->CurrentXvbCar);
}

// A CarHandler on the traffic car itself turns the entry into an offer: the HUD only sets
// RewardCount, and the entry waits for MobileVideoReward.
TEST_F(TrafficCarEntry, AnOfferedSpecialCarIsOnlyOfferedUntilItIsGranted) {
    Start();
    traffic->AddComponent<CarHandler>();
    // Any value other than 1 will do, so that the 1 below is seen to be written.
    hub->RewardCount = 7;
    hud->EnterTraficCar();
    EXPECT_EQ(hub->RewardCount, 1);
    EXPECT_FALSE(hud->EnterCarBool);
    EXPECT_TRUE(traffic->activeSelf());
    hub->MobileVideoReward(1);
    StepSeconds(0.6);
    EXPECT_TRUE(hud->EnterCarBool);
    EXPECT_TRUE(hud->CurrentXvbCar);
}

// One row: which handler the drivable car carries, and the fire button's state before and after
// getting in.
struct WeaponCase {
    std::optional<bool> weapon;  // the car's CarHandler's EnableWeapon; none: no CarHandler
    bool shownBefore;
    bool shownAfter;
};

class TrafficCarWeapons : public TrafficCarEntry, public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(TrafficCarWeapons, TheFireButtonFollowsTheCarsHandler) {
    const WeaponCase& c = GetParam();
    Start(c.weapon);
    // Set after Start, which makes sure the button exists, and before the entry, so a difference
    // afterwards comes from getting in.
    hub->CarShootingButton->SetActive(c.shownBefore);
    TakeTheCar();
    EXPECT_EQ(hub->CarShootingButton->activeSelf(), c.shownAfter);
}

// With a handler the button starts in the opposite state and has to change. Without one, both
// starting states must come through untouched.
INSTANTIATE_TEST_SUITE_P(Cars, TrafficCarWeapons,
                         ::testing::Values(WeaponCase{true, false, true}, WeaponCase{false, true, false},
                                           WeaponCase{std::nullopt, true, true},
                                           WeaponCase{std::nullopt, false, false}));

}  // namespace
