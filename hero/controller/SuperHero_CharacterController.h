#pragma once
// The hero's power controller: the super powers on top of the hero's third-person movement. It is
// the scene's single one, reached through its static `instance` and through the gameplay hub's
// `_SuperHeroController`. What it holds so far is what the hero's abilities and the hub read: whether
// a power keeps the hero busy, what the hero holds in hand, the hero's contact zone and built-in guns,
// and the offers the hero's body opens.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "hero/controller/CharacterState.h"

namespace engine {
class SceneObject;
}

class SuperHero_CharacterController : public engine::Behaviour {
    ENGINE_COMPONENT(SuperHero_CharacterController)
public:
    // The last one created; reads empty once it is gone.
    static inline engine::Ref<SuperHero_CharacterController> instance;

    CharacterState _CharacterState = CharacterState::None;  // a giant moves by the heavy-body rules
    engine::Ref<engine::SceneObject> CollsionDetection;  // the hero's contact zone; the hub switches it on

    // Powers under way: while any is set the hero is busy and aiming changes nothing.
    bool attackbool = false;       // an approach, attack or sprint runs
    bool PickVehicleBool = false;  // flying to a target to pick it up
    bool PunchAttackBool = false;  // flying to a target to punch it
    bool isStonePickedUp = false;  // a stone is in hand

    // What the hero holds: both empty when its hands are free.
    engine::Ref<engine::SceneObject> heldVehicle;   // the vehicle wreck in hand, or the last one made
    engine::Ref<engine::SceneObject> currentStone;  // the stone in hand

    // The hub's gun code shows and hides the hero's two built-in guns, and holds the focus while a gun
    // is in hand.
    std::vector<engine::Ref<engine::SceneObject>> guns;
    bool VehicleFocus = false;  // a power, pick, punch or gun is under way

    void OnCreate() override;

    // The hero body's own trigger: an offer zone entered opens its offer on the hub, left closes it
    // (HeroTriggerOffers.cpp).
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
