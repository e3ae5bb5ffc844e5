/*
 * Drives the particle systems and the sound of one object. OnEnable fills particleSystems and
 * emissons together, and the rate and emit methods pair them by index, so the two lists must keep
 * the same length and order. The setters for speed, size and rate only change values, while
 * EmitMultiply and Emit also switch emission on or off. Empty references are skipped.
 */
#include "abilities/core/zkParticleEmitter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

void zkParticleEmitter::OnEnable() {
    zkParticleEmission::Capture(gameObject(), particleSystems, emissons);
    audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void zkParticleEmitter::PlayOneShot() {
    if (!audioSource || audioClipList.empty()) return;
    audioSource->SetClip(audioClipList[engine::Random::Index(audioClipList.size())]);
    // With a randomPitchRange of 0.2 the pitch falls between 0.8 and 1.2.
    audioSource->SetPitch(engine::Random::Range(1 - randomPitchRange, 1 + randomPitchRange));
    audioSource->Play();
}

void zkParticleEmitter::SetStartSpeed(float speed) {
    for (const auto& system : particleSystems)
        if (system) system->main().startSpeed = speed;
}

void zkParticleEmitter::SetStartSize(float size) {
    for (const auto& system : particleSystems)
        if (system) system->main().startSize = size;
}

void zkParticleEmitter::SetRateOverTime(float multiplier) {
    for (std::size_t i = 0; i < particleSystems.size(); ++i)
        if (engine::ParticleSystem* system = particleSystems[i].get())
            system->emission().rateOverTime.SetMultiplier(emissons[i].rateOverTimeMultiplier * multiplier);
}

void zkParticleEmitter::EmitMultiply(float multiplier) {
    for (std::size_t i = 0; i < particleSystems.size(); ++i) {
        engine::ParticleSystem* system = particleSystems[i].get();
        if (!system) continue;
        zkParticleEmission::SetEmitting(*system, multiplier != 0);
        if (multiplier != 0) zkParticleEmission::Scale(*system, emissons[i], multiplier);
    }
}

void zkParticleEmitter::Emit(float value) {
    // Truncated once for all systems: 2.9 emits 2 per burst, and 0.5 gives a count of 0 although
    // emission is switched on.
    const int count = engine::Mathf::TruncateToInt(value);
    for (std::size_t i = 0; i < particleSystems.size(); ++i) {
        engine::ParticleSystem* system = particleSystems[i].get();
        if (!system) continue;
        zkParticleEmission::SetEmitting(*system, value != 0);
        if (value == 0) continue;
        engine::ParticleEmissionModule& module = system->emission();
        // The captured bursts choose the branch, while the loop below walks the module's current
        // ones.
        if (emissons[i].bursts.empty()) {
            module.rateOverTime.SetMultiplier(value);
            continue;
        }
        // Each constant or two-constant burst emits the whole count, so three of them with a count
        // of 2 emit 6 particles. Bursts in other modes add nothing here.
        for (const engine::ParticleBurst& burst : module.bursts)
            if (burst.count.mode == engine::CurveMode::Constant || burst.count.mode == engine::CurveMode::TwoConstants)
                system->Emit(count);
    }
    PlayOneShot();
}
