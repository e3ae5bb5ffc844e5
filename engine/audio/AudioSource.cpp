/*
 * Plays sounds as bookkeeping of time. Settings hold what the user configures and playback holds
 * the progress of one main clip and of the one-shots. Starting either kind adds the source to the
 * audio system; Advance then moves both on by a frame's seconds and tells whether anything is
 * left. Stop resets the progress and removes the source again.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// A clip ends once its time comes this close to its length, so that summed frame times that fall a
// rounding error short do not hold it one frame longer.
constexpr float kEndSlack = 1e-5f;
}  // namespace

// Copies the settings only: the copy does not take over a sound in progress.
AudioSource::AudioSource(const AudioSource& other) : Component(other), settings_(other.settings_) {}

AudioSource::~AudioSource() {
    if (AudioSystem* system = AudioSystem::Find()) system->Remove(*this);
}

void AudioSource::SetClip(const AudioClip& clip) {
    // Setting the same clip again must not cut it off; a different one stops the main sound and
    // rewinds it, while one-shots go on.
    if (clip == settings_.clip) return;
    settings_.clip = clip;
    playback_.playing = false;
    playback_.time = 0.0f;
}

void AudioSource::SetVolume(float volume) { settings_.volume = Mathf::Clamp01(volume); }

void AudioSource::SetPitch(float pitch) { settings_.pitch = Mathf::Clamp(pitch, -3.0f, 3.0f); }

void AudioSource::SetSpatialBlend(float blend) { settings_.spatialBlend = Mathf::Clamp01(blend); }

// Without a clip the length is 0, so the time stays 0.
void AudioSource::SetTime(float seconds) { playback_.time = Mathf::Clamp(seconds, 0.0f, settings_.clip.length()); }

bool AudioSource::isPlaying() const {
    // A delayed start counts as playing while it still waits, and a pause hides the one-shots too.
    return !playback_.paused && (playback_.playing || playback_.oneShotsLeft > 0.0f);
}

bool AudioSource::CanPlay(const char* what) const {
    if (enabled() && gameObject().activeInHierarchy()) return true;
    Log::Warning("AudioSource on '{}': cannot {} while disabled or inactive.", gameObject().name(), what);
    return false;
}

// Starts from the beginning even when the clip is already playing, and lifts a pause.
void AudioSource::StartMain(float delay) {
    playback_.playing = true;
    playback_.paused = false;
    playback_.time = 0.0f;
    playback_.delay = std::max(delay, 0.0f);
    ++playback_.playCount;
    AudioSystem::Current()->Add(*this);
}

void AudioSource::Play() {
    if (settings_.clip && CanPlay("play")) StartMain(0.0f);
}

void AudioSource::PlayDelayed(float seconds) {
    if (settings_.clip && CanPlay("play")) StartMain(seconds);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource on '{}': PlayOneShot was given no clip.", gameObject().name());
        return;
    }
    if (!CanPlay("play a one-shot")) return;
    // One-shots share one countdown that keeps the longest: with 0.5 s left, a 2 s clip makes it
    // 2, and a 0.2 s clip leaves it at 0.5.
    playback_.oneShotsLeft = std::max(playback_.oneShotsLeft, clip.length());
    ++playback_.oneShotCount;
    playback_.lastOneShot = clip;
    // The volume is worked out at the start, 0.5 * 0.8 = 0.4 for example, so a later SetVolume
    // does not change this record.
    playback_.lastOneShotVolume = settings_.volume * volumeScale;
    AudioSystem::Current()->Add(*this);
}

void AudioSource::Stop() {
    // A source made by PlayClipAtPoint takes its holder object with it, unless it is already
    // destroyed.
    if (playback_.destroyWhenDone && !destroyed()) Destroy(gameObject());
    playback_.playing = false;
    playback_.paused = false;
    playback_.time = 0.0f;
    playback_.delay = 0.0f;
    playback_.oneShotsLeft = 0.0f;
    if (AudioSystem* system = AudioSystem::Find()) system->Remove(*this);
}

void AudioSource::Pause() { playback_.paused = true; }

void AudioSource::UnPause() { playback_.paused = false; }

void AudioSource::PlayClipAtPoint(const AudioClip& clip, const Vector3& position, float volume) {
    if (!clip || !World::current) return;
    SceneObject& holder = CreateObject("One shot audio");
    holder.transform().SetPosition(position);
    auto& source = holder.AddComponent<AudioSource>();
    // Play below starts the sound, so a later OnEnable must not start it over.
    source.SetPlayOnAwake(false);
    source.SetClip(clip);
    source.SetVolume(volume);
    source.SetSpatialBlend(1.0f);
    source.playback_.destroyWhenDone = true;
    source.Play();
}

void AudioSource::OnEnable() {
    // Calls StartMain directly, without the check and warning of CanPlay.
    if (settings_.playOnAwake && settings_.clip) StartMain(0.0f);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::AdvanceMain(float clipSeconds) {
    const float length = settings_.clip.length();
    playback_.time += clipSeconds;
    if (playback_.time < length - kEndSlack) return;
    if (settings_.loop && length > 0.0f) {
        // Keeps the overshoot so the loop stays in time: 4.5 s into a 2 s clip becomes 0.5. A
        // remainder within the slack of the end counts as the next start.
        playback_.time = std::fmod(playback_.time, length);
        if (playback_.time >= length - kEndSlack) playback_.time = 0.0f;
    } else if (!settings_.loop) {
        playback_.playing = false;
        playback_.time = 0.0f;
    } else {
        playback_.time = 0.0f;  // a looping clip of no length sounds on at its start
    }
}

// A paused source reports true without moving, as it still has sound to resume.
bool AudioSource::Advance(float seconds) {
    if (playback_.paused) return true;
    if (playback_.playing && playback_.delay > 0.0f) {
        const float waited = std::min(seconds, playback_.delay);
        playback_.delay -= waited;
        // The part of the frame after the delay already plays. With 0.1 s of delay, a 0.25 s frame
        // and pitch 2, the clip moves on by 0.15 * 2 = 0.3 s.
        if (playback_.delay <= 0.0f) AdvanceMain((seconds - waited) * std::abs(settings_.pitch));
    } else if (playback_.playing) {
        AdvanceMain(seconds * std::abs(settings_.pitch));
    }
    // The delay holds back only the main clip; one-shots run on meanwhile. Only the size of the
    // pitch counts, so a negative one also uses up time.
    playback_.oneShotsLeft -= seconds * std::abs(settings_.pitch);
    if (playback_.oneShotsLeft < kEndSlack) playback_.oneShotsLeft = 0.0f;
    return playback_.playing || playback_.oneShotsLeft > 0.0f;
}

}  // namespace engine
