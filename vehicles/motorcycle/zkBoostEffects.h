#pragma once
// The motorcycle's boost effects, each on a child of the bike and driven by the bike input's onUpdate:
// a flame that burns while boost is held, a flash each time boost is pressed, and a chain of
// explosions when boost is pressed while rolling forward. Without a bike input among its parents each
// switches itself off. The flame and the chain go with their objects when the bike dies.
#include <vector>

#include "abilities/core/zkParticlePlayer.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}
class zkMotorcycleInput;

class zkBoostPlayer : public zkParticlePlayer {
    ENGINE_COMPONENT(zkBoostPlayer)
public:
    engine::Ref<zkMotorcycleInput> vcInput;
    bool isOnAction = false;

    void Start() override;
    // With the engine on: plays while boost is held, else stops (every frame); stops once when the
    // engine goes off.
    void OnUpdate(float deltaTime);
    void OnDead(engine::SceneObject* bike);
};

class zkBoostOneShotPlayer : public zkParticlePlayer {
    ENGINE_COMPONENT(zkBoostOneShotPlayer)
public:
    engine::Ref<zkMotorcycleInput> vcInput;
    bool trigger = false;  // boost was held at the last frame

    void Start() override;
    // With the engine on: plays once each time boost is pressed.
    void OnUpdate(float deltaTime);
};

class zkBoostExplostionPlayer : public zkBehaviour {
    ENGINE_COMPONENT(zkBoostExplostionPlayer)
public:
    std::vector<engine::Ref<zkParticlePlayer>> boostExplosionPlayers;  // played one after another
    float interval = 0.5f;                                             // s between them
    engine::Ref<zkMotorcycleInput> vcInput;
    bool trigger = false;
    engine::RoutineHandle coroutine;  // the running chain
    engine::Wait waitInterval = engine::WaitSeconds(0.5);

    void Start() override;
    // With the engine on: a chain starts when boost is pressed while rolling forward and no chain
    // runs; a new one needs boost released and pressed again.
    void OnUpdate(float deltaTime);
    void OnDead(engine::SceneObject* bike);

private:
    engine::Routine Chain();
};
