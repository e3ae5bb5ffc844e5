#pragma once
// The hero's contact zone: a trigger on a child of the hero (the power controller's `CollsionDetection`,
// which the hub hides during some rides), a little larger than the body. It passes whatever enters,
// stays in or leaves it to the hero's power controller (the punch approach ends on its target there),
// and the offer zones it meets open and close the hub's offers by the contact zone's rules
// (OfferZoneRules).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class HeroPlayerSkinsHandler;
class HeroUIManager;
class SuperHero_CharacterController;

class colliiondetection : public engine::Behaviour {
    ENGINE_COMPONENT(colliiondetection)
public:
    // The hero's: set in the scene, else the one on or above the zone, found on start.
    engine::Ref<SuperHero_CharacterController> characterController;
    engine::Ref<HeroPlayerSkinsHandler> _HeroPlayerSkinsHandler;  // the hub's instance, taken on start
    engine::Ref<HeroUIManager> _UIManager;                       // the vehicle HUD's, taken on start

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // The hub taken on start, or the scene's when a zone is met before that.
    HeroPlayerSkinsHandler* Hub() const;
};
