/*
 * Passes the contact zone's trigger events on to two receivers: the hero's power controller, then
 * the offer zone rules. The hub and the controller are looked up at Start, and either may be
 * missing without stopping the other's share.
 */
#include "hero/hud/colliiondetection.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "hero/hud/OfferZoneRules.h"

void colliiondetection::Start() {
    _HeroPlayerSkinsHandler = HeroPlayerSkinsHandler::Instance;
    _UIManager = HeroUIManager::instance;
    // A controller already assigned is kept; otherwise the nearest one on this object or above it
    // is taken.
    if (!characterController) characterController = gameObject().GetComponentInParent<SuperHero_CharacterController>();
    if (!characterController)
        engine::Log::Warning("colliiondetection on \"{}\": no power controller on or above it; contacts go nowhere.",
                             gameObject().name());
}

HeroPlayerSkinsHandler* colliiondetection::Hub() const {
    // Falls back to the current instance when the one stored at Start is empty.
    return _HeroPlayerSkinsHandler ? _HeroPlayerSkinsHandler.get() : HeroPlayerSkinsHandler::Instance.get();
}

void colliiondetection::OnTriggerEnter(engine::Collider& other) {
    // The controller goes first, so the rules below judge the hero's state as this contact has
    // left it.
    if (SuperHero_CharacterController* hero = characterController.get()) hero->k_OnCollisionEnter(other);
    if (HeroPlayerSkinsHandler* hub = Hub())
        offer_zones::Enter(offer_zones::Detector::ContactZone, *hub, characterController.get(), other);
}

// Offers open on entry and close on exit, so staying concerns only the controller.
void colliiondetection::OnTriggerStay(engine::Collider& other) {
    if (SuperHero_CharacterController* hero = characterController.get()) hero->k_OnCollisionStay(other);
}

void colliiondetection::OnTriggerExit(engine::Collider& other) {
    if (SuperHero_CharacterController* hero = characterController.get()) hero->k_OnTriggerExit(other);
    if (HeroPlayerSkinsHandler* hub = Hub()) offer_zones::Leave(offer_zones::Detector::ContactZone, *hub, other);
}
