// The tour's target missions: the phone's crocodile with the fish mission, three fish bitten at sea,
// the target raised and stored, the success panel 5 s after, and the mission and the ride left from it;
// the phone's helicopter with the vehicle-destroying mission, off the lane and held a few metres over it
// by its engine, its guns down at the cars coming until three are destroyed, the target raised and
// stored, the success panel at once, down onto the lane, and out; the phone's boat with
// the shark hunt, three sharks rammed, each counted once, the success panel 5 s after, the hunt again
// from it, the hunt ended from its HUD with the hero still on the boat, and the boat left by its way out.
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "hero/aircraft/HelicopterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "modes/missions/HeroBoatModeController.h"
#include "modes/missions/HeroFishModeController.h"
#include "modes/missions/HeroHelicopterModeController.h"
#include "scenes/tour/TourLayout.h"

namespace scenarios {

namespace {

using Hub = HeroPlayerSkinsHandler;
using engine::Vector3;

constexpr int kTarget = scenes::tour::kTourMissionTarget;


// The summary's mission runs from a counter at 0 toward the tour's target.
bool RunsAfresh(const nlohmann::json& mission) {
    return mission["running"] == true && mission["counter"] == 0 && mission["target"] == kTarget;
}

float Flat(const Vector3& a, const Vector3& b) { return Vector3{a.x - b.x, 0, a.z - b.z}.magnitude(); }

}  // namespace

void CheckFishMission(SegmentRun& run) {
    Hub& hub = *Hub::Instance;
    HeroFishModeController& fish = *hub._FishModeController;
    run.ExpectBy(1.5, "on the crocodile, its mission accepted, the fish out at sea", [&] {
        return hub.CrocodileSpawnBool && hub.CrocodileCount == 1 && Shown(hub.Crocodile[1]) &&
               run.Described()["hub"]["ride"] == "Creature" && RunsAfresh(run.Described()["missions"]["fish"]) &&
               fish.isMissionAccepted && fish.spawnedFishes.size() == fish.spawnPoints.size() && Shown(fish.uiGroup);
    });
    run.ExpectBy(9.5, "a fish bitten: counted, the fish hidden", [&] {
        return fish.currentFishesCaught >= 1 && !fish.spawnedFishes.front()->activeSelf();
    });
    run.ExpectBy(11, "the third bite: the target raised and stored, the counter from 0 again", [&] {
        return fish.targetFishes == kTarget + 2 && engine::Preferences::GetInt("TargetFishes", 0) == kTarget + 2 &&
               fish.currentFishesCaught < kTarget && !Shown(hub.CrocodileCanvas);
    });
    const double completed = run.Now();
    EXPECT_FALSE(Shown(fish.successPanel)) << "the success panel waits 5 s";
    run.ExpectBy(completed + 5.5, "the success panel, the creature's controls back", [&] {
        return Shown(fish.successPanel) && Shown(hub.CrocodileCanvas);
    });
    EXPECT_GT(run.Now(), completed + 4.5) << "not before 5 s";
    run.ExpectBy(17, "the mission and the ride left, the hero back, the fish gone", [&] {
        return !fish.isFishModeActive && !hub.CrocodileSpawnBool && !Shown(hub.Crocodile[1]) &&
               Shown(hub.SelectedPlayer) && fish.spawnedFishes.empty() && !Shown(fish.successPanel) &&
               run.Described()["missions"]["fish"]["running"] == false && run.Described()["hub"]["ride"].is_null();
    });
}

void CheckVehicleMission(SegmentRun& run) {
    Hub& hub = *Hub::Instance;
    HeroHelicopterModeController& vehicles = *hub._HelicopterModeController;
    engine::SceneObject& helicopter = *hub.Helicopter[0];
    run.ExpectBy(1.5, "in the helicopter on the lane, the mission running", [&] {
        return hub.HelicopterSpawnBool && Shown(hub.Helicopter[0]) && run.Described()["hub"]["ride"] == "Helicopter" &&
               RunsAfresh(run.Described()["missions"]["vehicles"]) && Shown(vehicles.uiGroup) &&
               hub._vShooterWeaponBase &&
               hub._vShooterWeaponBase->transform().parent() == &helicopter.transform();
    });
    const HelicopterController& flight = *helicopter.GetComponent<HelicopterController>();
    // Over the lane it rose from (within 1.5 m of its line), above the cars' roofs, held there by the engine.
    const auto overTheLane = [&](float low, float high) {
        const Vector3 at = helicopter.transform().position();
        return !flight.IsOnGround && at.y > low && at.y < high && std::abs(at.z - 168.25f) < 1.5f;
    };
    run.ExpectBy(10, "off the lane and levelled out over it, the engine down to a hover", [&] {
        return overTheLane(2.5f, 6) && std::abs(flight.EngineForce() - 10.2f) < 0.05f;
    });
    run.ExpectBy(14, "a car destroyed by the guns from above: counted", [&] {
        return vehicles.currentVehiclesDestroyed >= 1 && overTheLane(2.5f, 6);
    });
    run.ExpectBy(17.5, "the third: the success panel at once, the target raised and stored, still held up", [&] {
        return Shown(vehicles.successPanel) && vehicles.targetVehicles == kTarget + 5 &&
               engine::Preferences::GetInt("TargetVehicles", 0) == kTarget + 5 && overTheLane(2.5f, 6);
    });
    run.ExpectBy(23.5, "down on the lane, its way out shown", [&] {
        return flight.IsOnGround && helicopter.transform().position().y < 0.3f && Shown(hub.HelicopterExitButton);
    });
    run.ExpectBy(24.5, "out where the helicopter stood, the mission ended", [&] {
        return !hub.HelicopterSpawnBool && !vehicles.isHelicopterModeActive && Shown(hub.SelectedPlayer) &&
               !helicopter.activeSelf() &&
               Flat(hub.SelectedPlayer->transform().position(), helicopter.transform().position()) < 3 &&
               run.Described()["missions"]["vehicles"]["running"] == false;
    });
}

void CheckSharkHunt(SegmentRun& run) {
    Hub& hub = *Hub::Instance;
    HeroBoatModeController& sharks = *hub._BoatModeController;
    engine::SceneObject& boat = *hub.Boat[0];
    run.ExpectBy(1.5, "on the boat, the hunt running, one shark at each point", [&] {
        return hub.BoatSpawnBool && boat.activeSelf() && run.Described()["hub"]["ride"] == "Boat" &&
               RunsAfresh(run.Described()["missions"]["sharks"]) &&
               sharks.spawnedBoats.size() == sharks.spawnPoints.size() && Shown(hub.BoatExitButton);
    });
    run.ExpectBy(11.5, "a shark rammed: counted once, the shark hidden", [&] {
        return sharks.currentBoatsCaught == 1 && !sharks.spawnedBoats.front()->activeSelf();
    });
    run.ExpectBy(13.5, "the third: the target raised and stored, the boat's HUD and way out gone", [&] {
        return sharks.targetBoats == kTarget + 2 && engine::Preferences::GetInt("Target Shark", 0) == kTarget + 2 &&
               sharks.currentBoatsCaught < kTarget && !Shown(hub.BoatExitButton);
    });
    const double completed = run.Now();
    run.ExpectBy(completed + 5.5, "the success panel", [&] { return Shown(sharks.successPanel); });
    EXPECT_GT(run.Now(), completed + 4.5) << "not before 5 s";
    // The counter from 0 again; a shark placed anew under the boat where it stopped may count at once.
    run.ExpectBy(18.5, "the hunt again from the success panel, the way out back", [&] {
        return !Shown(sharks.successPanel) && sharks.isBoatModeActive && sharks.currentBoatsCaught <= 1 &&
               Shown(hub.BoatExitButton) && sharks.spawnedBoats.size() == sharks.spawnPoints.size();
    });
    run.ExpectBy(19.5, "the hunt ended from its HUD, the sharks gone, the hero still on the boat with its way out", [&] {
        return !sharks.isBoatModeActive && sharks.spawnedBoats.empty() && !Shown(sharks.uiGroup) &&
               hub.BoatSpawnBool && boat.activeSelf() && Shown(hub.BoatExitButton) &&
               run.Described()["missions"]["sharks"]["running"] == false;
    });
    run.ExpectBy(20.5, "the boat left by its way out, the hero ashore", [&] {
        return !hub.BoatSpawnBool && !boat.activeSelf() && !Shown(hub.BoatExitButton) && Shown(hub.SelectedPlayer) &&
               run.Described()["hub"]["ride"].is_null();
    });
}

}  // namespace scenarios
