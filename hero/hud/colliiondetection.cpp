#include "hero/hud/colliiondetection.h"

#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "hero/hud/OfferZoneRules.h"

void colliiondetection::Start() {
    _HeroPlayerSkinsHandler = HeroPlayerSkinsHandler::Instance;
    _UIManager = HeroUIManager::instance;
}

HeroPlayerSkinsHandler* colliiondetection::Hub() const {
    return _HeroPlayerSkinsHandler ? _HeroPlayerSkinsHandler.get() : HeroPlayerSkinsHandler::Instance.get();
}

void colliiondetection::OnTriggerEnter(engine::Collider& other) {
    if (HeroPlayerSkinsHandler* hub = Hub())
        offer_zones::Enter(offer_zones::Detector::ContactZone, *hub, characterController.get(), other);
}

void colliiondetection::OnTriggerExit(engine::Collider& other) {
    if (HeroPlayerSkinsHandler* hub = Hub()) offer_zones::Leave(offer_zones::Detector::ContactZone, *hub, other);
}
