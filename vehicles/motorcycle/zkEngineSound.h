#pragma once
// The motorcycle's engine audio: four looping layers (idle, low, mid, high) that cross-fade with the
// engine speed and rise in pitch with it, a reverse loop, and one-shots (start, stop, brake, gear
// shift) on a flat source.
#include "abilities/core/zkBaseClasses.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

class zkEngineSound : public zkBehaviour {
    ENGINE_COMPONENT(zkEngineSound)
public:
    enum class AudioSourceType : int {
        EngineStart = 0,
        EngineStop = 1,
        IdleSound = 2,
        LowSound = 3,
        MidSound = 4,
        HighSound = 5,
        ReverseSound = 6,
        Brake = 7,
        GearShifting = 8,
    };

    float inSidevolume = 0.5f;   // master volume of the layers heard from inside
    float outSidevolume = 1.0f;  // ... and from outside
    engine::AudioClip acEngineStart, acEngineStop, acBrake, acGearShift;  // each optional
    engine::Ref<engine::AudioSource> idleAudioSource, lowAudioSource, midAudioSource, highAudioSource;
    engine::Ref<engine::AudioSource> reverseAudioSource;
    engine::Ref<engine::AudioSource> nonSpatialSource;  // plays the one-shots
    bool isReversing = false;
    float volumeLevel = 0, pitchLevel = 0;      // the last computed level and pitch
    float lowRPM = 0, midRPM = 0, highRPM = 0;  // the last layer weights, master volume included

    // The four layers start, each unless it already plays; the reverse loop is left alone.
    void StartEngineSound();
    void StopEngineSound();
    // The layers' volumes and pitch for an engine speed share 0..1.
    void UpdateSound(float rpmProportion, bool isInside);
    // Only the reverse loop: started or stopped.
    void PlaySound(AudioSourceType type, bool play);
    // The start, stop, brake and gear-shift clips, each when set.
    void PlayOneShot(AudioSourceType type);

private:
    engine::AudioSource* Layer(int index) const;
};
