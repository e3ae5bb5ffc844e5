#pragma once
// The pack's particle emitter: drives continuous emission of every particle system of its object
// (and its children) from a value its caller supplies every frame: an absolute rate or burst count,
// a factor on the designer's settings, the particles' start speed and size, and a sound with a
// varied pitch. When enabled it remembers the designer's emission settings and switches emission off.
#include <vector>

#include "abilities/core/zkBaseClasses.h"
#include "abilities/core/zkParticleEmission.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

class zkParticleEmitter : public zkBehaviour {
    ENGINE_COMPONENT(zkParticleEmitter)
public:
    float randomPitchRange = 0.2f;  // the sound's pitch varies within 1 +- this
    std::vector<engine::AudioClip> audioClipList;

    // Set when enabled.
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::vector<Emission> emissons;

    // With an audio source and clips: a clip chosen at random plays at a random pitch.
    virtual void PlayOneShot();
    // Each system's start speed, or start size, becomes this constant.
    virtual void SetStartSpeed(float speed);
    void OnEnable() override;
    virtual void SetStartSize(float size);
    // Each system's rate over time becomes its captured one times `multiplier`.
    virtual void SetRateOverTime(float multiplier);
    // 0 switches emission off (live particles finish); otherwise emission on and the strength relative
    // to the captured settings. No sound.
    virtual void EmitMultiply(float multiplier);
    // 0 switches emission off; otherwise emission on, and `value` is the rate over time of systems
    // without bursts, or the count (truncated) each burst emits at once. Then one sound, for 0 too.
    virtual void Emit(float value);
};
