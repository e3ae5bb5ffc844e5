#pragma once
// The hero's contact zone: a trigger volume on a child of the hero, larger than the hero's own body. It
// passes whatever enters, stays in or leaves it to the hero's power controller (the punch approach
// ends on its target there).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class SuperHero_CharacterController;

class colliiondetection : public engine::Behaviour {
    ENGINE_COMPONENT(colliiondetection)
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Ref<SuperHero_CharacterController> hero_;  // on or above the zone
};
