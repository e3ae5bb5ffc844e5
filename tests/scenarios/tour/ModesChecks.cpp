// The tour's level modes: bottle shooting accepted from its offer zone, its bottles shot by aim, the next
// level, and home.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "modes/shooting/HeroBottleShootingGameManager.h"
#include "scenes/world/TeleportLayout.h"

namespace scenarios {

namespace {

bool Near(SegmentRun& run, int location) {
    engine::Vector3 off = run.Hero().transform().position() - scenes::world::kTeleportLocations[location].position;
    off.y = 0;
    return off.magnitude() < 1;
}

}  // namespace

// The zone opens the bottle mission with its code; accepted, the hero is at the range with the pistol and
// the first level's five bottles stand; shot one by one, they complete the level, which stores the next;
// the success panel's next button builds the second level's six; the exit takes the hero home.
void CheckBottleShooting(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_NE(hub, nullptr);
    run.ExpectBy(2.8, "the bottle mission's panel opened by its zone", [&] {
        return hub->BottleMissionPannel && hub->BottleMissionPannel->activeSelf() && hub->RewardCount == 19;
    });
    run.ExpectBy(3.5, "at the range in bottle shooting", [&] {
        return run.Described()["hub"]["mode"] == "BottleShooting" && Near(run, 3);
    });
    run.ExpectBy(11, "the first level's five bottles, with the pistol in hand", [&] {
        const nlohmann::json described = run.Described();
        return described["modes"]["bottle"]["total"] == 5 && described["hub"]["gun"] == 10;
    });
    run.ExpectBy(16.5, "the five bottles shot", [&] { return run.Described()["modes"]["bottle"]["destroyed"] == 5; });
    EXPECT_EQ(engine::Preferences::GetInt("CurrentLevelIndex"), 1);
    HeroBottleShootingGameManager& manager = *HeroBottleShootingGameManager::Instance;
    run.ExpectBy(21.9, "the success panel", [&] { return manager.successPanel->activeSelf(); });
    run.ExpectBy(29.5, "the second level's six bottles", [&] {
        const nlohmann::json bottle = run.Described()["modes"]["bottle"];
        return bottle["total"] == 6 && bottle["destroyed"] == 0;
    });
    run.ExpectBy(31, "home, out of the mode", [&] { return run.Described()["hub"]["mode"].is_null() && Near(run, 2); });
    run.PlayTo(37);
    EXPECT_FALSE(manager.currentLevel);
}

}  // namespace scenarios

namespace scenarios {

// The zone opens the duck mission; accepted, the hero is at the pond with the sniper among the first
// level's ducks; four shot reach the level's target, the success panel stores the next level, and the
// leave takes the hero home.
void CheckDuckShooting(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_NE(hub, nullptr);
    run.ExpectBy(2.8, "the duck mission's panel opened by its zone", [&] {
        return hub->DuckMissionPannel && hub->DuckMissionPannel->activeSelf() && hub->RewardCount == 25;
    });
    run.ExpectBy(11, "at the pond among the first level's ducks, with the sniper", [&] {
        const nlohmann::json described = run.Described();
        return described["hub"]["mode"] == "DuckShooting" && described["modes"]["duck"]["target"] == 4 &&
               described["hub"]["gun"] == 15;
    });
    run.ExpectBy(16.5, "four ducks shot", [&] { return run.Described()["modes"]["duck"]["kills"] == 4; });
    run.ExpectBy(21.9, "the success panel, the next level stored", [&] {
        return engine::Preferences::GetInt("CurrentLevelIndexDuck") == 1;
    });
    run.ExpectBy(23, "home, out of the mode", [&] { return run.Described()["hub"]["mode"].is_null(); });
}

}  // namespace scenarios
