#pragma once
// The settings of a particle system, grouped as the game reaches them: `system.main().startSpeed`,
// `system.emission().rateOverTime`. Plain values; the system reads them as it runs.
#include <vector>

#include "engine/effects/MinMaxCurve.h"
#include "engine/math/Color.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };

struct ParticleMainModule {
    float duration = 5.0f;  // seconds of one cycle
    bool loop = true;
    MinMaxCurve startLifetime = 5.0f;
    MinMaxCurve startSpeed = 5.0f;
    MinMaxCurve startSize = 1.0f;
    Color startColor = Color::white;
    MinMaxCurve gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
};

// `count` particles at `time` into the cycle, repeated `cycleCount` times (0: every `repeatInterval`
// for the rest of the cycle), each time with the given probability.
struct ParticleBurst {
    float time = 0.0f;
    MinMaxCurve count = 30.0f;
    int cycleCount = 1;
    float repeatInterval = 0.01f;
    float probability = 1.0f;
};

struct ParticleEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10.0f;     // particles per second
    MinMaxCurve rateOverDistance = 0.0f;  // particles per unit the system's object moves
    std::vector<ParticleBurst> bursts;
};

}  // namespace engine
