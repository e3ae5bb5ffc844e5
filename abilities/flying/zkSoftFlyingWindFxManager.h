#pragma once
// Drives a wind effect under the hero from the flight's speed: the streaks thicken and speed up as
// the hero flies faster, stop when the flight ends, and go with the effect object when the hero dies.
#include "abilities/core/zkValueTypes.h"
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class SceneObject;
}
class vHealthController;
class zkParticleEmitter;
class zkSoftFlying;

class zkSoftFlyingWindFxManager : public vBehaviour {
    ENGINE_COMPONENT(zkSoftFlyingWindFxManager)
public:
    zkFloatMinMax speed{10, 30, 0};    // particle start speed, standstill to full speed
    zkFloatMinMax emission{0, 50, 0};  // emission value, standstill to full speed
    engine::Ref<zkSoftFlying> softFlying;
    engine::Ref<zkParticleEmitter> windFxEmitter;
    engine::Ref<vHealthController> healthController;

    // Finds the emitter on the effect object or below it.
    void OnCreate() override;
    // Finds the flight and the hero's health above; without either it removes itself.
    void Start() override;
    void Update() override;
    // The hero's death: the effect stops and its object goes.
    void OnDead(engine::SceneObject* character);
};
