// Bottle shooting, and with it the level modes' shared timeline: the accept sends the hero to the range
// with an interstitial, the level stands 2 s later with its instructions (gone 5 s after) and its
// counter, the last bottle completes it and stores the next level, the success panel comes 5 s later,
// and next, restart and leave do what they say. Then what the mode keeps sound.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "modes/shooting/Bottle.h"
#include "modes/shooting/HeroBottleShootingGameManager.h"
#include "modes/shooting/LevelManager.h"
#include "scenes/world/TeleportLayout.h"
#include "tests/modes/shooting/ModesFixture.h"

namespace {

using engine::LogLevel;
using engine::Preferences;
using modes_testing::ModesRun;
using Manager = HeroBottleShootingGameManager;

constexpr int kBottleGrant = 19;

void BreakAll(Manager& manager) {
    const std::vector<engine::Ref<engine::SceneObject>> bottles = manager.currentLevelManager->bottles;
    for (const auto& bottle : bottles)
        if (bottle) bottle->GetComponent<Bottle>()->DestroyBottle();
}

std::string Text(const engine::Ref<engine::Text>& text) { return text ? text->text() : std::string(); }

bool Near(const engine::SceneObject& body, int location) {
    return (body.transform().position() - scenes::world::kTeleportLocations[location].position).magnitude() < 0.5f;
}

TEST(BottleShooting, ALevelPlaysFromTheAcceptToTheNextLevelAndBackHome) {
    ModesRun run;
    HeroPlayerSkinsHandler& hub = run.StartModes();
    Manager& manager = *Manager::Instance;
    const int shown = run.Interstitials();
    hub.MobileVideoReward(kBottleGrant);
    EXPECT_TRUE(hub.BottleShootingBool);
    EXPECT_TRUE(ModesRun::Shown(manager.loadingPanel));
    EXPECT_TRUE(Near(*hub.SelectedPlayer, 3));
    EXPECT_GE(run.Interstitials(), shown + 1);
    EXPECT_EQ(run.AnalyticsEvents().back(), "FB_MegaRamp");
    run.StepSeconds(1.9f);
    EXPECT_FALSE(manager.currentLevel);

    run.StepSeconds(0.2f);
    ASSERT_TRUE(manager.currentLevelManager);
    EXPECT_EQ(manager.totalBottles, 5);
    EXPECT_FALSE(ModesRun::Shown(manager.loadingPanel));
    EXPECT_TRUE(ModesRun::Shown(manager.instructionPanel));
    EXPECT_EQ(Text(manager.instructionText), "Destroy 5 bottles to complete the level!");
    EXPECT_EQ(Text(manager.destroyedBottlesText), "Destroyed: 0 / 5");
    EXPECT_TRUE(ModesRun::Shown(manager.skipStuntButton));
    EXPECT_EQ(Preferences::GetInt("CurrentLevelIndex"), 0);
    run.StepSeconds(5);
    EXPECT_FALSE(ModesRun::Shown(manager.instructionPanel));

    BreakAll(manager);
    EXPECT_EQ(Text(manager.destroyedBottlesText), "Destroyed: 5 / 5");
    EXPECT_TRUE(run.Logged(LogLevel::Info, "Level Complete! All bottles destroyed."));
    EXPECT_EQ(Preferences::GetInt("CurrentLevelIndex"), 1);
    EXPECT_TRUE(ModesRun::Shown(manager.confettiParticle));
    EXPECT_FALSE(ModesRun::Shown(manager.skipStuntButton));
    run.StepSeconds(4.9f);
    EXPECT_FALSE(ModesRun::Shown(manager.successPanel));
    run.StepSeconds(0.2f);
    EXPECT_TRUE(ModesRun::Shown(manager.successPanel));
    EXPECT_FALSE(ModesRun::Shown(manager.confettiParticle));

    manager.NextLevelBottleShooting();
    run.StepSeconds(2.1f);
    EXPECT_EQ(manager.totalBottles, 6) << "the second level";
    BreakAll(manager);
    EXPECT_EQ(Preferences::GetInt("CurrentLevelIndex"), 0) << "after the last level, the first";

    manager.LeaveBottleShooting();
    EXPECT_TRUE(run.Logged(LogLevel::Info, "Leaving Game..."));
    EXPECT_FALSE(hub.BottleShootingBool);
    EXPECT_FALSE(manager.currentLevel);
    EXPECT_TRUE(Near(*hub.SelectedPlayer, 2));
    run.StepSeconds(6);
    EXPECT_FALSE(ModesRun::Shown(manager.successPanel)) << "no panel of the left level comes after the leave";
}

// What the mode keeps sound: a stored level that names no level plays the first (with a warning); a
// level with nothing to break counts as done rather than standing for good; a restart or a leave during
// the loading or before the success panel leaves nothing of the old start behind.
TEST(BottleShooting, StoredLevelsEmptyLevelsAndLeavesEarlyAreHandled) {
    {
        SCOPED_TRACE("a stored level beyond the levels");
        ModesRun run;
        Preferences::SetInt("CurrentLevelIndex", 7);
        run.StartModes();
        EXPECT_EQ(Manager::Instance->currentLevelIndex, 0);
        EXPECT_TRUE(run.Logged(LogLevel::Warning, "HeroBottleShootingGameManager: the stored level 7 under "
                                                  "\"CurrentLevelIndex\" is not one of the 2 levels; level 1 plays."));
    }
    {
        SCOPED_TRACE("a level without bottles");
        ModesRun run;
        run.StartModes();
        Manager& manager = *Manager::Instance;
        manager.levelPrefabs[0]->GetComponent<LevelManager>()->bottleSpawnPoints.clear();
        manager.AcceptLevel();
        run.StepSeconds(2.1f);
        EXPECT_TRUE(run.Logged(LogLevel::Error, "No bottle prefabs or spawn points set."));
        EXPECT_TRUE(run.Logged(LogLevel::Warning,
                               "HeroBottleShootingGameManager: level 1 has no bottles to break; it counts as complete."));
        run.StepSeconds(5);
        EXPECT_TRUE(ModesRun::Shown(manager.successPanel));
    }
    for (const float leftAfter : {1.0f, 3.0f}) {
        SCOPED_TRACE(leftAfter < 2 ? "left while loading" : "left before the success panel");
        ModesRun run;
        HeroPlayerSkinsHandler& hub = run.StartModes();
        Manager& manager = *Manager::Instance;
        hub.MobileVideoReward(kBottleGrant);
        run.StepSeconds(leftAfter);
        if (manager.currentLevelManager) BreakAll(manager);
        manager.ExitBottleShooting();
        run.StepSeconds(8);
        EXPECT_FALSE(manager.currentLevel);
        EXPECT_FALSE(ModesRun::Shown(manager.successPanel));
        EXPECT_FALSE(ModesRun::Shown(manager.instructionPanel));
        EXPECT_FALSE(ModesRun::Shown(manager.confettiParticle));
        EXPECT_FALSE(hub.BottleShootingBool);
    }
}

}  // namespace
