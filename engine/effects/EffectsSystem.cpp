/*
 * Keeps one registry each for particle systems and trails, and advances both in a single pass per
 * frame; the static accessors reach the instance through the running engine.
 */
#include "engine/effects/EffectsSystem.h"

#include "engine/runtime/Engine.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"

namespace engine {

EffectsSystem* EffectsSystem::Current() {
    return Engine::HasCurrent() ? &Engine::Current().Module<EffectsSystem>() : nullptr;
}

EffectsSystem* EffectsSystem::Find() {
    return Engine::HasCurrent() ? Engine::Current().FindModule<EffectsSystem>() : nullptr;
}

void EffectsSystem::Add(ParticleSystem& system) { particleSystems_.Add(system); }
void EffectsSystem::Remove(ParticleSystem& system) { particleSystems_.Remove(system); }
void EffectsSystem::Add(TrailRenderer& trail) { trails_.Add(trail); }
void EffectsSystem::Remove(TrailRenderer& trail) { trails_.Remove(trail); }

// Particle systems get the passed step and the unscaled one, trails the current time instead of a
// step. Each loop reads the size again on every pass, so its index stays below the registry's
// current size.
void EffectsSystem::AfterLateUpdate(float deltaTime) {
    const float unscaled = Time::unscaledDeltaTime();
    for (std::size_t i = 0; i < particleSystems_.size(); ++i) particleSystems_[i].Advance(deltaTime, unscaled);
    const float now = Time::time();
    for (std::size_t i = 0; i < trails_.size(); ++i) trails_[i].Advance(now);
}

}  // namespace engine
