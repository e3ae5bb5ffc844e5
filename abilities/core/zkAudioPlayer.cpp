/*
 * Plays clips through one audio source with a varied pitch. The shorter Play overloads fill in
 * what the caller left out from the component's fields and end in the four-argument one, the only
 * place that touches the source's settings. The clip and list players choose what to play and then
 * use the same path.
 */
#include "abilities/core/zkAudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

// A range of 0.2 draws a pitch between 0.8 and 1.2; a range of 0 keeps it at 1.
float zkAudioPlayer::RandomPitch(float range) { return engine::Random::Range(1.0f - range, 1.0f + range); }

void zkAudioPlayer::Play(const engine::AudioClip& clip) { Play(clip, RandomPitch(pitchRange), loop, volume); }

void zkAudioPlayer::Play(const engine::AudioClip& clip, float range, float playVolume) {
    Play(clip, RandomPitch(range), loop, playVolume);
}

void zkAudioPlayer::Play(const engine::AudioClip& clip, float pitch, bool playLoop, float playVolume) {
    engine::AudioSource* source = Source.get();
    if (!source) return;
    // Everything is set before Play, so the sound starts with its own pitch and volume and not
    // those of the previous one.
    source->SetClip(clip);
    source->SetPitch(pitch);
    source->SetLoop(playLoop);
    source->SetVolume(playVolume);
    source->Play();
}

void zkAudioPlayer::StopAudio() {
    if (engine::AudioSource* source = Source.get()) source->Stop();
}

bool zkAudioPlayer::IsPlaying() const {
    const engine::AudioSource* source = Source.get();
    return source && source->isPlaying();
}

void zkAudioClipPlayer::Play() {
    if (Source && clip) Play(clip);
}

void zkAudioClipListPlayer::Play() {
    if (Source && audioClipList) PlayRandom(audioClipList->list, loop, pitchRange, volume);
}

void zkAudioClipListPlayer::PlayRandom(std::span<const engine::AudioClip> clips, bool playLoop, float range,
                                       float playVolume) {
    // An empty list has no index to draw, so it must return before the random pick.
    if (clips.empty()) return;
    const engine::AudioClip& chosen = clips[engine::Random::Index(clips.size())];  // drawn before the pitch
    Play(chosen, RandomPitch(range), playLoop, playVolume);
}
