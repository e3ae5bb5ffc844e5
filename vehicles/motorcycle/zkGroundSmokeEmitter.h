#pragma once
// Dust behind the motorcycle: emits while the engine runs and the bike goes at least a threshold
// speed. It goes with its object when the bike dies.
#include "abilities/core/zkParticleEmitter.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
class zkMotorcycleInput;

class zkGroundSmokeEmitter : public zkParticleEmitter {
    ENGINE_COMPONENT(zkGroundSmokeEmitter)
public:
    float speedThreshold = 5;  // km/h
    engine::Ref<zkMotorcycleInput> vcInput;
    bool isOnAction = false;

    void Start() override;
    void OnUpdate(float deltaTime);
    void OnDead(engine::SceneObject* bike);
};
