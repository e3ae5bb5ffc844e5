/*
 * Runs named clips on plain timers: playing, stopping and cross-fading only change the state kept
 * in each ClipState, and Advance moves that state on by the frame's time. The animation system
 * calls Advance while the component is in its registry, which OnEnable joins and Unregister
 * leaves. Start and Halt are the two places that set a clip going or end it, so time and fadeLeft
 * stay in step with playing.
 */
#include "engine/animation/Animation.h"

#include <algorithm>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorHash.h"
#include "engine/runtime/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

Animation::Animation(const Animation& other)
    : Component(other),
      defaultClip_(other.defaultClip_),
      playAutomatically_(other.playAutomatically_),
      wrapMode_(other.wrapMode_) {
    for (const ClipState& c : other.clips_) clips_.push_back({c.name, c.length, c.wrapMode});
}

Animation::~Animation() { Unregister(); }

void Animation::OnEnable() {
    Engine::Current().Module<AnimationSystem>().Add(*this);
    if (playAutomatically_ && !defaultClip_.empty()) Play();
}

void Animation::OnDisable() { Unregister(); }
void Animation::OnDestroy() { Unregister(); }

void Animation::Unregister() {
    // The registry keeps a raw pointer, so disable, destroy and the destructor all come through
    // here. A negative slot turns repeated calls into no-ops, and the engine may already be gone.
    if (registrySlot_ < 0 || !Engine::HasCurrent()) return;
    if (auto* system = Engine::Current().FindModule<AnimationSystem>()) system->Remove(*this);
}

void Animation::AddClip(std::string name, float length, WrapMode wrapMode) {
    if (defaultClip_.empty()) defaultClip_ = name;
    if (ClipState* known = Find(name)) {
        // Time and playing are left alone: a running Once clip at 1.5 s that is cut to length 1
        // stops on the next Advance.
        known->length = std::max(0.0f, length);
        known->wrapMode = wrapMode;
        return;
    }
    clips_.push_back({std::move(name), std::max(0.0f, length), wrapMode});
}

Animation::ClipState* Animation::Find(std::string_view name) {
    for (auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

const Animation::ClipState* Animation::Find(std::string_view name) const {
    return const_cast<Animation*>(this)->Find(name);
}

Animation::ClipState* Animation::FindOrWarn(std::string_view name) {
    ClipState* found = Find(name);
    if (!found && warned_.First('c', AnimatorHash(name)))
        Log::Warning(fmt::format("Animation on \"{}\": no clip \"{}\".", gameObject().name(), name));
    return found;
}

void Animation::Start(ClipState& clip) {
    // A clip that is fading out goes on from its present time when started again, and resetting
    // fadeLeft cancels the fade.
    if (!clip.playing) clip.time = 0;
    clip.playing = true;
    clip.fadeLeft = -1;
}

void Animation::Halt(ClipState& clip) {
    clip.playing = false;
    clip.time = 0;
    clip.fadeLeft = -1;
}

bool Animation::Play() { return !defaultClip_.empty() && Play(defaultClip_); }

bool Animation::Play(std::string_view name) {
    ClipState* target = FindOrWarn(name);
    if (!target) return false;
    for (auto& c : clips_)
        if (&c != target) Halt(c);
    Start(*target);
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    if (fadeLength <= 0) {
        Play(name);
        return;
    }
    ClipState* target = FindOrWarn(name);
    if (!target) return;
    // A clip already fading keeps its earlier deadline: with 0.1 s left it still stops after 0.1
    // s, even if this call starts a 0.3 s fade for others.
    for (auto& c : clips_)
        if (&c != target && c.playing && c.fadeLeft < 0) c.fadeLeft = fadeLength;
    Start(*target);
}

void Animation::Stop() {
    for (auto& c : clips_) Halt(c);
}

void Animation::Stop(std::string_view name) {
    if (ClipState* c = FindOrWarn(name)) Halt(*c);
}

bool Animation::IsPlaying(std::string_view name) const {
    const ClipState* c = Find(name);
    return c && c->playing;
}

bool Animation::isPlaying() const {
    return std::any_of(clips_.begin(), clips_.end(), [](const ClipState& c) { return c.playing; });
}

float Animation::GetTime(std::string_view name) const {
    const ClipState* c = Find(name);
    return c && c->playing ? c->time : 0.0f;
}

void Animation::Advance(float deltaTime) {
    for (auto& c : clips_) {
        if (!c.playing) continue;
        // Time runs on past the length for Loop and ClampForever: a looping 1 s clip reports 2.5
        // after 2.5 s.
        c.time += deltaTime;
        if (c.fadeLeft >= 0 && (c.fadeLeft -= deltaTime) <= 0) {
            Halt(c);
            continue;
        }
        const WrapMode mode = c.wrapMode == WrapMode::Default ? wrapMode_ : c.wrapMode;
        if (mode == WrapMode::Once && c.time >= c.length) Halt(c);
    }
}

}  // namespace engine
