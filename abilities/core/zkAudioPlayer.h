#pragma once
// The pack's sound players: an audio source played with a random pitch around 1. A clip player
// plays its one clip; a clip-list player a random clip of a shared list (a data asset) or of a given
// array.
#include <memory>
#include <span>
#include <vector>

#include "abilities/core/zkBaseClasses.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class AudioSource;
}

// A list of clips shared by the players that use it.
class zkAudioClipListSO : public zkDataAsset {
public:
    std::vector<engine::AudioClip> list;
};

class zkAudioPlayer : public vBehaviour {
public:
    engine::Ref<engine::AudioSource> Source;
    float volume = 1.0f;      // for the plays without one
    float pitchRange = 0.2f;  // the pitch is drawn within 1 +- this
    bool loop = false;        // for the plays without one

    virtual void Play() = 0;
    // A pitch drawn from pitchRange, the component's loop and volume.
    virtual void Play(const engine::AudioClip& clip);
    // A pitch drawn from the given range, the component's loop, the given volume.
    virtual void Play(const engine::AudioClip& clip, float range, float playVolume);
    // The clip, pitch, looping and volume on the source, which starts it again from the beginning.
    // Nothing without a source.
    virtual void Play(const engine::AudioClip& clip, float pitch, bool playLoop, float playVolume);
    virtual void StopAudio();
    bool IsPlaying() const;

protected:
    static float RandomPitch(float range);
};

class zkAudioClipPlayer final : public zkAudioPlayer {
    ENGINE_COMPONENT(zkAudioClipPlayer)
public:
    using zkAudioPlayer::Play;

    engine::AudioClip clip;

    // `clip`; nothing without a source or a clip.
    void Play() override;
};

class zkAudioClipListPlayer final : public zkAudioPlayer {
    ENGINE_COMPONENT(zkAudioClipListPlayer)
public:
    using zkAudioPlayer::Play;

    std::shared_ptr<const zkAudioClipListSO> audioClipList;

    // A random clip of the list; nothing without a source, a list or clips in it.
    void Play() override;
    // A random clip of `clips` with a pitch drawn from `range`; nothing for an empty array.
    void PlayRandom(std::span<const engine::AudioClip> clips, bool playLoop, float range, float playVolume);
};
