#pragma once
// Stand-in for the value-animation library: handles to running tweens and sequences.
//
// A handle names one tween (or sequence) in the kit's pool. It reads as inactive once the tween has
// completed, was killed, or stopped because its target or link was destroyed; every operation on an
// inactive or empty handle is harmless and does nothing. Settings are meant for the moment a tween is
// made, before its first frame: a tween reads its start value when it starts (after its delay), or, in a
// sequence, when the sequence reaches it.
#include <cstdint>

#include "kits/tween/Ease.h"
#include "kits/tween/TweenCallback.h"

namespace engine {
class Object;
}

namespace tween {

// Restart: each cycle starts over from the start value. Yoyo: cycles run forth and back in turn, so
// that two loops go to the end value and back.
enum class LoopType { Restart, Yoyo };

// ShortestWay: from the current rotation to the end rotation along the shorter arc. Beyond360: the
// Euler angles run from the current ones (each in 0..360) to the end angles as given, so that 360
// about one axis is a full turn.
enum class RotateMode { ShortestWay, Beyond360 };

struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no tween
    friend bool operator==(const TweenId&, const TweenId&) = default;
};

// What every handle answers and does.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}

    // Not yet completed and not killed.
    bool IsActive() const;
    // Active and moving on its timeline: past its delay (a tween in a sequence: while its sequence is).
    bool IsPlaying() const;
    // Stops the tween for good. With `complete` it first jumps to where its loops would end and runs its
    // completion callback (a tween inside a sequence is only stopped).
    void Kill(bool complete = false);

    TweenId id() const { return id_; }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.id_ == b.id_; }

protected:
    void ApplyEase(Ease ease) const;
    void ApplyLoops(int loops, LoopType type) const;
    void ApplyDelay(float seconds) const;
    void ApplyIgnoreTimeScale(bool ignore) const;
    void ApplyTarget(engine::Object& target) const;
    void ApplyLink(engine::Object& owner) const;
    void ApplyOnComplete(TweenCallback callback) const;
    void ApplyOnStepComplete(TweenCallback callback) const;
    void ApplyOnUpdate(TweenCallback callback) const;

    TweenId id_;
};

// The settings every kind of handle offers, returning the handle itself so that they chain.
template <class Self>
class TweenSettings : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // The curve of the tween's progress (of a sequence: of its own timeline).
    Self& SetEase(Ease ease) {
        ApplyEase(ease);
        return self();
    }
    // `loops` cycles of the given kind; -1 (any negative count) loops until killed. A tween inside a
    // sequence plays once: loops belong to the outermost sequence.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        ApplyLoops(loops, type);
        return self();
    }
    // Seconds before the tween starts. Inside a sequence the delay moves the tween's place when it is
    // added, so set it before adding.
    Self& SetDelay(float seconds) {
        ApplyDelay(seconds);
        return self();
    }
    // true: runs in unscaled time, on through a paused game (time scale 0).
    Self& SetIgnoreTimeScale(bool ignore) {
        ApplyIgnoreTimeScale(ignore);
        return self();
    }
    // The object that killing by target finds the tween under (a tween of a number has none of its
    // own); the tween also stops quietly once that object is destroyed.
    Self& SetTarget(engine::Object& target) {
        ApplyTarget(target);
        return self();
    }
    // Stops the tween quietly once `owner` is destroyed, before any of its callbacks could reach it:
    // link a tween to the component whose members its callbacks use.
    Self& SetLink(engine::Object& owner) {
        ApplyLink(owner);
        return self();
    }
    // When every loop is done (never for endless loops), or when killed with completion.
    Self& OnComplete(TweenCallback callback) {
        ApplyOnComplete(static_cast<TweenCallback&&>(callback));
        return self();
    }
    // At the end of every cycle (each way of a yoyo counts), the last one included.
    Self& OnStepComplete(TweenCallback callback) {
        ApplyOnStepComplete(static_cast<TweenCallback&&>(callback));
        return self();
    }
    // Every frame in which the tween wrote its values, after writing them.
    Self& OnUpdate(TweenCallback callback) {
        ApplyOnUpdate(static_cast<TweenCallback&&>(callback));
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

// One tween of a value, a shake or a delayed call.
class Tween : public TweenSettings<Tween> {
public:
    using TweenSettings::TweenSettings;
};

// Tweens on one timeline. Build it at once, in the call that made it.
class Sequence : public TweenSettings<Sequence> {
public:
    using TweenSettings::TweenSettings;

    // After everything added so far (intervals included).
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the tween added last by Append (or at the start when none was).
    Sequence& Join(const TweenHandle& tween);
    // At `position` seconds from the start of the sequence, whatever was added before.
    Sequence& Insert(float position, const TweenHandle& tween);
    // A pause of `seconds` after everything added so far.
    Sequence& AppendInterval(float seconds);
};

}  // namespace tween
