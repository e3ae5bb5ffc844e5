/*
 * Builds the tweens game code asks for. Each function picks a kind and passes through Make, which
 * takes a pool entry, fills it in and returns a handle to it; nothing is read from or written to
 * the component yet, as the system does that from its next pass on. Kill finds tweens by the key
 * that MakeOf stored, so both sides must derive it with KeyOf.
 */
#include "kits/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "kits/tween/Shake.h"
#include "kits/tween/TweenSystem.h"

namespace tween {

namespace detail {

// A rect transform and its transform share one key, so killing by either ends both an AnchorPos
// and a Scale on that element. Other components stand for themselves: a Fade is found by its
// canvas group, not by the transform beside it.
const engine::Object& KeyOf(const engine::Object& target) {
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&target)) return rect->transform();
    return target;
}

}  // namespace detail

namespace {

using detail::Kind;
using detail::Node;
using detail::TweenSystem;
using engine::Vector3;

// Finiteness is tested first, so infinity becomes 0 as well as NaN, and -2 becomes 0 too. A tween
// of no length jumps to its end value the first time it is advanced.
float Seconds(float value) { return std::isfinite(value) ? std::max(0.0f, value) : 0.0f; }

// A fresh tween of `kind` lasting `duration`, with its entry for the caller to fill in.
template <class Fill>
Tween Make(Kind kind, float duration, Fill&& fill) {
    TweenSystem* system = TweenSystem::Current();
    // With no engine running the caller gets an empty handle, and fill is not called.
    if (!system) return {};
    const std::uint32_t index = system->Make(kind);
    Node& node = system->at(index);
    // Set before fill runs, because MakeShake reads the cleaned duration from the node.
    node.duration = Seconds(duration);
    fill(node);
    return Tween(system->IdOf(index));
}

// A tween that writes a value of `target`; `extra` fills in what its kind needs besides.
template <class Extra>
Tween MakeOf(Kind kind, engine::Object& target, const Vector3& to, float duration, Extra&& extra) {
    return Make(kind, duration, [&](Node& node) {
        node.target = engine::Ref<engine::Object>(&target);
        // The flags tell an object that was destroyed from one that was never set: Watching fails
        // on a set flag with an empty reference, and that ends the tween. hasKey also keeps a
        // tween from being ended by SceneUnloading.
        node.hasTarget = true;
        // KeyOf takes and returns const, while the reference needs a mutable pointer; the system
        // uses the key just to compare it and to see whether it still exists.
        node.key = engine::Ref<engine::Object>(const_cast<engine::Object*>(&detail::KeyOf(target)));
        node.hasKey = true;
        node.to = to;
        extra(node);
    });
}

Tween MakeOf(Kind kind, engine::Object& target, const Vector3& to, float duration) {
    return MakeOf(kind, target, to, duration, [](Node&) {});
}

// Puts a single end value into x, where ReadStart and WriteValue look for it whatever the real
// axis is.
Vector3 Single(float value) { return {value, 0.0f, 0.0f}; }

Tween MakeRotation(Kind kind, engine::Transform& transform, const Vector3& to, float duration, RotateMode mode) {
    return MakeOf(kind, transform, to, duration, [mode](Node& node) { node.rotateMode = mode; });
}

Tween MakeShake(Kind kind, engine::Transform& transform, float duration, const Vector3& strength, int vibrato,
                float randomness, bool snapping, bool fadeOut) {
    // The end is a placeholder: a shake finishes at its start, and WriteValue doesn't use the end
    // for these kinds. Each shake draws its own seed from the global generator, so two with equal
    // settings get different seeds.
    return MakeOf(kind, transform, Vector3::zero, duration, [&](Node& node) {
        detail::InitShake(node.shake, node.duration, strength, vibrato, randomness, snapping, fadeOut,
                          engine::Random::global().NextUInt());
    });
}

}  // namespace

Tween AnchorPos(engine::RectTransform& rect, const engine::Vector2& to, float duration) {
    return MakeOf(Kind::AnchorPos, rect, {to.x, to.y, 0.0f}, duration);
}
Tween AnchorPosX(engine::RectTransform& rect, float to, float duration) {
    return MakeOf(Kind::AnchorPosX, rect, Single(to), duration);
}
Tween AnchorPosY(engine::RectTransform& rect, float to, float duration) {
    return MakeOf(Kind::AnchorPosY, rect, Single(to), duration);
}

// The end is the same on all axes but the start is read per axis: from (1, 2, 1) to 3, halfway is
// (2, 2.5, 2).
Tween Scale(engine::Transform& transform, float to, float duration) {
    return MakeOf(Kind::Scale, transform, {to, to, to}, duration);
}
Tween Scale(engine::Transform& transform, const Vector3& to, float duration) {
    return MakeOf(Kind::Scale, transform, to, duration);
}
Tween ScaleX(engine::Transform& transform, float to, float duration) {
    return MakeOf(Kind::ScaleX, transform, Single(to), duration);
}
Tween ScaleY(engine::Transform& transform, float to, float duration) {
    return MakeOf(Kind::ScaleY, transform, Single(to), duration);
}

Tween Move(engine::Transform& transform, const Vector3& to, float duration) {
    return MakeOf(Kind::Move, transform, to, duration);
}
Tween MoveY(engine::Transform& transform, float to, float duration) {
    return MakeOf(Kind::MoveY, transform, Single(to), duration);
}
// Works in the parent's space, so the path follows a moving parent, while Move heads for a fixed
// point in the world.
Tween LocalMove(engine::Transform& transform, const Vector3& to, float duration) {
    return MakeOf(Kind::LocalMove, transform, to, duration);
}
Tween LocalMoveX(engine::Transform& transform, float to, float duration) {
    return MakeOf(Kind::LocalMoveX, transform, Single(to), duration);
}
Tween LocalMoveY(engine::Transform& transform, float to, float duration) {
    return MakeOf(Kind::LocalMoveY, transform, Single(to), duration);
}

Tween Rotate(engine::Transform& transform, const Vector3& to, float duration, RotateMode mode) {
    return MakeRotation(Kind::Rotate, transform, to, duration, mode);
}
Tween LocalRotate(engine::Transform& transform, const Vector3& to, float duration, RotateMode mode) {
    return MakeRotation(Kind::LocalRotate, transform, to, duration, mode);
}

Tween Fade(engine::CanvasGroup& group, float to, float duration) {
    return MakeOf(Kind::Alpha, group, Single(to), duration);
}
Tween Value(engine::Slider& slider, float to, float duration) {
    return MakeOf(Kind::SliderValue, slider, Single(to), duration);
}
Tween FillAmount(engine::Image& image, float to, float duration) {
    return MakeOf(Kind::FillAmount, image, Single(to), duration);
}

// The node gets no target or key, so Kill by target doesn't find it and, unless it is given a key
// or a link or sits in a sequence, it ends when a scene unloads. The getter isn't called here but
// just before the first write.
Tween To(FloatGetter getter, FloatSetter setter, float to, float duration) {
    return Make(Kind::Number, duration, [&](Node& node) {
        node.getter = std::move(getter);
        node.setter = std::move(setter);
        node.to = Single(to);
    });
}

Tween ShakePosition(engine::Transform& transform, float duration, float strength, int vibrato, float randomness,
                    bool snapping, bool fadeOut) {
    return ShakePosition(transform, duration, Vector3{strength, strength, strength}, vibrato, randomness, snapping,
                         fadeOut);
}
Tween ShakePosition(engine::Transform& transform, float duration, const Vector3& strength, int vibrato,
                    float randomness, bool snapping, bool fadeOut) {
    return MakeShake(Kind::ShakePosition, transform, duration, strength, vibrato, randomness, snapping, fadeOut);
}
Tween ShakeRotation(engine::Transform& transform, float duration, const Vector3& strength, int vibrato,
                    float randomness, bool fadeOut) {
    // Snapping is passed as false since it rounds positions; ShakenRotation doesn't look at it.
    return MakeShake(Kind::ShakeRotation, transform, duration, strength, vibrato, randomness, false, fadeOut);
}

// Starts with no length and grows as tweens are added. Left empty with the default settings, it
// completes in the next pass, so it should be filled before then.
Sequence NewSequence() {
    TweenSystem* system = TweenSystem::Current();
    return system ? Sequence(system->IdOf(system->Make(Kind::Sequence))) : Sequence();
}

Tween DelayedCall(float delay, TweenCallback call, bool ignoreTimeScale) {
    // The wait is stored as the duration, not as the node's delay, so that it takes up time in a
    // sequence: placed at 2 with a delay of 0.5, it runs its call at 2.5 and stretches the
    // sequence to there. Inside a sequence ignoreTimeScale has no effect, since the outermost
    // sequence's own flag picks the clock.
    return Make(Kind::Call, delay, [&](Node& node) {
        node.onComplete = std::move(call);
        node.ignoreTimeScale = ignoreTimeScale;
    });
}

int Kill(const engine::Object& target, bool complete) {
    // Find, unlike Current, doesn't create the module just to learn that there is nothing to kill.
    // The count includes tweens inside sequences, but those are stopped where they are even when
    // complete is true.
    TweenSystem* system = TweenSystem::Find();
    return system ? system->KillTarget(detail::KeyOf(target), complete) : 0;
}

}  // namespace tween
