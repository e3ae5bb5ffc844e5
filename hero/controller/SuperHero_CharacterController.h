#pragma once
// The hero's power controller: the super powers on top of the hero's third-person movement. It is
// the scene's single one, reached through its static `instance` and through the gameplay hub's
// `_SuperHeroController`. What it holds so far is what the hero's abilities and the hub read: whether
// a power keeps the hero busy, what the hero holds in hand, and the hero's contact zone.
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

    void OnCreate() override;
};
