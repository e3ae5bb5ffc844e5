// The tour's drive mission in the driving district: the mission's car taken at its door, the distance
// task counting along the run north, a stunt ramp laid ahead by the car's ramp button and jumped with
// the car's one spin, then out of the car, which is back at its start a moment later; the phone's first
// car placed ahead of the hero, got into at its tail and left again, and then the phone's bike at its
// first spot, ahead of the hero at its own height (the ground there does not count as in the way).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "hero/hud/StuntDetector.h"
#include "modes/population/VehicleSpawner.h"
#include "modes/stunts/HeroDistanceTracker.h"
#include "scenes/world/DriveMissionsLayout.h"

namespace scenarios {

namespace {


constexpr float kOverTheRamp = 1.2f;  // m of the car's origin above the road: off the ground, past the ramp's lip

}  // namespace

void CheckDriveMission(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    HeroUIManager* hud = HeroUIManager::instance.get();
    ASSERT_TRUE(hub && hud);
    const engine::Ref<engine::SceneObject> parked = run.Hero().world().Find("DriveMissionCar");
    ASSERT_TRUE(parked);
    run.ExpectBy(1.2, "the car's enter button at its door", [&] { return Shown(hud->TraficCarEnterButton); });
    run.ExpectBy(3, "in the car: its view, the distance task shown", [&] {
        const nlohmann::json described = run.Described();
        return described["hub"]["ride"] == "Car" && described.contains("vehicle") && !parked->activeSelf() &&
               Shown(hub->_DistanceTracker->uiGroup) && Shown(hub->RampButton);
    });
    const engine::Ref<engine::SceneObject> car = hud->CurrentXvbCar;
    ASSERT_TRUE(car);
    run.ExpectBy(9.5, "a stunt ramp laid ahead of the car", [&] { return Shown(hub->currentRamp); });
    const engine::Ref<engine::SceneObject> ramp = hub->currentRamp;
    const float rampZ = ramp->transform().position().z;
    EXPECT_GT(rampZ, car->transform().position().z) << "ahead of the car";
    run.ExpectBy(12, "the car up the ramp and off it, with its one spin", [&] {
        const auto* stunts = car ? car->GetComponent<StuntDetector>() : nullptr;
        return stunts && stunts->isAirborne && stunts->hasAutoStunted &&
               car->transform().position().y > scenes::world::kDriveMissionCar.y + kOverTheRamp &&
               car->transform().position().z > rampZ;
    });
    run.ExpectBy(14, "the distance task counting the straight-line metres from the start",
                 [&] { return run.Described()["distanceTask"]["metres"].get<float>() > 60; });
    run.ExpectBy(19.5, "out of the car, the hero back, the mission's car back at its start", [&] {
        return run.Described()["hub"]["ride"].is_null() && Shown(hub->SelectedPlayer) && !car && parked->activeSelf() &&
               !Shown(hub->_DistanceTracker->uiGroup);
    });
    EXPECT_LT((parked->transform().position() - scenes::world::kDriveMissionCar).magnitude(), 1e-3f);
    run.ExpectBy(20, "the ramp gone 10 s after it was laid", [&] { return !ramp; });
    VehicleSpawner& spawner = *hub->_VehicleSpawner;
    run.ExpectBy(21.5, "the phone's car down on its wheels ahead of the hero", [&] {
        return run.Described()["rewardVehicles"] == 1 && !Shown(hub->MobileCanvas) &&
               spawner.vehicles.front()->transform().position().y < 1;
    });
    const engine::Ref<engine::SceneObject> rewardCar = spawner.vehicles.front();
    EXPECT_LT((rewardCar->transform().position() - run.Hero().transform().position()).magnitude(), 7)
        << "within the spots' reach";
    run.ExpectBy(23.7, "at the phone's car: its enter button, for that car",
                 [&] { return Shown(hud->XVBCarEnterButton) && hud->LastInstantiatedTrafficCarModel == rewardCar; });
    run.ExpectBy(24.5, "in the phone's car", [&] {
        return run.Described()["hub"]["ride"] == "Car" && hud->CurrentXvbCar == rewardCar &&
               !Shown(hub->SelectedPlayer);
    });
    run.ExpectBy(27, "out beside it, the car left where it stands", [&] {
        return run.Described()["hub"]["ride"].is_null() && Shown(hub->SelectedPlayer) && rewardCar &&
               !hud->EnterCarBool;
    });
    const engine::Transform& hero = run.Hero().transform();
    const engine::Vector3 firstBikeSpot = hero.position() + hero.forward() * 3;  // at the hero's own height
    run.ExpectBy(29.5, "the phone's bike at its first spot, ahead of the hero", [&] {
        const engine::SceneObject* bike = spawner.vehicles.size() == 2 ? spawner.vehicles.back().get() : nullptr;
        return run.Described()["rewardVehicles"] == 2 && bike &&
               (bike->transform().position() - firstBikeSpot).magnitude() < 0.5f;
    });
    EXPECT_TRUE(rewardCar) << "the car still stands";
}

}  // namespace scenarios
