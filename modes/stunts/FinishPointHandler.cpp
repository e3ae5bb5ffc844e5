/*
 * Ends a stunt level in two steps: StageFinish swaps the driving canvas and camera for the zone's
 * own camera and confetti, then a delayed call by name brings up the panel. Both kinds of finish
 * share the staging and ShowSuccess, and differ in the delay, the panel and the hub flag they
 * pass.
 */
#include "modes/stunts/FinishPointHandler.h"

#include "engine/core/SceneObject.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarCamera.h"

namespace {
constexpr float kMegaRampPanelAfter = 2;    // s
constexpr float kCarParkingPanelAfter = 3;  // s

// The level's success panel with an interstitial, while the level still runs: one left (skipped)
// since its finish shows nothing.
void ShowSuccess(HeroPlayerSkinsHandler::ObjectRef HeroPlayerSkinsHandler::*panel,
                 bool HeroPlayerSkinsHandler::*running) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    // The flag is read when the delay ends, so a level left in those 2 or 3 seconds gets neither
    // panel nor interstitial.
    if (!hub || !(hub->*running)) return;
    if (const auto& shown = hub->*panel) shown->SetActive(true);
    hub->ShowAdd();
}
}  // namespace

// Invoke finds its target by these strings, so a renamed method needs its name changed here and in
// the Invoke call together.
void FinishPointHandler::BindMethods(engine::MethodBinder& bind) {
    bind("EnableFInsihPointPannel", &FinishPointHandler::EnableFInsihPointPannel);
    bind("EnableFInsihPointPannelCarParking", &FinishPointHandler::EnableFInsihPointPannelCarParking);
}

void FinishPointHandler::StageFinish() {
    if (HeroUIManager* hud = HeroUIManager::instance.get()) {
        if (hud->XVB_Canvas) hud->XVB_Canvas->SetActive(false);
        if (hud->XVB_Camera) hud->XVB_Camera->gameObject().SetActive(false);
    }
    if (FinishPointCamera) FinishPointCamera->SetActive(true);
    for (const auto& confetti : FinishPointConfetti)
        if (confetti) confetti->SetActive(true);
}

void FinishPointHandler::FinishPoint() {
    StageFinish();
    Invoke("EnableFInsihPointPannel", kMegaRampPanelAfter);
}

void FinishPointHandler::FinishPointCarParking() {
    StageFinish();
    Invoke("EnableFInsihPointPannelCarParking", kCarParkingPanelAfter);
}

void FinishPointHandler::EnableFInsihPointPannel() {
    ShowSuccess(&HeroPlayerSkinsHandler::MegaRampSuccessPannel, &HeroPlayerSkinsHandler::MegaRampBool);
}

void FinishPointHandler::EnableFInsihPointPannelCarParking() {
    ShowSuccess(&HeroPlayerSkinsHandler::CarParkingSuccessPannel, &HeroPlayerSkinsHandler::CarParkingBool);
}
