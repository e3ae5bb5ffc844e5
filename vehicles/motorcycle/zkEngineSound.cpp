/*
 * Mixes an engine sound from four looping layers, idle, low, mid and high, whose volumes and pitch
 * follow the engine speed given as a proportion. StartEngineSound sets the layers playing, and
 * UpdateSound then only changes their balance, so it has to be called as the speed changes.
 * Reverse and the single sounds use sources of their own.
 */
#include "vehicles/motorcycle/zkEngineSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"

using engine::Mathf;

// The index has to be 0 to 3, from idle to high, and is not checked; the result may be null, so
// callers test it.
engine::AudioSource* zkEngineSound::Layer(int index) const {
    const engine::Ref<engine::AudioSource>* layers[] = {&idleAudioSource, &lowAudioSource, &midAudioSource,
                                                        &highAudioSource};
    return layers[index]->get();
}

void zkEngineSound::StartEngineSound() {
    // A layer that already plays is left alone, so a repeated call does not restart it.
    for (int i = 0; i < 4; ++i)
        if (engine::AudioSource* source = Layer(i); source && !source->isPlaying()) source->Play();
}

void zkEngineSound::StopEngineSound() {
    for (int i = 0; i < 4; ++i)
        if (engine::AudioSource* source = Layer(i)) source->Stop();
}

void zkEngineSound::UpdateSound(float rpmProportion, bool isInside) {
    const float p = Mathf::Clamp01(rpmProportion);
    const float master = isInside ? inSidevolume : outSidevolume;
    // Volume runs from 0.5 to 1.2 and pitch from 0.8 to 1.5. At 0.8 they are 1.06 and 1.36, and
    // the weights before master are low 0.4, mid 0.6 and high 0.6.
    volumeLevel = 0.5f + (1.2f - 0.5f) * p;
    pitchLevel = 0.8f + (1.5f - 0.8f) * p;
    float low, mid;
    if (rpmProportion < 0.5f) {
        const float t = Mathf::Clamp01(rpmProportion * 0.5f);
        low = t;
        mid = 1.5f * t - 0.5f;
    } else {
        low = 1 - 0.75f * p;
        mid = 1 - 0.5f * p;
    }
    // Zero or less up to half speed, where the clamp below keeps the high layer silent.
    const float high = 2 * p - 1;
    lowRPM = Mathf::Clamp01(low) * master;
    midRPM = Mathf::Clamp01(mid) * master;
    highRPM = Mathf::Clamp01(high) * master;
    const float weights[] = {0, lowRPM, midRPM, highRPM};
    for (int i = 1; i < 4; ++i) {
        if (engine::AudioSource* source = Layer(i)) {
            source->SetVolume(volumeLevel * weights[i]);
            source->SetPitch(pitchLevel);
        }
    }
    if (engine::AudioSource* idle = Layer(0)) {
        // Idle fades out as speed rises and takes no volumeLevel, so it is set apart from the
        // loop.
        idle->SetVolume(master * (1 - p));
        idle->SetPitch(pitchLevel);
    }
}

void zkEngineSound::PlaySound(AudioSourceType type, bool play) {
    engine::AudioSource* reverse = reverseAudioSource.get();
    if (type != AudioSourceType::ReverseSound || !reverse) return;
    // Acts only on a change, so the caller may pass the same state on each frame.
    if (play && !reverse->isPlaying())
        reverse->Play();
    else if (!play && reverse->isPlaying())
        reverse->Stop();
}

void zkEngineSound::PlayOneShot(AudioSourceType type) {
    const engine::AudioClip* clip = nullptr;
    switch (type) {
        case AudioSourceType::EngineStart:
            clip = &acEngineStart;
            break;
        case AudioSourceType::EngineStop:
            clip = &acEngineStop;
            break;
        case AudioSourceType::Brake:
            clip = &acBrake;
            break;
        case AudioSourceType::GearShifting:
            clip = &acGearShift;
            break;
        default:
            return;
    }
    // A clip or source that is not set means silence.
    if (*clip && nonSpatialSource) nonSpatialSource->PlayOneShot(*clip);
}
