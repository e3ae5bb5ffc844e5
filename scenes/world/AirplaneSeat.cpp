/*
 * Moves the player between the hero on foot and the airplane by switching objects on and off, with
 * `boarded_` recording which is in use. The trigger only offers the button; EnterAirplane and
 * ExitAirplane make the change.
 */
#include "scenes/world/AirplaneSeat.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "hero/aircraft/AirplaneController.h"
#include "hero/aircraft/UIGameController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"

namespace scenes::world {

namespace {

void Show(const AirplaneSeat::ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void AirplaneSeat::OnCreate() { Instance = this; }

void AirplaneSeat::OnTriggerEnter(engine::Collider& other) {
    if (!boarded_ && other.gameObject().CompareTag("Player")) Show(EnterAirplaneButton, true);
}

void AirplaneSeat::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) Show(EnterAirplaneButton, false);
}

void AirplaneSeat::EnterAirplane() {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    // Everything is checked before anything changes, so a failed boarding leaves the hero visible.
    // A second press while aboard is ignored without a warning.
    if (boarded_ || !airplane || !hub) {
        if (!boarded_) engine::Log::Warning("AirplaneSeat: no airplane or no gameplay hub; the hero stays on foot.");
        return;
    }
    boarded_ = true;
    hub->ShowPlayerAndCamera(false);
    Show(EnterAirplaneButton, false);
    airplane->SetEnabled(true);
    Show(chaseCamera, true);
    Show(courseCanvas, true);
}

void AirplaneSeat::ExitAirplane() {
    if (!boarded_) return;
    boarded_ = false;
    if (airplane) airplane->SetEnabled(false);
    // Restarts the course on the way out, while its canvas is still active.
    if (panel) panel->RestartGame();
    Show(chaseCamera, false);
    Show(courseCanvas, false);
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    if (!hub) return;
    // The body is moved before it is shown, so that it reappears at the exit point.
    if (engine::SceneObject* body = hub->SelectedPlayer.get(); body && exitPoint)
        body->transform().SetPositionAndRotation(exitPoint->position(), exitPoint->rotation());
    hub->ShowPlayerAndCamera(true);
}

}  // namespace scenes::world
