/*
 * Runs a duck level from its start to the success panel, counting kills against a target that can
 * be lower than the number of ducks. StartLevel and NextLevelDuckShooting both start the build
 * routine, which waits, builds the level, reads its target and has the placer put out the ducks.
 * Reported kills drive the counter until the target is met; the success panel follows through a
 * call by name, and that call moves the stored index on. Restarts and leaves cancel the routine
 * and the queued call before removing the level.
 */
#include "modes/shooting/HeroDuckShootingGameManager.h"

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
#include "modes/shooting/DuckLevelManager.h"

using hub::SetShown;

namespace {

constexpr const char* kStoredLevel = "CurrentLevelIndexDuck";
constexpr int kPond = 4;            // the teleport location of the duck pond
constexpr float kBuildAfter = 2;    // s of loading before a level stands
constexpr float kSuccessAfter = 5;  // s from the last kill to the success panel
constexpr float kEffectAbove = 1;   // m above the duck
constexpr float kEffectLasts = 2;   // s

HeroPlayerSkinsHandler* Hub() { return HeroPlayerSkinsHandler::Instance.get(); }

}  // namespace

void HeroDuckShootingGameManager::BindMethods(engine::MethodBinder& bind) {
    LevelModeManager::BindMethods(bind);
    bind("ShowSuccessPanel", &HeroDuckShootingGameManager::ShowSuccessPanel);
    bind("NextLevelDuckShooting", &HeroDuckShootingGameManager::NextLevelDuckShooting);
    bind("RestartDuckShooting", &HeroDuckShootingGameManager::RestartDuckShooting);
    bind("LeaveDuckShooting", &HeroDuckShootingGameManager::LeaveDuckShooting);
    bind("ExitDuckShooting", &HeroDuckShootingGameManager::ExitDuckShooting);
    bind("AcceptLevel", &HeroDuckShootingGameManager::AcceptLevel);
}

void HeroDuckShootingGameManager::OnCreate() { IsSecondCopy(Instance, *this); }

void HeroDuckShootingGameManager::Start() {
    currentLevelIndex = StoredLevel(kStoredLevel);
    // A first value: the build reads the target again and PlaceDucks may change it.
    totalDucks = TargetOf(currentLevelIndex);
}

// With targets {5, 8}, index 1 gives 8 and index 2 gives 0, which PlaceDucks turns into the number
// of ducks placed.
int HeroDuckShootingGameManager::TargetOf(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < totalDucksToKillPerLevel.size())
        return totalDucksToKillPerLevel[static_cast<std::size_t>(index)];
    engine::Log::Warning("HeroDuckShootingGameManager: level {} has no kill target; its ducks are the target.",
                         index + 1);
    return 0;
}

void HeroDuckShootingGameManager::AcceptLevel() { StartLevel(currentLevelIndex); }

void HeroDuckShootingGameManager::StartLevel(int levelIndex) {
    if (!IsLevel(levelIndex)) return;
    SetShown(loadingPanel, true);
    HideThreePanels();
    ShowExtraUI(false);
    ShowSkipAndReset(true);
    RemoveCurrentLevel();
    HeroPlayerSkinsHandler* hub = Hub();
    if (hub) hub->Teleport(kPond);
    // Comes before BeginBuild, as it stops whatever routine the base class holds.
    CancelPanels();
    BeginBuild(BuildLevelAfterLoading(levelIndex));
    if (hub) hub->AbilititesButtonGameobject(false);
}

engine::Routine HeroDuckShootingGameManager::BuildLevelAfterLoading(int levelIndex) {
    co_await engine::WaitSeconds(kBuildAfter);
    engine::SceneObject* level = BuildLevel(levelIndex);
    // Has to be set before PlaceDucks, which checks it against the ducks placed.
    totalDucks = TargetOf(levelIndex);
    currentLevelManager = level ? level->GetComponent<DuckLevelManager>() : nullptr;
    SetShown(loadingPanel, false);
    if (currentLevelManager) {
        PlaceDucks();
    } else {
        if (level) engine::Log::Error("DuckLevelManager is missing on the instantiated level prefab.");
        // No placer means no ducks, so the level completes through the check below.
        totalDucks = destroyedDucks = 0;
    }
    // NextLevelDuckShooting gets here without StartLevel, after CompleteLevel hid the buttons, so
    // they are shown here. CompleteLevel below hides them again when there is nothing to kill.
    ShowSkipAndReset(true);
    engine::Preferences::SetInt(kStoredLevel, levelIndex);
    // A level with no duck to kill would stand for good: it counts as done.
    if (totalDucks == 0) {
        engine::Log::Warning("HeroDuckShootingGameManager: level {} has no ducks to kill; it counts as complete.",
                             levelIndex + 1);
        CompleteLevel();
    }
}

// Needs a non-null currentLevelManager and totalDucks holding the level's target.
void HeroDuckShootingGameManager::PlaceDucks() {
    DuckLevelManager& placer = *currentLevelManager;
    placer.InstantiateDucks();
    const int placed = placer.GetDuckCount();
    // More to kill than there are ducks, and the level could never end.
    if (totalDucks > placed || totalDucks <= 0) {
        engine::Log::Warning("HeroDuckShootingGameManager: the level's target of {} ducks is cut to the {} placed.",
                             totalDucks, placed);
        // A target of 10 with 7 ducks placed becomes 7, and so does a target of 0; a target of 5
        // stays, with two ducks to spare. With none placed it becomes 0 and the build completes
        // the level.
        totalDucks = placed;
    }
    destroyedDucks = 0;
    ShowInstructions(fmt::format("Kill {0} ducks to complete the level!", totalDucks));
    SetShown(duckCounterUI, true);
    if (engine::Text* text = totalDucksText.get()) text->SetText(fmt::format("Total: {0}", totalDucks));
    SetCounterText();
    if (engine::Slider* slider = progressBarSlider.get()) {
        slider->SetMaxValue(static_cast<float>(totalDucks));
        slider->SetValue(0);
    }
}

void HeroDuckShootingGameManager::SetCounterText() const {
    if (engine::Text* text = destroyedDucksText.get())
        text->SetText(fmt::format("Kill Ducks: {0} / {1}", destroyedDucks, totalDucks));
}

void HeroDuckShootingGameManager::PlayKillEffects(const engine::Transform& duck) {
    if (const engine::SceneObject* effect = destroyDuckParticle.get()) {
        engine::World& world = gameObject().world();
        engine::SceneObject& copy =
            world.Instantiate(*effect, duck.position() + engine::Vector3::up * kEffectAbove, duck.rotation());
        copy.SetActive(true);
        world.DestroyAfter(copy, kEffectLasts);
    }
    // Unlike the effect, the sound is given no place in the scene: it goes through the hub's music
    // source and is not played without one.
    PlayThroughHubMusic(destroyDuckSound);
}

void HeroDuckShootingGameManager::OnDuckDestroyed(engine::SceneObject*) {
    ++destroyedDucks;
    SetCounterText();
    if (engine::Slider* slider = progressBarSlider.get()) slider->SetValue(static_cast<float>(destroyedDucks));
    // Equality makes this fire once: with a target of 5 and 7 ducks, the sixth and seventh kills
    // still count on the HUD but do not complete the level again.
    if (destroyedDucks == totalDucks) CompleteLevel();
}

void HeroDuckShootingGameManager::CompleteLevel() {
    engine::Log::Info("Level Complete! All ducks destroyed.");
    // currentLevelIndex is still the finished level here; it moves on in ShowSuccessPanel, so a
    // restart within the five seconds plays the same level again.
    Invoke("ShowSuccessPanel", kSuccessAfter);
    ShowSkipAndReset(false);
    if (confettiParticles) {
        SetShown(confettiParticles, true);
        const engine::Transform* at = specificPosition.get();
        if (successSound && at) engine::AudioSource::PlayClipAtPoint(successSound, at->position());
    }
}

void HeroDuckShootingGameManager::ShowSuccessPanel() {
    MoveOnAndStore(kStoredLevel);
    // Hides the success panel too, so it has to come before the line that shows it.
    HideThreePanels();
    SetShown(successPanel, true);
    SetShown(confettiParticles, false);
    if (HeroPlayerSkinsHandler* hub = Hub()) hub->ShowAdd();
}

void HeroDuckShootingGameManager::RemoveCurrentLevel() {
    if (currentLevel)
        if (DuckLevelManager* placer = currentLevelManager.get()) placer->DestroyDucks();
    DestroyCurrentLevel();
    currentLevelManager.Reset();
}

void HeroDuckShootingGameManager::CancelPanels() {
    // The confetti goes with the success panel it waits for.
    StopPending({"HideInstructionPanel", "ShowSuccessPanel"});
    SetShown(confettiParticles, false);
}

// Leaves out the loading panel, which StartLevel and NextLevelDuckShooting show just before
// calling this.
void HeroDuckShootingGameManager::HideThreePanels() const {
    for (const ObjectRef* panel : {&successPanel, &duckCounterUI, &instructionPanel}) SetShown(*panel, false);
}

void HeroDuckShootingGameManager::HideHudGroups() const {
    HideThreePanels();
    SetShown(loadingPanel, false);
}

// Starts a level without StartLevel's teleport and its call for the hub's abilities button.
// ShowSuccessPanel has already moved currentLevelIndex on, so this is the next level.
void HeroDuckShootingGameManager::NextLevelDuckShooting() {
    if (!IsLevel(currentLevelIndex)) return;
    SetShown(loadingPanel, true);
    HideThreePanels();
    ShowExtraUI(false);
    RemoveCurrentLevel();
    CancelPanels();
    BeginBuild(BuildLevelAfterLoading(currentLevelIndex));
}

void HeroDuckShootingGameManager::RestartDuckShooting() {
    engine::Log::Info("Restarting Duck Shooting...");
    CancelPanels();
    HideHudGroups();
    RemoveCurrentLevel();
    ShowSkipAndReset(false);
    StartLevel(currentLevelIndex);
    if (HeroPlayerSkinsHandler* hub = Hub()) hub->ShowAdd();
}

void HeroDuckShootingGameManager::LeaveDuckShooting() {
    engine::Log::Info("Leaving Game...");
    BackToFreeRoam();
}

void HeroDuckShootingGameManager::ExitDuckShooting() {
    engine::Log::Info("Exiting Duck Shooting...");
    BackToFreeRoam();
}

void HeroDuckShootingGameManager::BackToFreeRoam() {
    // Stops a build still waiting too, so no level goes up after the leave.
    CancelPanels();
    HideHudGroups();
    RemoveCurrentLevel();
    ShowSkipAndReset(false);
    ShowExtraUI(true);
    HeroPlayerSkinsHandler* hub = Hub();
    if (!hub) return;
    hub->UnquipWeapons_Reference();
    hub->DuckShootingBool = false;
    hub->EndDuckShooting();
    hub->ShowAdd();
}
