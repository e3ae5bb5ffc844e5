#pragma once
// The exhaust smoke: every emitter among its children follows the throttle lever at idle and the
// speed share once the throttle passes a threshold; with the engine off it emits nothing.
#include <vector>

#include "abilities/core/zkBaseClasses.h"
#include "abilities/core/zkValueTypes.h"
#include "engine/core/Ref.h"

class zkMotorcycleInput;
class zkParticleEmitter;

class zkExhaustManager : public zkBehaviour {
    ENGINE_COMPONENT(zkExhaustManager)
public:
    float throttleInputThreshold = 0.35f;
    float startExhaustDuration = 0.5f;
    zkFloatMinMax emissionMinMax{5, 50, 0};
    zkFloatMinMax sizeMinMax{2.5f, 5, 0};
    zkFloatMinMax speedMinMax{0.5f, 4, 0};
    bool isExhaustOn = false;
    std::vector<engine::Ref<zkParticleEmitter>> exhaustEmitters;  // found at wake-up
    engine::Ref<zkMotorcycleInput> vcInput;

    void OnCreate() override;
    // Without a bike input among its parents it stays on and does nothing.
    void Start() override;
    void OnUpdate(float deltaTime);
};
