// Teleport and home. A teleport puts the active body at one of the scene's locations, closes the phone,
// swings the camera behind the body for 3 s and sends the location's event; the home zone switches the
// on-screen controls to the home controls while the hero stands in it.
#include <iterator>

#include "abilities/core/zkThirdPersonController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/Log.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "hero/hud/CheckDistance.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"

namespace {

// The design event of each location; those beyond send none. Location 4 is the duck pond, whose event
// reads "OffRoad", and location 5 sends "DuckShooting".
constexpr const char* kLocationEvents[] = {"Beach", "Airport", "Home", "BottleShooting", "OffRoad", "DuckShooting"};

constexpr float kCameraBehindFor = 3;  // s
constexpr float kHomeAfter = 0.5f;     // s from entering a home zone to the home controls
constexpr float kJumpAfterHome = 58;   // the controller's jump height once the hero leaves home

}  // namespace

void HeroPlayerSkinsHandler::BindTeleportMethods(engine::MethodBinder& bind) {
    bind("DisableCameraAutoFocus", &HeroPlayerSkinsHandler::DisableCameraAutoFocus);
    bind("EnterHomeWait", &HeroPlayerSkinsHandler::EnterHomeWait);
}

void HeroPlayerSkinsHandler::Teleport(int TeleportCounter) {
    currentLocationIndex = TeleportCounter;
    if (teleportLocations.empty()) return;
    const int count = static_cast<int>(teleportLocations.size());
    if (!hub::CheckedIndex(TeleportCounter, teleportLocations.size(), "the teleport location")) return;
    const Placement& location = teleportLocations[static_cast<std::size_t>(TeleportCounter)];
    if (engine::SceneObject* body = SelectedPlayer.get()) {
        body->transform().SetPosition(location.position);
        body->transform().SetRotation(location.rotation);
    }
    currentLocationIndex = (currentLocationIndex + 1) % count;
    DeActiveMobilePannel();
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.get()) camera->autoBehindTarget = true;
    Invoke("DisableCameraAutoFocus", kCameraBehindFor);
    KWZ_FirebaseHandler* analytics = KWZ_FirebaseHandler::Instance.get();
    if (analytics && TeleportCounter < static_cast<int>(std::size(kLocationEvents)))
        analytics->Analytics_DesignEvent(kLocationEvents[TeleportCounter]);
}

void HeroPlayerSkinsHandler::DisableCameraAutoFocus() {
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.get()) camera->autoBehindTarget = false;
    ResetCameraRotation();
    if (CheckDistance* markers = _CheckDistance.get()) markers->EnableAllVehicle();
}

void HeroPlayerSkinsHandler::EnterHome() {
    // Both of the hero's detectors report the zone: one home entry follows the last of them.
    CancelInvoke("EnterHomeWait");
    Invoke("EnterHomeWait", kHomeAfter);
}

void HeroPlayerSkinsHandler::EnterHomeWait() {
    if (MotorbikeBool) {
        engine::VirtualInput::SetButtonDown("ExitBike");
        ExitMotorCycle();
    }
    if (Flying) {
        engine::VirtualInput::SetButtonDown("Fly");
        EnableFlying();
    }
    if (_UIManager && _UIManager->EnterCarBool) _UIManager->ExitCurrentVehicle();
    hub::SetShown(ThirdPersonControls, false);
    hub::SetShown(EnterHomeControls, true);
    if (zkThirdPersonController* controller = _vThirdPersonController.get()) controller->freeSpeed.walkByDefault = true;
}

void HeroPlayerSkinsHandler::EnterHome_Exit() {
    // A home entry still waiting would bring the home controls back outside the zone.
    CancelInvoke("EnterHomeWait");
    hub::SetShown(EnterHomeControls, false);
    hub::SetShown(ThirdPersonControls, true);
    zkThirdPersonController* controller = _vThirdPersonController.get();
    if (controller) controller->jumpHeight = kJumpAfterHome;
    EnterHomeBool = false;
    if (controller) controller->freeSpeed.walkByDefault = false;
}
