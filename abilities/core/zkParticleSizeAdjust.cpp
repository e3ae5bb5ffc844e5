/*
 * Each enabling writes sizeRatio into the start-size multiplier of every listed system that is
 * set.
 */
#include "abilities/core/zkParticleSizeAdjust.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/log/Log.h"

void zkParticleSizeAdjust::OnEnable() {
    for (const auto& system : particleSystemList)
        if (system) ScaleParticleSystem(*system);
}

void zkParticleSizeAdjust::ScaleParticleSystem(engine::ParticleSystem& ps) {
    // Replaces the multiplier rather than multiplying it: enabling twice with 2 leaves 2, not 4.
    ps.main().startSize.SetMultiplier(sizeRatio);
    if (debugMode)
        engine::Log::Info("[zkParticleSizeAdjust]Ratio[{0}], startSizeMultiplier[{1}]", sizeRatio,
                          ps.main().startSize.multiplier());
}
