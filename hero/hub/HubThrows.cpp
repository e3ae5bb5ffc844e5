// The buttons of what the hero holds: the stone's throw and drop, the vehicle's throw, drop and cancel, and
// the rope pull's throw and let-go.
#include <string>

#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"

namespace {

using Hub = HeroPlayerSkinsHandler;
using Operation = void (SuperHero_CharacterController::*)();

// The power controller's operation, then the button's design event (when it has one).
void Pass(const Hub& hub, Operation operation, const char* event) {
    if (SuperHero_CharacterController* powers = hub._SuperHeroController.get()) (powers->*operation)();
    if (!event) return;
    if (KWZ_FirebaseHandler* analytics = KWZ_FirebaseHandler::Instance.get()) analytics->Analytics_DesignEvent(event);
}

}  // namespace

void HeroPlayerSkinsHandler::ThrowStone() { Pass(*this, &SuperHero_CharacterController::ThrowStone, nullptr); }

void HeroPlayerSkinsHandler::DropStoneWithDrag() {
    Pass(*this, &SuperHero_CharacterController::DropStoneWithDrag, "DropVehicle");
}

void HeroPlayerSkinsHandler::ThrowVehcileButton() {
    Pass(*this, &SuperHero_CharacterController::ThrowVehcileButton, "ThrowVehicle");
}

void HeroPlayerSkinsHandler::DropVehicleWithDrag() {
    Pass(*this, &SuperHero_CharacterController::DropVehicleWithDrag, "DragVehicle");
}

void HeroPlayerSkinsHandler::CancelVehiclePick() {
    Pass(*this, &SuperHero_CharacterController::CancelVehiclePick, "CancelVehicle");
}

void HeroPlayerSkinsHandler::ThrowRopeToPullVehicle() {
    Pass(*this, &SuperHero_CharacterController::ThrowRopeToPullVehicle, nullptr);
}

void HeroPlayerSkinsHandler::ThrowObject() { Pass(*this, &SuperHero_CharacterController::ThrowObject, nullptr); }

void HeroPlayerSkinsHandler::DropWhatIsHeld() {
    const SuperHero_CharacterController* powers = _SuperHeroController.get();
    if (powers && powers->isStonePickedUp) DropStoneWithDrag();
    if (powers && powers->isVehiclePickedUp) DropVehicleWithDrag();
}
