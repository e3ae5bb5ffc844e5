#pragma once
// A trigger that tells the scene when the player walks in: onPlayerEnter is raised for a collider of an
// object tagged "Player". The scene binds what should happen (a pick-up collects).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace scenes::world {

class PlayerTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerTrigger)
public:
    engine::Event<> onPlayerEnter;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace scenes::world
