#pragma once
// Scales the start size of the listed particle systems by a ratio each time it is enabled. Its owner
// (or the scene) sets the ratio before enabling it: it starts at 0.
#include <vector>

#include "abilities/core/zkBaseClasses.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

class zkParticleSizeAdjust : public zkBehaviour {
    ENGINE_COMPONENT(zkParticleSizeAdjust)
public:
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystemList;
    bool debugMode = false;
    float sizeRatio = 0;

    // The system's start-size multiplier becomes sizeRatio.
    virtual void ScaleParticleSystem(engine::ParticleSystem& ps);
    // Takes effect the next time the component is enabled.
    virtual void SetSizeRatio(float ratio) { sizeRatio = ratio; }
    void OnEnable() override;
};
