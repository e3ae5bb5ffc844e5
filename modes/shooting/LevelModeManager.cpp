/*
 * Holds the steps that the modes call in their own order: reading and moving on the stored level
 * index, building and destroying one level object, and showing the shared panels. BeginBuild and
 * StopPending share one routine handle, so a new build replaces the one before. Calls queued by
 * name are cancelled by name.
 */
#include "modes/shooting/LevelModeManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"

using engine::Preferences;
using hub::SetShown;

void LevelModeManager::BindMethods(engine::MethodBinder& bind) {
    bind("HideInstructionPanel", &LevelModeManager::HideInstructionPanel);
}

void LevelModeManager::DestroyOwnObject(engine::Behaviour& self) { self.gameObject().world().Destroy(self.gameObject()); }

void LevelModeManager::HideInstructionPanel() { SetShown(instructionPanel, false); }

int LevelModeManager::StoredLevel(const char* key) const {
    const int stored = Preferences::GetInt(key);
    // A stored 7 with five levels gives 0 and a warning. A stored 0 fails this test just when
    // there are no levels, and then gives 0 without one.
    if (stored >= 0 && static_cast<std::size_t>(stored) < levelPrefabs.size()) return stored;
    if (stored != 0)
        engine::Log::Warning("{}: the stored level {} under \"{}\" is not one of the {} levels; level 1 plays.",
                             TypeName(), stored, key, levelPrefabs.size());
    return 0;
}

bool LevelModeManager::IsLevel(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < levelPrefabs.size()) return true;
    engine::Log::Error("Invalid level index.");
    return false;
}

void LevelModeManager::MoveOnAndStore(const char* key) {
    const int count = static_cast<int>(levelPrefabs.size());
    // With three levels, 0 goes to 1 and 2 goes back to 0; with none, the index becomes 0.
    currentLevelIndex = currentLevelIndex + 1 >= count ? 0 : currentLevelIndex + 1;
    Preferences::SetInt(key, currentLevelIndex);
    Preferences::Save();
}

engine::SceneObject* LevelModeManager::BuildLevel(int index) {
    // There is no range check here: the caller has to have tested the index with IsLevel.
    const engine::SceneObject* level = levelPrefabs[static_cast<std::size_t>(index)].get();
    if (!level) {
        engine::Log::Error("{}: the template of level {} is missing; no level is built.", TypeName(), index + 1);
        return nullptr;
    }
    engine::World& world = gameObject().world();
    const engine::Transform* at = levelSpawnPoint.get();
    engine::SceneObject& copy = at ? world.Instantiate(*level, at->position(), at->rotation()) : world.Instantiate(*level);
    copy.SetActive(true);
    // Overwrites the reference without destroying what it held, so the old level has to be removed
    // first.
    currentLevel = &copy;
    return &copy;
}

void LevelModeManager::DestroyCurrentLevel() {
    if (currentLevel) gameObject().world().Destroy(*currentLevel);
    currentLevel.Reset();
}

void LevelModeManager::ShowInstructions(std::string_view text) {
    SetShown(instructionPanel, true);
    if (engine::Text* shown = instructionText.get(); shown && !text.empty()) shown->SetText(text);
    // The modes pass this same name to StopPending, which takes the call back when a level is left
    // early.
    Invoke("HideInstructionPanel", instructionDisplayTime);
}

void LevelModeManager::ShowExtraUI(bool shown) const {
    for (const ObjectRef& object : extraUIComponents) SetShown(object, shown);
}

void LevelModeManager::ShowSkipAndReset(bool shown) const {
    SetShown(skipStuntButton, shown);
    SetShown(resetStuntButton, shown);
}

void LevelModeManager::PlayThroughHubMusic(const engine::AudioClip& clip) {
    const HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    engine::AudioSource* music = hub ? hub->backgroundMusic.get() : nullptr;
    if (music && clip) music->PlayOneShot(clip);
}

void LevelModeManager::BeginBuild(engine::Routine build) {
    // The old build is stopped before its handle is overwritten, as it could not be reached
    // afterwards.
    StopRoutine(build_);
    build_ = StartRoutine(std::move(build));
}

void LevelModeManager::StopPending(std::initializer_list<const char*> names) {
    StopRoutine(build_);
    for (const char* name : names) CancelInvoke(name);
}
