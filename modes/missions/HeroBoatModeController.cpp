/*
 * Runs a repeating hunt: it places a shark at each spawn point, counts the hits reported through
 * OnBoatTriggered and celebrates when the count reaches the target. An accepted hit also starts a
 * routine that brings the shark back. At the target, OnTargetCompleted zeroes the count, raises
 * the target unless the hunt was skipped, and starts the delayed success panel. isBoatModeActive
 * gates the counting but not the effects or the return, so sharks placed without the hunt still
 * react. The hub and the HUD manager are looked up at each use and may be absent.
 */
#include "modes/missions/HeroBoatModeController.h"

#include <algorithm>

#include "abilities/core/zkHealthController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarCamera.h"
#include "modes/missions/TargetMission.h"
#include "modes/missions/TrafficCarSpawner.h"

namespace {

constexpr const char* kStoredTarget = "Target Shark";
constexpr const char* kCounterLine = "Shark Caught: {0} / {1}";

HeroPlayerSkinsHandler* Hub() { return HeroPlayerSkinsHandler::Instance.get(); }
HeroUIManager* Hud() { return HeroUIManager::instance.get(); }

void ShowCarHud(bool shown) {
    if (const HeroUIManager* hud = Hud()) missions::SetShown(hud->XVB_Canvas, shown);
}

void ShowButton(const engine::Ref<engine::Button>& button) {
    if (button) button->gameObject().SetActive(true);
}

// A held on-screen fire button lets go, as if the pointer left it.
void ReleaseButton(const engine::Ref<engine::SceneObject>& button) {
    if (!button) return;
    // Each pointer-up handler on the object gets the event, with the button as the pressed object,
    // so all components that react to a release see it.
    std::vector<engine::IPointerUpHandler*> handlers;
    button->GetComponents(handlers);
    engine::PointerEventData up;
    up.pointerPress = button.get();
    for (engine::IPointerUpHandler* handler : handlers) handler->OnPointerUp(up);
}

void BackToFullHealth(engine::SceneObject& shark) {
    const auto* hooks = shark.GetComponent<TrafficCarSpawner>();
    // A missing TrafficCarSpawner and an empty health reference both end as null here; such a
    // shark comes back without a health reset.
    if (zkHealthController* health = hooks ? hooks->_zkHealthController.get() : nullptr) {
        health->ResetHealth();
        // Written after the reset, so the shark is not marked dead whatever ResetHealth leaves in
        // the flag.
        health->isDead = false;
    }
}

}  // namespace

void HeroBoatModeController::BindMethods(engine::MethodBinder& bind) {
    bind("EnterBoatMode", &HeroBoatModeController::EnterBoatMode);
    bind("ExitBoatMode", &HeroBoatModeController::ExitBoatMode);
    bind("SpawnBoatPortals", &HeroBoatModeController::SpawnBoatPortals);
    bind("SpawnBoats", &HeroBoatModeController::SpawnBoats);
    bind("DespawnBoats", &HeroBoatModeController::DespawnBoats);
    bind("SkipMission", &HeroBoatModeController::SkipMission);
    bind("RestartMission", &HeroBoatModeController::RestartMission);
    bind("NextMission", &HeroBoatModeController::NextMission);
    bind("ExitMission", &HeroBoatModeController::ExitMission);
    bind("Skip", &HeroBoatModeController::Skip);
}

void HeroBoatModeController::Start() {
    // The field starts at 0, so the stored target has to be read before UpdateUI shows it.
    targetBoats = missions::StoredTarget(kStoredTarget, initialTargetBoats);
    currentBoatsCaught = 0;
    missions::SetShown(uiGroup, false);
    missions::SetShown(successPanel, false);
    UpdateUI();
}

void HeroBoatModeController::UpdateUI() {
    missions::ShowCounter(boatCounterText.get(), progressBar.get(), kCounterLine, currentBoatsCaught, targetBoats);
}

void HeroBoatModeController::EnterBoatMode() {
    isBoatModeActive = true;
    currentBoatsCaught = 0;
    UpdateUI();
    missions::SetShown(uiGroup, true);
    missions::SetShown(successPanel, false);
    SpawnBoats();
    ShowCarHud(true);
    if (HeroPlayerSkinsHandler* hub = Hub()) {
        missions::SetShown(hub->BoatExitButton, true);
        hub->AbilititesButtonGameobject(false);
    }
}

void HeroBoatModeController::ExitBoatMode() {
    isBoatModeActive = false;
    // A success panel still to come would show after the hunt ended.
    StopRoutine(successRoutine_);
    missions::SetShown(uiGroup, false);
    missions::SetShown(successPanel, false);
    DespawnBoats();
    if (const HeroUIManager* hud = Hud()) {
        if (hud->XVB_Camera) hud->XVB_Camera->gameObject().SetActive(false);
        missions::SetShown(hud->XVB_Canvas, false);
    }
    if (HeroPlayerSkinsHandler* hub = Hub()) {
        // The hunt's own exit leaves the hero on the boat: its way off stays (a completion hid it).
        missions::SetShown(hub->BoatExitButton, hub->BoatSpawnBool);
        ShowButton(hub->PlayerAbilitites_Button);
        ShowButton(hub->PlayerGuns_Button);
    }
}

void HeroBoatModeController::SpawnBoatPortals() {
    if (isBoatModeActive)
        ExitBoatMode();
    else
        EnterBoatMode();
}

// The hunt's entry and the boat ride's start both place the sharks: the second finds them placed and
// adds none, so that no point has two sharks for one contact to count twice.
void HeroBoatModeController::SpawnBoats() {
    // Placement is all or nothing: one shark that still exists, even a hidden one, blocks new
    // sharks at every point.
    if (!boatPrefab || SharksPlaced()) return;
    for (const engine::Ref<engine::Transform>& point : spawnPoints) {
        if (!point) continue;
        engine::SceneObject& shark =
            engine::Instantiate(*boatPrefab, point->position(), engine::Quaternion::identity);
        // Switched on explicitly, so the copy shows even when the prefab itself is kept inactive.
        shark.SetActive(true);
        spawnedBoats.emplace_back(&shark);
    }
}

bool HeroBoatModeController::SharksPlaced() const {
    // A reference tests false once its object is gone, so a list of nothing but destroyed sharks
    // does not block a new placement.
    return std::any_of(spawnedBoats.begin(), spawnedBoats.end(), [](const ObjectRef& shark) { return bool(shark); });
}

void HeroBoatModeController::DespawnBoats() {
    for (const ObjectRef& shark : spawnedBoats)
        if (shark) engine::Destroy(*shark);
    // NextMission places sharks right after this call. With the list empty, SharksPlaced answers
    // false at once, without depending on when the destroyed objects really go.
    spawnedBoats.clear();
}

void HeroBoatModeController::OnBoatTriggered(engine::SceneObject* boat) {
    if (!boat || !boat->activeInHierarchy()) return;
    const engine::Vector3 at = boat->transform().position();
    if (coinParticle) missions::PlayEffectAt(*coinParticle, at);
    if (boatSound) engine::AudioSource::PlayClipAtPoint(boatSound, at, soundVolume);
    StartRoutine(RespawnBoat(boat));
    // The effects and the return are already under way here; only the count below needs a running
    // hunt.
    if (!isBoatModeActive) return;
    ++currentBoatsCaught;
    UpdateUI();
    if (currentBoatsCaught >= targetBoats) OnTargetCompleted(true);
}

// Back whenever it still exists, on a free ride too: the sharks of a ride are the ride's until it ends.
engine::Routine HeroBoatModeController::RespawnBoat(ObjectRef boat) {
    // The null stands where the fish mission passes the address of its mode flag: this return is
    // not tied to isBoatModeActive.
    co_await missions::HideUntilBack(boat, respawnDelay, nullptr);
    // DespawnBoats may have destroyed the shark during the wait. The routine keeps its own copy of
    // the reference and tests it again before touching the health.
    if (boat) BackToFullHealth(*boat);
}

void HeroBoatModeController::OnTargetCompleted(bool raise) {
    if (const engine::Camera* camera = engine::Camera::main(); camera && completeSound)
        engine::AudioSource::PlayClipAtPoint(completeSound, camera->transform().position(), soundVolume);
    HeroPlayerSkinsHandler* hub = Hub();
    missions::SetShown(confettiParticle, true);
    if (confettiSound && hub && hub->backgroundMusic) hub->backgroundMusic->PlayOneShot(confettiSound);
    if (raise) targetBoats = missions::RaiseTarget(kStoredTarget, targetBoats, targetIncrement);
    // The count restarts while the mode stays active, so further hits count toward the next target
    // even before the success panel shows. With the defaults, the fifth catch ends one round and
    // the next needs seven.
    currentBoatsCaught = 0;
    UpdateUI();
    ShowCarHud(false);
    if (hub) {
        missions::SetShown(hub->BoatExitButton, false);
        // The completing hit can land while the player still holds fire, so the hold is ended by
        // hand as the HUD goes.
        ReleaseButton(hub->CarShootingButton);
    }
    // A second completion within the delay replaces the pending panel: the wait starts over and
    // one panel shows, not two.
    StopRoutine(successRoutine_);
    successRoutine_ = StartRoutine(ShowSuccessPanel());
}

engine::Routine HeroBoatModeController::ShowSuccessPanel() {
    co_await engine::WaitSeconds(missions::kSuccessDelay);
    missions::SetShown(successPanel, true);
    missions::SetShown(confettiParticle, false);
    if (HeroPlayerSkinsHandler* hub = Hub()) hub->ShowAdd();
}

// A skipped hunt is no catch: the target the player did not reach stays.
void HeroBoatModeController::SkipMission() { OnTargetCompleted(false); }

void HeroBoatModeController::RestartMission() {
    // Only the count goes back; the sharks, the target and the mode stay as they are.
    currentBoatsCaught = 0;
    UpdateUI();
}

void HeroBoatModeController::NextMission() {
    // After a completion this is the raised target, after a skip the unchanged one.
    engine::Preferences::SetInt(kStoredTarget, targetBoats);
    currentBoatsCaught = 0;
    UpdateUI();
    // Must come before EnterBoatMode, whose SpawnBoats would otherwise find the old sharks and
    // place none. EnterBoatMode then hides the success panel and shows the HUD and exit button
    // that the completion hid.
    DespawnBoats();
    EnterBoatMode();
}

void HeroBoatModeController::ExitMission() { ExitBoatMode(); }
