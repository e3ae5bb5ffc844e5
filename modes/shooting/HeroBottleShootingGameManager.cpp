/*
 * Runs a bottle level from its start to the success panel. StartLevel clears the old level and
 * starts a routine that waits out the loading time, builds the level, has its LevelManager place
 * the bottles and takes their number as the target. Reported bottles raise the count; reaching the
 * target moves the stored index on at once and queues the success panel by name. Restarts and
 * leaves cancel the routine and the queued calls, then remove the level.
 */
#include "modes/shooting/HeroBottleShootingGameManager.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "modes/shooting/LevelManager.h"

using hub::SetShown;

namespace {

constexpr const char* kStoredLevel = "CurrentLevelIndex";
constexpr int kRange = 3;               // the teleport location of the bottle range
constexpr float kBuildAfter = 2;        // s of loading before a level stands
constexpr float kSuccessAfter = 5;      // s from the last bottle to the success panel
constexpr float kEffectAbove = 1;       // m above the bottle
constexpr float kEffectLasts = 2;       // s
constexpr float kBreakVolume = 3;

HeroPlayerSkinsHandler* Hub() { return HeroPlayerSkinsHandler::Instance.get(); }

}  // namespace

void HeroBottleShootingGameManager::BindMethods(engine::MethodBinder& bind) {
    // The base binds HideInstructionPanel, which ShowInstructions invokes by name.
    // ShowSuccessPanel is invoked and cancelled by the string bound below, so a rename has to
    // reach all three places.
    LevelModeManager::BindMethods(bind);
    bind("ShowSuccessPanel", &HeroBottleShootingGameManager::ShowSuccessPanel);
    bind("NextLevelBottleShooting", &HeroBottleShootingGameManager::NextLevelBottleShooting);
    bind("RestartBottleShooting", &HeroBottleShootingGameManager::RestartBottleShooting);
    bind("LeaveBottleShooting", &HeroBottleShootingGameManager::LeaveBottleShooting);
    bind("ExitBottleShooting", &HeroBottleShootingGameManager::ExitBottleShooting);
    bind("AcceptLevel", &HeroBottleShootingGameManager::AcceptLevel);
}

void HeroBottleShootingGameManager::OnCreate() { IsSecondCopy(Instance, *this); }

void HeroBottleShootingGameManager::Start() { currentLevelIndex = StoredLevel(kStoredLevel); }

void HeroBottleShootingGameManager::AcceptLevel() {
    StartLevel(currentLevelIndex);
    if (HeroPlayerSkinsHandler* hub = Hub()) hub->ShowAdd();
}

void HeroBottleShootingGameManager::StartLevel(int levelIndex) {
    // An index that names no level ends here, before a panel changes or the standing level is
    // removed.
    if (!IsLevel(levelIndex)) return;
    SetShown(loadingPanel, true);
    for (const ObjectRef* panel : {&successPanel, &bottleCounterUI, &instructionPanel}) SetShown(*panel, false);
    ShowExtraUI(false);
    RemoveCurrentLevel();
    HeroPlayerSkinsHandler* hub = Hub();
    if (hub) hub->Teleport(kRange);
    ShowSkipAndReset(true);
    // This has to come before BeginBuild: it stops the routine held by the base class, which after
    // that call would be the new build.
    CancelPanels();
    BeginBuild(BuildLevelAfterLoading(levelIndex));
    if (hub) hub->AbilititesButtonGameobject(false);
}

engine::Routine HeroBottleShootingGameManager::BuildLevelAfterLoading(int levelIndex) {
    co_await engine::WaitSeconds(kBuildAfter);
    // The hub is looked up again, since it may have changed during the wait.
    if (HeroPlayerSkinsHandler* hub = Hub()) {
        SetShown(hub->SelectedPlayer, true);
        hub->BottleShootingBool = true;
    }
    engine::SceneObject* level = BuildLevel(levelIndex);
    // Null both when no level was built and when the level has no LevelManager. BuildLevel has
    // already logged the first case, so just the second is logged below.
    currentLevelManager = level ? level->GetComponent<LevelManager>() : nullptr;
    if (LevelManager* placer = currentLevelManager.get()) {
        placer->InstantiateBottles();
        CountBottles();
    } else {
        if (level) engine::Log::Error("LevelManager is missing on the instantiated level prefab.");
        totalBottles = destroyedBottles = 0;
    }
    // Written before the completion below, which stores the next index under the same key; in the
    // other order this line would overwrite that index with the finished level.
    engine::Preferences::SetInt(kStoredLevel, levelIndex);
    SetShown(loadingPanel, false);
    // A level with nothing to break would stand for good: it counts as done.
    if (totalBottles == 0) {
        engine::Log::Warning("HeroBottleShootingGameManager: level {} has no bottles to break; it counts as complete.",
                             levelIndex + 1);
        CompleteLevel();
    }
}

// Needs a non-null currentLevelManager whose bottles are already placed. The total is the number
// placed, not the number of spawn points: six points with one missing give 5.
void HeroBottleShootingGameManager::CountBottles() {
    totalBottles = currentLevelManager->GetBottleCount();
    destroyedBottles = 0;
    ShowInstructions(fmt::format("Destroy {0} bottles to complete the level!", totalBottles));
    ShowCounter();
    if (engine::Slider* slider = progressBarSlider.get()) {
        slider->SetMaxValue(static_cast<float>(totalBottles));
        slider->SetValue(0);
    }
}

void HeroBottleShootingGameManager::ShowCounter() const {
    SetShown(bottleCounterUI, true);
    if (engine::Text* text = destroyedBottlesText.get())
        text->SetText(fmt::format("Destroyed: {0} / {1}", destroyedBottles, totalBottles));
}

void HeroBottleShootingGameManager::PlayBreakEffects(const engine::Transform& bottle) {
    if (const engine::SceneObject* effect = destroyBottleParticle.get()) {
        engine::World& world = gameObject().world();
        engine::SceneObject& copy =
            world.Instantiate(*effect, bottle.position() + engine::Vector3::up * kEffectAbove, bottle.rotation());
        copy.SetActive(true);
        world.DestroyAfter(copy, kEffectLasts);
    }
    if (destroyBottleSound) engine::AudioSource::PlayClipAtPoint(destroyBottleSound, bottle.position(), kBreakVolume);
}

void HeroBottleShootingGameManager::OnBottleDestroyed(engine::SceneObject*) {
    // Each call counts as one bottle whatever object it names, so a bottle is to be reported once.
    // With a total of 5, the fifth call brings 5 >= 5 and completes the level.
    ++destroyedBottles;
    if (engine::Text* text = destroyedBottlesText.get())
        text->SetText(fmt::format("Destroyed: {0} / {1}", destroyedBottles, totalBottles));
    if (engine::Slider* slider = progressBarSlider.get()) slider->SetValue(static_cast<float>(destroyedBottles));
    if (destroyedBottles >= totalBottles) CompleteLevel();
}

void HeroBottleShootingGameManager::CompleteLevel() {
    engine::Log::Info("Level Complete! All bottles destroyed.");
    // The index moves on now rather than with the panel, so a leave during the five seconds keeps
    // the progress. Of three levels, finishing index 2 stores 0.
    MoveOnAndStore(kStoredLevel);
    SetShown(confettiParticle, true);
    PlayThroughHubMusic(confettiSound);
    ShowSkipAndReset(false);
    Invoke("ShowSuccessPanel", kSuccessAfter);
}

void HeroBottleShootingGameManager::ShowSuccessPanel() {
    SetShown(successPanel, true);
    SetShown(confettiParticle, false);
}

void HeroBottleShootingGameManager::RemoveCurrentLevel() {
    // The bottles go first, while the level and its placer still exist; with no level built,
    // nothing is destroyed.
    if (currentLevel)
        if (LevelManager* placer = currentLevelManager.get()) placer->DestroyBottles();
    DestroyCurrentLevel();
    currentLevelManager.Reset();
}

void HeroBottleShootingGameManager::CancelPanels() {
    // The confetti goes with the success panel it waits for.
    StopPending({"HideInstructionPanel", "ShowSuccessPanel"});
    SetShown(confettiParticle, false);
}

void HeroBottleShootingGameManager::HideHudGroups() const {
    // The loading panel is in the list because a leave can come during the two seconds before the
    // build.
    for (const ObjectRef* group : {&instructionPanel, &bottleCounterUI, &successPanel, &loadingPanel})
        SetShown(*group, false);
}

void HeroBottleShootingGameManager::NextLevelBottleShooting() {
    ShowSkipAndReset(false);
    // CompleteLevel has already moved currentLevelIndex on, so this is the next level.
    StartLevel(currentLevelIndex);
    if (HeroPlayerSkinsHandler* hub = Hub()) hub->ShowAdd();
}

void HeroBottleShootingGameManager::RestartBottleShooting() {
    CancelPanels();
    HideHudGroups();
    RemoveCurrentLevel();
    // StartLevel hides this HUD again, unless it refuses the index; then the free-roam HUD stays
    // on show.
    ShowExtraUI(true);
    ShowSkipAndReset(false);
    StartLevel(currentLevelIndex);
    if (HeroPlayerSkinsHandler* hub = Hub()) hub->ShowAdd();
}

void HeroBottleShootingGameManager::LeaveBottleShooting() {
    engine::Log::Info("Leaving Game...");
    BackToFreeRoam();
}

void HeroBottleShootingGameManager::ExitBottleShooting() {
    engine::Log::Info("Exiting Bottle Shooting...");
    BackToFreeRoam();
}

void HeroBottleShootingGameManager::BackToFreeRoam() {
    // Also stops a build still waiting, which would otherwise put up a level after the leave.
    CancelPanels();
    HideHudGroups();
    RemoveCurrentLevel();
    ShowExtraUI(true);
    ShowSkipAndReset(false);
    HeroPlayerSkinsHandler* hub = Hub();
    if (!hub) return;
    hub->BottleShootingBool = false;
    hub->UnquipWeapons_Reference();
    hub->EndBottleShooting();
    hub->ShowAdd();
}
