#pragma once
// What the pack's particle players and emitters remember of each particle system when they are
// enabled: the designer's emission settings, to which every later scaling is relative.
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class SceneObject;
}  // namespace engine

struct Emission {
    struct Burst {
        float burstConstant = 0;     // the burst count's constant value
        float burstConstantMin = 0;  // its minimum count
        float burstConstantMax = 0;  // its maximum count
    };
    float rateOverTimeMultiplier = 0;
    float rateOverDistanceMultiplier = 0;
    std::vector<Burst> bursts;
};

namespace zkParticleEmission {

// Every particle system on the object and its children, in that order, each with its emission
// settings, and with its emission switched off.
void Capture(const engine::SceneObject& object, std::vector<engine::Ref<engine::ParticleSystem>>& systems,
             std::vector<Emission>& emissions);
// The system's strength relative to its captured settings: without bursts its rates times `multiplier`;
// with bursts, each burst counted as a constant (or a random count between two constants) times
// `multiplier`, truncated, is emitted at once; a burst counted any other way emits nothing.
void Scale(engine::ParticleSystem& system, const Emission& captured, float multiplier);
// Switches emission of the system on or off.
void SetEmitting(engine::ParticleSystem& system, bool on);

}  // namespace zkParticleEmission
