/*
 * Records the emission settings of particle systems and later drives those systems relative to the
 * record. Capture fills two lists in step and turns emission off; Scale then takes one system with
 * its own record and either sets its rates or emits its bursts. Rates show only once SetEmitting
 * has turned emission back on.
 */
#include "abilities/core/zkParticleEmission.h"

#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace zkParticleEmission {

void Capture(const engine::SceneObject& object, std::vector<engine::Ref<engine::ParticleSystem>>& systems,
             std::vector<Emission>& emissions) {
    std::vector<engine::ParticleSystem*> found;
    object.GetComponentsInChildren<engine::ParticleSystem>(found);
    // Both lists follow the order of `found`, so systems[i] belongs to emissions[i]; reordering
    // one alone would pair a system with the wrong settings.
    systems.assign(found.begin(), found.end());
    emissions.clear();
    for (engine::ParticleSystem* system : found) {
        engine::ParticleEmissionModule& module = system->emission();
        Emission& emission = emissions.emplace_back();
        // Read from the live module, so capturing after Scale would record the scaled rates as the
        // original ones.
        emission.rateOverTimeMultiplier = module.rateOverTime.multiplier();
        emission.rateOverDistanceMultiplier = module.rateOverDistance.multiplier();
        for (const engine::ParticleBurst& burst : module.bursts)
            emission.bursts.push_back({burst.count.constant, burst.count.constantMin, burst.count.constantMax});
        module.enabled = false;
    }
}

void Scale(engine::ParticleSystem& system, const Emission& captured, float multiplier) {
    engine::ParticleEmissionModule& module = system.emission();
    if (captured.bursts.empty()) {
        // Scaling starts from the captured rate, so calls do not add up: a rate of 10 gives 5 at
        // 0.5 and then 8 at 0.8.
        module.rateOverTime.SetMultiplier(captured.rateOverTimeMultiplier * multiplier);
        module.rateOverDistance.SetMultiplier(captured.rateOverDistanceMultiplier * multiplier);
        return;
    }
    // Bounded by both lists, since the system's bursts may have changed in number since the
    // capture.
    for (std::size_t i = 0; i < captured.bursts.size() && i < module.bursts.size(); ++i) {
        const Emission::Burst& burst = captured.bursts[i];
        switch (module.bursts[i].count.mode) {
            case engine::CurveMode::Constant:
                // Truncation can leave nothing: 5 particles at 0.5 give 2, and at 0.1 give 0.
                system.Emit(engine::Mathf::TruncateToInt(burst.burstConstant * multiplier));
                break;
            case engine::CurveMode::TwoConstants:
                // The random count is drawn first and scaled afterwards, so the multiplier acts on
                // the whole range.
                system.Emit(engine::Mathf::TruncateToInt(
                    engine::Random::Range(burst.burstConstantMin, burst.burstConstantMax) * multiplier));
                break;
            default:
                break;
        }
    }
}

void SetEmitting(engine::ParticleSystem& system, bool on) { system.emission().enabled = on; }

}  // namespace zkParticleEmission
