#pragma once
// The legacy animation component: named clips with a length, played one at a time (a cross-fade
// lets the others run on for the fade). Advanced by the animation system while enabled on an active
// object. A clip name it lacks is reported once with a warning and changes nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/OnceSet.h"
#include "engine/core/Component.h"

namespace engine {

template <class T>
class AnimationRegistry;

// Default: the component's own wrap mode. Once stops at the end; ClampForever stays playing there.
enum class WrapMode { Default, Once, Loop, ClampForever };

class Animation final : public Component {
    ENGINE_COMPONENT(Animation)
public:
    Animation() = default;
    Animation(const Animation& other);  // the clips and settings, nothing playing
    ~Animation() override;

    // Adding a name that exists replaces its length and wrap mode. The first clip becomes the default.
    void AddClip(std::string name, float length, WrapMode wrapMode = WrapMode::Default);
    int GetClipCount() const { return static_cast<int>(clips_.size()); }

    // The default clip, played by Play() and, with playAutomatically, whenever the component is enabled.
    const std::string& clip() const { return defaultClip_; }
    void SetClip(std::string name) { defaultClip_ = std::move(name); }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool play) { playAutomatically_ = play; }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode == WrapMode::Default ? WrapMode::Once : mode; }

    // Stops the other clips; a clip that already plays goes on without rewinding. False when the
    // clip is missing.
    bool Play();
    bool Play(std::string_view name);
    // Starts the clip and lets the others run on for `fadeLength` seconds before they stop.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;
    // Seconds the clip has played since it started; 0 when it is not playing.
    float GetTime(std::string_view name) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AnimationSystem;
    template <class T>
    friend class AnimationRegistry;

    void Advance(float deltaTime);

    struct ClipState {
        std::string name;
        float length = 0;
        WrapMode wrapMode = WrapMode::Default;
        float time = 0;
        bool playing = false;
        float fadeLeft = -1;  // seconds until a clip faded out stops; below 0 when not fading
    };

    ClipState* Find(std::string_view name);
    const ClipState* Find(std::string_view name) const;
    ClipState* FindOrWarn(std::string_view name);
    void Start(ClipState& clip);
    void Halt(ClipState& clip);
    void Unregister();

    std::vector<ClipState> clips_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    WrapMode wrapMode_ = WrapMode::Once;
    int registrySlot_ = -1;
    OnceSet warned_;
};

}  // namespace engine
