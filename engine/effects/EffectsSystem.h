#pragma once
// Advances the particle systems and trails of enabled components once a frame, after the late
// callbacks (so that they follow where the frame moved their objects).
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineModule.h"

namespace engine {

class ParticleSystem;
class TrailRenderer;

class EffectsSystem : public EngineModule {
public:
    static constexpr ModuleOrder kOrder = ModuleOrder::Effects;
    // The current engine's system, created on first use; null when no engine runs.
    static EffectsSystem* Current();
    // Null when no engine runs or no effect has been enabled yet.
    static EffectsSystem* Find();

    void AfterLateUpdate(float deltaTime) override;

    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    void Add(TrailRenderer& trail);
    void Remove(TrailRenderer& trail);

private:
    ComponentRegistry<ParticleSystem> particleSystems_;
    ComponentRegistry<TrailRenderer> trails_;
};

}  // namespace engine
