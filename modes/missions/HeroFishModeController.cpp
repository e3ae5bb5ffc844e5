/*
 * Runs the fish mission as a loop of placing fish, counting bites and raising the target.
 * SpawnCrocodileFishes is a toggle: it places fish and accepts at once, or ends a mission that
 * runs. ShowMissionPanel instead offers the mission on a timed panel. OnFishTriggered hides the
 * bitten fish for a while and, once isMissionAccepted is set, counts the bite and may complete the
 * target. The start pop-up and the success panel run as routines with stored handles, which lets
 * ExitFishMode cancel them.
 */
#include "modes/missions/HeroFishModeController.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "modes/missions/TargetMission.h"

namespace {

constexpr const char* kStoredTarget = "TargetFishes";
constexpr const char* kCounterLine = "Fishes Caught: {0}/{1}";
constexpr const char* kStartLine = "Mission Start: Collect {0} Fishes to Complete!";
constexpr const char* kCountdownLine = "Accept To Mission starts in: {0}s";

HeroPlayerSkinsHandler* Hub() { return HeroPlayerSkinsHandler::Instance.get(); }

// Copies the mission's state into the hub's own flag; without a hub nothing happens.
void SetCrocodileMission(bool running) {
    if (HeroPlayerSkinsHandler* hub = Hub()) hub->CrocodileMissionBool = running;
}

void ShowCrocodileCanvas(bool shown) {
    if (HeroPlayerSkinsHandler* hub = Hub()) missions::SetShown(hub->CrocodileCanvas, shown);
}

}  // namespace

void HeroFishModeController::BindMethods(engine::MethodBinder& bind) {
    bind("SpawnCrocodileFishes", &HeroFishModeController::SpawnCrocodileFishes);
    bind("AcceptMission", &HeroFishModeController::AcceptMission);
    bind("ShowMissionPanel", &HeroFishModeController::ShowMissionPanel);
    bind("DeclineMisson", &HeroFishModeController::DeclineMisson);
    bind("ExitFishMode", &HeroFishModeController::ExitFishMode);
    bind("LeaveMission", &HeroFishModeController::LeaveMission);
}

void HeroFishModeController::Start() {
    targetFishes = missions::StoredTarget(kStoredTarget, initialTargetFishes);
    currentFishesCaught = 0;
    missions::SetShown(uiGroup, false);
    missions::SetShown(missionPanel, false);
    missions::SetShown(successPanel, false);
    UpdateUI();
}

void HeroFishModeController::UpdateUI() {
    missions::ShowCounter(fishCounterText.get(), progressBar.get(), kCounterLine, currentFishesCaught, targetFishes);
    if (targetFishesText) targetFishesText->SetText(std::to_string(targetFishes));
}

void HeroFishModeController::Play(const engine::AudioClip& clip) {
    if (clip && _AudioSource) _AudioSource->PlayOneShot(clip);
}

void HeroFishModeController::SpawnCrocodileFishes() {
    // SpawnFishes appends without looking for fish already placed. Ending a running mission here,
    // which destroys its fish, keeps a second call from doubling them.
    if (isFishModeActive) {
        ExitFishMode();
        return;
    }
    SpawnFishes();
    AcceptMission();
}

void HeroFishModeController::SpawnFishes() {
    if (!fishPrefab) return;
    for (const engine::Ref<engine::Transform>& point : spawnPoints) {
        if (!point) continue;
        engine::SceneObject& fish = engine::Instantiate(*fishPrefab, point->position(), engine::Quaternion::identity);
        fish.SetActive(true);
        spawnedFishes.emplace_back(&fish);
    }
}

void HeroFishModeController::AcceptMission() {
    // The accepted flag also tells a MissionPanelCountdown still running to leave the panel alone
    // when it ends.
    isFishModeActive = isMissionAccepted = true;
    missions::SetShown(missionPanel, false);
    isMissionPanelActive = false;
    ShowMissionStartMessage();
    EnterFishMode();
    SetCrocodileMission(true);
}

void HeroFishModeController::ShowMissionStartMessage() {
    if (!popupMessage || !popupText) return;
    // fmt::runtime leaves the check of the format string to run time: a placeholder that does not
    // match the arguments throws there instead of failing the build.
    popupText->SetText(fmt::format(fmt::runtime(kStartLine), targetFishes));
    // A pop-up still waiting or open is stopped first, so two routines never drive the same
    // object.
    StopRoutine(popupRoutine_);
    popupRoutine_ = StartRoutine(missions::DisplayPopup(popupMessage, popupDelay, popupDuration));
}

// Called on its own, this neither places fish nor sets isMissionAccepted, so bites go uncounted
// until AcceptMission has run.
void HeroFishModeController::EnterFishMode() {
    isFishModeActive = true;
    currentFishesCaught = 0;
    missions::SetShown(uiGroup, true);
    missions::SetShown(successPanel, false);
    UpdateUI();
    SetCrocodileMission(true);
}

void HeroFishModeController::ShowMissionPanel() {
    // While the panel is open, a repeated call must not replay the sound or start another
    // countdown.
    if (isMissionPanelActive) return;
    missions::SetShown(missionPanel, true);
    isMissionPanelActive = true;
    Play(missionStartSound);
    StartRoutine(MissionPanelCountdown());
}

engine::Routine HeroFishModeController::MissionPanelCountdown() {
    float remaining = missionTime;
    if (missionCountdownBar) {
        // The range is set before the value, so the bar starts full even if the slider limits
        // values to its maximum.
        missionCountdownBar->SetMaxValue(missionTime);
        missionCountdownBar->SetValue(missionTime);
    }
    while (remaining > 0) {
        remaining -= engine::Time::deltaTime();
        // Rounded up, so 5.98 s left reads 6 and 0.4 s reads 1. The time is taken off before the
        // text is set, so the last pass, at or just below zero, reads 0.
        if (missionCountdownText)
            missionCountdownText->SetText(
                fmt::format(fmt::runtime(kCountdownLine), static_cast<int>(std::ceil(remaining))));
        if (missionCountdownBar) missionCountdownBar->SetValue(remaining);
        co_await engine::NextFrame();
    }
    if (!isMissionAccepted) {
        missions::SetShown(missionPanel, false);
        isMissionPanelActive = false;
    }
}

void HeroFishModeController::DeclineMisson() {
    missions::SetShown(missionPanel, false);
    isMissionPanelActive = false;
}

void HeroFishModeController::OnFishTriggered(engine::SceneObject* fish) {
    if (!fish) return;
    if (coinParticle) missions::PlayEffectAt(*coinParticle, fish->transform().position());
    Play(fishSound);
    // The flag goes in by address, so the routine can see it change during the wait, as when
    // ExitFishMode clears it.
    StartRoutine(missions::HideUntilBack(fish, respawnDelay, &isFishModeActive));
    // A bite before the mission is accepted has its coins but no count.
    if (!isMissionAccepted) return;
    ++currentFishesCaught;
    UpdateUI();
    if (currentFishesCaught >= targetFishes) OnTargetCompleted();
}

void HeroFishModeController::OnTargetCompleted() {
    Play(completeSound);
    PlayConfettiEffect();
    targetFishes = missions::RaiseTarget(kStoredTarget, targetFishes, targetIncrement);
    currentFishesCaught = 0;
    // Comes after both the raise and the reset: with the defaults, the fifth bite leaves the
    // counter at 0/7.
    UpdateUI();
    ShowCrocodileCanvas(false);
    // Drops a panel still pending from an earlier completion, so the delay runs from the latest
    // one.
    StopRoutine(successRoutine_);
    successRoutine_ = StartRoutine(ShowSuccessPanel());
}

engine::Routine HeroFishModeController::ShowSuccessPanel() {
    co_await engine::WaitSeconds(missions::kSuccessDelay);
    missions::SetShown(successPanel, true);
    missions::SetShown(confettiParticle, false);
    if (HeroPlayerSkinsHandler* hub = Hub()) hub->ShowAdd();
    // Undoes the hiding in OnTargetCompleted. The boat hunt differs: its HUD stays down until
    // EnterBoatMode shows it.
    ShowCrocodileCanvas(true);
}

void HeroFishModeController::PlayConfettiEffect() {
    missions::SetShown(confettiParticle, true);
    Play(confettiSound);
}

void HeroFishModeController::DestroyFishes() {
    for (const ObjectRef& fish : spawnedFishes)
        if (fish) engine::Destroy(*fish);
    // Emptied so that the next placement starts a fresh list without references to destroyed fish.
    spawnedFishes.clear();
}

void HeroFishModeController::ExitFishMode() {
    // Cleared before the rest, so code reached from the calls below already finds the mission
    // ended.
    isFishModeActive = isMissionAccepted = isMissionPanelActive = false;
    // A pop-up or a success panel still to come would show (the panel with its interstitial) after the
    // ride ended.
    StopRoutine(popupRoutine_);
    StopRoutine(successRoutine_);
    // The list holds addresses because an initializer list would copy each reference.
    for (const ObjectRef* shown : {&missionPanel, &uiGroup, &popupMessage, &successPanel})
        missions::SetShown(*shown, false);
    DestroyFishes();
    if (HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get()) hub->DisableSpwanCrocodile();
    // Set last, so the hub's flag ends up false whatever DisableSpwanCrocodile does with it.
    SetCrocodileMission(false);
}

void HeroFishModeController::LeaveMission() { ExitFishMode(); }
