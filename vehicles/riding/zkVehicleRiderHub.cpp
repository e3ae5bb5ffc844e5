// The rider and the game's hub and car HUD: the door the HUD saw touched, and the controls a thrown-
// out player gets back.
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Image.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarController.h"
#include "kits/minimap/MiniMapItem.h"
#include "vehicles/riding/zkVehicleRider.h"

// Makes the method callable by name. The string must match the one that ResetHubAfterForcedExit
// passes to Invoke.
void zkVehicleRider::BindMethods(engine::MethodBinder& bind) {
    vBehaviour::BindMethods(bind);
    bind("EnableBikeButton", &zkVehicleRider::EnableBikeButton);
}

// Null when there is no HUD or it has recorded no door.
const engine::SceneObject* zkVehicleRider::LastTouchedDoor() const {
    const HeroUIManager* hud = HeroUIManager::instance.get();
    return hud ? hud->LastTrigerdDoor.get() : nullptr;
}

// Runs after the rider has been thrown out. Hub and HUD are looked up and tested separately, so
// either may be absent and the other is still reset.
void zkVehicleRider::ResetHubAfterForcedExit() {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    HeroUIManager* hud = HeroUIManager::instance.get();
    if (hub) {
        if (hub->VehicleTouchPad) hub->VehicleTouchPad->SetActive(false);
        if (hub->PlayerTouchPad) hub->PlayerTouchPad->SetEnabled(true);
        if (hub->MotorCycleEnterButton) hub->MotorCycleEnterButton->SetActive(false);
        hub->crosshairBool = false;
        hub->MotorbikeBool = false;
    }
    if (hud) hud->EnterCarBool = false;
    // Delayed by 2 rather than called now, so the button comes back only after the reset below has
    // run.
    Invoke("EnableBikeButton", 2);
    if (hud) {
        if (engine::SceneObject* car = hud->CurrentXvbCar.get()) {
            if (auto* controller = car->GetComponent<XVB_CarController>()) {
                // A disabled controller no longer drives the car, and the kinematic body stops
                // responding to forces. The body is touched only on a car that has this
                // controller; the map item is handled independently.
                controller->SetEnabled(false);
                if (auto* body = car->GetComponent<engine::RigidBody>()) body->SetIsKinematic(true);
            }
            if (auto* item = car->GetComponent<MiniMapItem>()) item->SetEnabled(false);
        }
    }
    if (hub) hub->SpwanRobotBool = hub->BuffaloSpawnBool = hub->GorillaSpawnBool = false;
}
