// The tour's jungle stunt: started from the phone in the phone's helicopter, its car driven over the
// course's containers and through the finish, and from the success panel back into the helicopter.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/car_physics/XVB_CarController.h"
#include "modes/stunts/HeroJungleStuntGameManager.h"
#include "scenes/tour/TourLayout.h"
#include "scenes/world/ModesLayout.h"

namespace scenarios {

namespace {


bool Drivable(const HeroJungleStuntGameManager& manager) {
    const engine::SceneObject* car = manager.playerVehicle.get();
    const XVB_CarController* controller = car ? car->GetComponent<XVB_CarController>() : nullptr;
    return controller && controller->enabled();
}

// How far along the course the car has got, in metres from the course's start.
float CarAlong(const HeroJungleStuntGameManager& manager) {
    const engine::SceneObject* car = manager.playerVehicle.get();
    return car ? car->transform().position().z - scenes::world::kStuntCourse.z : 0;
}

// Where the segment's checkpoint puts the hero.
engine::Vector3 StartOf(std::string_view segment) {
    const auto& checkpoints = scenes::tour::kCheckpoints;
    const auto* found = std::find_if(std::begin(checkpoints), std::end(checkpoints),
                                     [&](const scenes::tour::CheckpointLayout& c) { return segment == c.segment; });
    return found == std::end(checkpoints) ? engine::Vector3{} : found->hero;
}

}  // namespace

// From the phone's helicopter, the phone's mission button starts the stunt: the helicopter and the hero
// are out of sight, the helicopter kept for later, and the car stands at the course's start; once it is
// handed over it is driven north over both containers (each counted as a jump as it flies over) and
// through the finish, which stores the next level and opens the success panel with no fail before it; the
// panel's leave takes the course and the car away and brings the helicopter back with the hero aboard,
// who then gets out where it stood.
void CheckJungleStunt(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->SelectedPlayer);
    engine::SceneObject& hero = *hub->SelectedPlayer;
    run.ExpectBy(8.5, "aboard the phone's helicopter", [&] {
        return run.Described()["hub"]["ride"] == "Helicopter" && Shown(hub->InstantiatedHelicopter);
    });
    run.ExpectBy(10, "in the jungle stunt, the helicopter and the hero out of sight and the phone closed", [&] {
        return run.Described()["hub"]["mode"] == "JungleStunt" && !Shown(hub->InstantiatedHelicopter) &&
               !hero.activeSelf() && !Shown(hub->MobileCanvas);
    });
    EXPECT_EQ(run.Described()["hub"]["ride"], "Helicopter") << "the helicopter is kept for the stunt's end";
    HeroJungleStuntGameManager& manager = *HeroJungleStuntGameManager::Instance;
    run.ExpectBy(24, "the car handed over at the course's start", [&] {
        return Drivable(manager) && CarAlong(manager) < 10 && manager.currentLevel;
    });
    run.ExpectBy(33, "over the first container", [&] { return run.Described()["modes"]["stunt"]["jumps"] == 1; });
    EXPECT_LT(CarAlong(manager), scenes::world::kContainersAt[1]);
    run.ExpectBy(35, "over the second", [&] { return run.Described()["modes"]["stunt"]["jumps"] == 2; });
    run.ExpectBy(38, "through the finish: the next level stored and the success panel", [&] {
        return engine::Preferences::GetInt("CurrentLevelIndexStunt") == 1 && Shown(manager.successPanel);
    });
    EXPECT_FALSE(Shown(manager.failPanel));
    EXPECT_TRUE(manager.isSucced);
    run.ExpectBy(46, "back in the helicopter from the success panel", [&] {
        return run.Described()["hub"]["mode"].is_null() && Shown(hub->InstantiatedHelicopter) &&
               Shown(hub->HelicopterCamera) && !hero.activeSelf();
    });
    EXPECT_FALSE(manager.currentLevel);
    EXPECT_FALSE(manager.playerVehicle);
    EXPECT_EQ(run.Described()["modes"]["stunt"]["level"], 1);
    run.ExpectBy(53, "out of the helicopter, near where the hero stood", [&] {
        if (!hero.activeSelf() || !run.Described()["hub"]["ride"].is_null()) return false;
        engine::Vector3 off = hero.transform().position() - StartOf("jungle stunt");
        off.y = 0;
        return off.magnitude() < 10;
    });
}

}  // namespace scenarios
