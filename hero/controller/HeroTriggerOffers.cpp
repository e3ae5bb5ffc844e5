// The offers the hero's body opens: the zones its own trigger meets, by the body's rules
// (hero/hud/OfferZoneRules), with the hub's power controller as the one whose powers keep it busy.
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/OfferZoneRules.h"

void SuperHero_CharacterController::OnTriggerEnter(engine::Collider& other) {
    if (HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get())
        offer_zones::Enter(offer_zones::Detector::HeroBody, *hub, hub->_SuperHeroController.get(), other);
}

void SuperHero_CharacterController::OnTriggerExit(engine::Collider& other) {
    if (HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get())
        offer_zones::Leave(offer_zones::Detector::HeroBody, *hub, other);
}
