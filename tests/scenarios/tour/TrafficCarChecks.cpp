// The tour's traffic car: taken at its door through the vehicle HUD, driven into the yard's guard and on
// until the distance task's goal is reached, left, and given back to the traffic.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"

namespace scenarios {

namespace {


int Beaten(SegmentRun& run) { return run.Described()["enemies"]["beaten"].get<int>(); }

}  // namespace

// At the door of a traffic car that stopped for the hero the enter button shows; entering hides the
// traffic car and puts the hero at the wheel of its drivable copy (the summary's vehicle, the trace's
// "Car"). The drive rams the yard's guard and goes on until the distance task's 500 m are done (the goal
// moves to 600); getting out puts the hero beside the car, and 1.5 s later the copy is gone and the
// traffic car is back.
void CheckTrafficCar(SegmentRun& run) {
    HeroUIManager* hud = HeroUIManager::instance.get();
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_TRUE(hud && hub && hub->SelectedPlayer);
    const int beatenBefore = Beaten(run);
    run.ExpectBy(14.6, "the enter button at a stopped traffic car's door",
                 [&] { return Shown(hud->TraficCarEnterButton) && hud->PickedTraficCarModel; });
    const engine::Ref<engine::SceneObject> trafficCar = hud->PickedTraficCarModel;
    run.ExpectBy(15.8, "at the wheel of the traffic car's copy, the traffic car hidden", [&] {
        const nlohmann::json vehicle = run.Described()["vehicle"];
        return hud->EnterCarBool && hud->CurrentXvbCar && vehicle.is_object() && vehicle["name"] == "TrafficCarDrivable" &&
               trafficCar && !trafficCar->activeSelf() && !hub->SelectedPlayer->activeSelf();
    });
    EXPECT_EQ(run.TracedAction(), "Car");
    const engine::Ref<engine::SceneObject> copy = hud->CurrentXvbCar;
    run.ExpectBy(27, "the yard's guard rammed down", [&] { return Beaten(run) == beatenBefore + 1; });
    run.ExpectBy(48.5, "the distance task's 500 m done, its goal moved on to 600", [&] {
        const nlohmann::json task = run.Described()["distanceTask"];
        return task["goal"] == 600 && hud->EnterCarBool;
    });
    run.ExpectBy(51.8, "out, beside the car", [&] {
        return !hud->EnterCarBool && hub->SelectedPlayer->activeSelf() && copy &&
               engine::Vector3::Distance(hub->SelectedPlayer->transform().position(), copy->transform().position()) < 4;
    });
    EXPECT_FALSE(run.PlayUntil(52.7, [&] { return !copy; })) << "the copy stays 1.5 s after the hero is out";
    run.ExpectBy(53.8, "the copy gone, the traffic car back", [&] { return !copy && trafficCar && trafficCar->activeSelf(); });
}

}  // namespace scenarios
