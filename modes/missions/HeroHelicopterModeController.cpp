/*
 * Counts destroyed vehicles against a stored target and runs the counter, start pop-up and success
 * panel around that count. TrafficCarSpawner passes each counted car to OnVehicleDestroyed; when
 * the count reaches the target, OnTargetCompleted raises the target and zeroes the count while the
 * run stays active. OnVehicleDestroyed does not test isHelicopterModeActive, so its caller has to.
 * Start loads the target, which is 0 until then, so it belongs before the first run.
 */
#include "modes/missions/HeroHelicopterModeController.h"

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "modes/missions/TargetMission.h"

namespace {

constexpr const char* kStoredTarget = "TargetVehicles";
constexpr const char* kCounterLine = "Vehicles Destroyed: {0} / {1}";
constexpr const char* kStartLine = "Mission Start: Destroy {0} Vehicles to Complete!";
constexpr float kEffectHeight = 4;  // m above the wreck

HeroPlayerSkinsHandler* Hub() { return HeroPlayerSkinsHandler::Instance.get(); }

// An unset clip plays nothing, so both sounds are optional.
void PlayAt(const engine::AudioClip& clip, const engine::Vector3& at, float volume) {
    if (clip) engine::AudioSource::PlayClipAtPoint(clip, at, volume);
}

}  // namespace

// Makes the methods callable by name. OnVehicleDestroyed is not listed because TrafficCarSpawner
// calls it directly.
void HeroHelicopterModeController::BindMethods(engine::MethodBinder& bind) {
    bind("EnterHelicopterMode", &HeroHelicopterModeController::EnterHelicopterMode);
    bind("ExitHelicopterMode", &HeroHelicopterModeController::ExitHelicopterMode);
    bind("SpawnHeliCopterMode", &HeroHelicopterModeController::SpawnHeliCopterMode);
    bind("SkipMission", &HeroHelicopterModeController::SkipMission);
    bind("RestartMission", &HeroHelicopterModeController::RestartMission);
    bind("NextMission", &HeroHelicopterModeController::NextMission);
    bind("ExitMission", &HeroHelicopterModeController::ExitMission);
}

void HeroHelicopterModeController::Start() {
    // With the defaults the target is 10 while nothing is stored, and 15 once one completion has
    // been stored.
    targetVehicles = missions::StoredTarget(kStoredTarget, initialTargetVehicles);
    currentVehiclesDestroyed = 0;
    missions::SetShown(uiGroup, false);
    missions::SetShown(successPanel, false);
    UpdateUI();
}

void HeroHelicopterModeController::UpdateUI() {
    missions::ShowCounter(destroyedCounterText.get(), progressBar.get(), kCounterLine, currentVehiclesDestroyed,
                          targetVehicles);
}

void HeroHelicopterModeController::EnterHelicopterMode() {
    isHelicopterModeActive = isMissionStarted = true;
    currentVehiclesDestroyed = 0;
    UpdateUI();
    missions::SetShown(uiGroup, true);
    missions::SetShown(successPanel, false);
    ShowMissionStartMessage();
    if (HeroPlayerSkinsHandler* hub = Hub()) hub->AbilititesButtonGameobject(false);
}

void HeroHelicopterModeController::ShowMissionStartMessage() {
    if (!popupMessage || !popupText) return;
    popupText->SetText(fmt::format(fmt::runtime(kStartLine), targetVehicles));
    // NextMission can enter a new run while the last pop-up is still waiting. Left running, that
    // older routine would hide the new pop-up and clear isMissionStarted too early.
    StopRoutine(popupRoutine_);
    popupRoutine_ = StartRoutine(Popup());
}

engine::Routine HeroHelicopterModeController::Popup() {
    co_await missions::DisplayPopup(popupMessage, popupDelay, popupDuration);
    // With the default times the pop-up opens at 2 s, starts closing at 5 s and is hidden at 7 s,
    // so the flag falls about 7 s after the entry.
    isMissionStarted = false;
}

void HeroHelicopterModeController::ExitHelicopterMode() {
    isHelicopterModeActive = false;
    missions::SetShown(uiGroup, false);
    missions::SetShown(popupMessage, false);
    // A stopped pop-up has ended as well as a closed one; a success panel left up would outlive the run.
    StopRoutine(popupRoutine_);
    isMissionStarted = false;
    missions::SetShown(successPanel, false);
}

void HeroHelicopterModeController::SpawnHeliCopterMode() {
    if (isHelicopterModeActive)
        ExitHelicopterMode();
    else
        EnterHelicopterMode();
}

void HeroHelicopterModeController::OnVehicleDestroyed(engine::SceneObject* vehicle) {
    // Tested here as well, so that a mission without effects counts vehicles without logging
    // DestroyParticle's warning for each one.
    if (!destructionEffect.empty()) DestroyParticle(vehicle);
    if (vehicle) PlayAt(destructionSound, vehicle->transform().position(), soundVolume);
    // A null vehicle still counts; it only goes without effect and sound.
    ++currentVehiclesDestroyed;
    UpdateUI();
    // At a target of 10 the tenth vehicle first draws 10 / 10, then completes and leaves 0 / 15
    // with the default increment.
    if (currentVehiclesDestroyed >= targetVehicles) OnTargetCompleted(true);
}

void HeroHelicopterModeController::DestroyParticle(engine::SceneObject* vehicle) {
    // TrafficCarSpawner also calls this directly for deaths that do not count, so the checks
    // cannot rest with OnVehicleDestroyed. The list must hold an entry before a random index is
    // drawn.
    if (!vehicle || destructionEffect.empty()) {
        engine::Log::Warning("Vehicle reference is null or no particle effects are assigned!");
        return;
    }
    const engine::ParticleSystem* effect = destructionEffect[engine::Random::Index(destructionEffect.size())].get();
    // An unset entry can be drawn too; that vehicle then shows no effect.
    if (effect) missions::PlayEffectAt(*effect, vehicle->transform().position() + engine::Vector3{0, kEffectHeight, 0});
}

void HeroHelicopterModeController::OnTargetCompleted(bool raise) {
    if (const engine::Camera* camera = engine::Camera::main())
        PlayAt(completeSound, camera->transform().position(), soundVolume);
    missions::SetShown(successPanel, true);
    // Raised before UpdateUI, so that the counter and bar are redrawn against the new target.
    if (raise) targetVehicles = missions::RaiseTarget(kStoredTarget, targetVehicles, targetIncrement);
    currentVehiclesDestroyed = 0;
    UpdateUI();
    if (HeroPlayerSkinsHandler* hub = Hub()) hub->ShowAdd();
}

// A skipped run is no completion: the target the player did not reach stays.
void HeroHelicopterModeController::SkipMission() { OnTargetCompleted(false); }

// Only the count changes: the target, the panels and the active flag stay as they are.
void HeroHelicopterModeController::RestartMission() {
    currentVehiclesDestroyed = 0;
    UpdateUI();
}

void HeroHelicopterModeController::NextMission() {
    // After a reached target RaiseTarget has already stored this same value. The entry below then
    // hides the success panel and announces the current target.
    engine::Preferences::SetInt(kStoredTarget, targetVehicles);
    currentVehiclesDestroyed = 0;
    UpdateUI();
    EnterHelicopterMode();
}

void HeroHelicopterModeController::ExitMission() { ExitHelicopterMode(); }
