#pragma once
// A sound source, headless: it keeps what plays and for how long. The main clip plays from `time` at
// `pitch` (its length takes length / |pitch| seconds) and ends unless it loops; one-shots overlap it
// and each other. isPlaying holds while either sounds and the source is not paused.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

class AudioSource final : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    // Copies the settings; the copy is silent until played.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const AudioClip& clip() const { return settings_.clip; }
    // Another clip stops the one that plays.
    void SetClip(const AudioClip& clip);
    float volume() const { return settings_.volume; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return settings_.pitch; }
    void SetPitch(float pitch);  // clamped to -3..3
    bool loop() const { return settings_.loop; }
    void SetLoop(bool loop) { settings_.loop = loop; }
    bool mute() const { return settings_.mute; }
    void SetMute(bool mute) { settings_.mute = mute; }
    // Plays the clip whenever the source is enabled on an active object. On by default.
    bool playOnAwake() const { return settings_.playOnAwake; }
    void SetPlayOnAwake(bool play) { settings_.playOnAwake = play; }
    // 0 flat, 1 fully placed in the world.
    float spatialBlend() const { return settings_.spatialBlend; }
    void SetSpatialBlend(float blend);  // clamped to 0..1
    // Keeps playing while the listener is paused.
    bool ignoreListenerPause() const { return settings_.ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { settings_.ignoreListenerPause = ignore; }

    // Seconds into the main clip.
    float time() const { return playback_.time; }
    void SetTime(float seconds);  // clamped to the clip
    bool isPlaying() const;

    // Starts the clip from the beginning (restarting it when it plays). Without a clip nothing plays; a
    // source that is disabled or on an inactive object plays nothing and warns.
    void Play();
    // Starts the clip after the given real seconds; isPlaying holds from now.
    void PlayDelayed(float seconds);
    // Plays the clip once over whatever plays, at volume x volumeScale; the main clip is untouched.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    // Silences the main clip and the one-shots.
    void Stop();
    // Holds everything where it is until UnPause.
    void Pause();
    void UnPause();

    // A temporary object "One shot audio" at the point plays the clip and is destroyed when it ends
    // (or is stopped).
    static void PlayClipAtPoint(const AudioClip& clip, const Vector3& position, float volume = 1.0f);

    // Recorded for tests and tools: starts of the main clip, one-shots played and the last of them.
    int playCount() const { return playback_.playCount; }
    int oneShotCount() const { return playback_.oneShotCount; }
    const AudioClip& lastOneShot() const { return playback_.lastOneShot; }
    float lastOneShotVolume() const { return playback_.lastOneShotVolume; }

    void OnEnable() override;
    void OnDisable() override;

    // Called by the audio system: advances by real seconds; false once nothing is left to play.
    bool Advance(float seconds);

private:
    template <class>
    friend class ComponentRegistry;

    struct Settings {
        AudioClip clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        float spatialBlend = 0.0f;
        bool loop = false;
        bool mute = false;
        bool playOnAwake = true;
        bool ignoreListenerPause = false;
    };
    struct Playback {
        float time = 0.0f;
        float delay = 0.0f;         // real seconds before the main clip starts
        float oneShotsLeft = 0.0f;  // clip seconds of the longest one-shot still sounding
        bool playing = false;       // the main clip (or its delayed start)
        bool paused = false;
        bool destroyWhenDone = false;  // the holder of PlayClipAtPoint
        int playCount = 0;
        int oneShotCount = 0;
        AudioClip lastOneShot;
        float lastOneShotVolume = 0.0f;
    };

    bool CanPlay(const char* what) const;
    void StartMain(float delay);
    void AdvanceMain(float clipSeconds);

    Settings settings_;
    Playback playback_;
    RegistrySlot registrySlot_;  // in the audio system's list while something sounds
};

}  // namespace engine
