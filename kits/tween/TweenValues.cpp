/*
 * Moves values between a tween's node and what it animates: an engine component, or the game's own
 * getter and setter. The tween system calls ReadStart once, before a node's first write, to store
 * the start in the node; WriteValue then mixes that stored start with the end on each write. Kinds
 * that animate one number keep it in from.x and to.x whatever axis they stand for, so the two
 * switches must agree on each kind. Targets are held as plain Objects and cast by kind, so a kind
 * must be paired with the component type its case expects.
 */
#include "kits/tween/TweenValues.h"

#include <exception>

#include "engine/core/Guard.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "kits/tween/Shake.h"

namespace tween::detail {

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Exactly `to` at the end, so that a finished tween lands on its end value.
float Mix(float from, float to, float eased) { return eased == 1.0f ? to : from + (to - from) * eased; }
// Unclamped, so a curve value outside 0 to 1 carries past the ends: from 10 to 20 at 1.1 gives 21.
// The exact comparison keeps rounding in the interpolation from missing the end value by a hair.
Vector3 Mix(const Vector3& from, const Vector3& to, float eased) {
    return eased == 1.0f ? to : Vector3::LerpUnclamped(from, to, eased);
}

template <class T>
T* TargetAs(Node& node) {
    return static_cast<T*>(node.target.get());
}

// A getter or setter of the game may fail (a missing reference inside it): logged, and the tween stops.
template <class F>
bool Guard(const char* what, F&& body) {
    // The false goes up through ReadStart or WriteValue to Begin or Render, which mark the tween
    // killed. Since nothing thrown by the body leaves this function, the pass goes on to the other
    // tweens.
    try {
        body();
        return true;
    } catch (...) {
        engine::ReportCallbackFailure(nullptr, what, std::current_exception());
        return false;
    }
}

Vector3 RoundedToWholeUnits(const Vector3& v) {
    return {engine::Mathf::Round(v.x), engine::Mathf::Round(v.y), engine::Mathf::Round(v.z)};
}

// Beyond360 keeps the start as angles, because a quaternion can't tell 10 degrees from 370: from
// 10 to 370 has to pass through 190 and make a full turn. The other mode needs just the two
// orientations, so the end is converted once here and not at each write.
void ReadRotation(Node& node, const Quaternion& current) {
    node.fromRotation = current;
    if (node.rotateMode == RotateMode::Beyond360)
        node.from = current.eulerAngles();
    else
        node.toRotation = Quaternion::Euler(node.to);
}

Quaternion RotationAt(const Node& node, float eased) {
    if (node.rotateMode == RotateMode::Beyond360) return Quaternion::Euler(Mix(node.from, node.to, eased));
    // The stored ends are returned as they are, so that the first and last writes don't carry
    // rounding from the interpolation.
    if (eased == 0.0f) return node.fromRotation;
    if (eased == 1.0f) return node.toRotation;
    return Quaternion::SlerpUnclamped(node.fromRotation, node.toRotation, eased);
}

// A finished shake returns exactly to the start position, whatever the last random point was and
// whether or not it fades out; that value is not rounded even when snapping. Before the end the
// sum is rounded, not the offset, so a start of 0.4 with an offset of 1.3 gives 2.
Vector3 ShakenPosition(Node& node, float eased) {
    if (eased >= 1.0f) return node.from;
    const Vector3 shaken = node.from + ShakeOffset(node.shake, eased);
    return node.shake.snapping ? RoundedToWholeUnits(shaken) : shaken;
}

Quaternion ShakenRotation(Node& node, float eased) {
    if (eased >= 1.0f) return node.fromRotation;
    // Multiplied on the right, the offset turns about the object's own axes as they stood at the
    // start, not about its parent's.
    return node.fromRotation * Quaternion::Euler(ShakeOffset(node.shake, eased));
}

}  // namespace

// Begin calls this just before the first write, after any delay, so a tween sets out from the
// value its property has then, not from the one it had when the tween was made.
bool ReadStart(Node& node) {
    switch (node.kind) {
        case Kind::Sequence:
        case Kind::Call:
            return true;
        case Kind::Number:
            return Guard("A tween's getter", [&] { node.from.x = node.getter(); });
        default:
            break;
    }
    engine::Object* target = node.target.get();
    if (!target) return true;  // stops quietly at its next frame
    // Cast only once the kind says what the target is.
    auto transform = [target]() -> engine::Transform& { return *static_cast<engine::Transform*>(target); };
    // One-axis kinds store their axis in from.x to match the end in to.x. MoveY from height 2 to 6
    // has from.x 2 and to.x 6, and halfway WriteValue puts 4 into y.
    switch (node.kind) {
        case Kind::AnchorPos: {
            const Vector2 anchored = static_cast<engine::RectTransform*>(target)->anchoredPosition();
            node.from = {anchored.x, anchored.y, 0.0f};
            break;
        }
        case Kind::AnchorPosX:
            node.from.x = static_cast<engine::RectTransform*>(target)->anchoredPosition().x;
            break;
        case Kind::AnchorPosY:
            node.from.x = static_cast<engine::RectTransform*>(target)->anchoredPosition().y;
            break;
        case Kind::Scale:
            node.from = transform().localScale();
            break;
        case Kind::ScaleX:
            node.from.x = transform().localScale().x;
            break;
        case Kind::ScaleY:
            node.from.x = transform().localScale().y;
            break;
        case Kind::Move:
            node.from = transform().position();
            break;
        case Kind::MoveY:
            node.from.x = transform().position().y;
            break;
        case Kind::LocalMove:
        // For a shake this is the centre the offsets are added to and the place it comes back to.
        case Kind::ShakePosition:
            node.from = transform().localPosition();
            break;
        case Kind::LocalMoveX:
            node.from.x = transform().localPosition().x;
            break;
        case Kind::LocalMoveY:
            node.from.x = transform().localPosition().y;
            break;
        case Kind::Rotate:
            ReadRotation(node, transform().rotation());
            break;
        case Kind::LocalRotate:
            ReadRotation(node, transform().localRotation());
            break;
        // A rotation shake has no end rotation to work out, so it keeps the start and skips
        // ReadRotation.
        case Kind::ShakeRotation:
            node.fromRotation = transform().localRotation();
            break;
        case Kind::Alpha:
            node.from.x = static_cast<engine::CanvasGroup*>(target)->alpha();
            break;
        case Kind::SliderValue:
            node.from.x = static_cast<engine::Slider*>(target)->value();
            break;
        case Kind::FillAmount:
            node.from.x = static_cast<engine::Image*>(target)->fillAmount();
            break;
        default:
            break;
    }
    return true;
}

bool WriteValue(Node& node, float eased) {
    switch (node.kind) {
        case Kind::Sequence:
        // A delayed call has no value to write; its work is done by onComplete when its time is
        // up.
        case Kind::Call:
            return true;
        case Kind::Number:
            return Guard("A tween's setter", [&] { node.setter(Mix(node.from.x, node.to.x, eased)); });
        default:
            break;
    }
    engine::Object* target = node.target.get();
    // The system checks the target before it starts writing, but a callback run between two cycles
    // of the same frame may destroy it. The tween is then killed by the Watching check of its next
    // Advance.
    if (!target) return true;
    auto transform = [target]() -> engine::Transform& { return *static_cast<engine::Transform*>(target); };
    const float single = Mix(node.from.x, node.to.x, eased);
    // Takes the current vector by value and replaces one axis, so tweens on different axes of one
    // property can run together: a scale of (1, 2, 3) with ScaleX at 1.5 is written as (1.5, 2,
    // 3).
    auto withAxis = [single](Vector3 v, int axis) {
        v[axis] = single;
        return v;
    };
    switch (node.kind) {
        case Kind::AnchorPos: {
            const Vector3 at = Mix(node.from, node.to, eased);
            static_cast<engine::RectTransform*>(target)->SetAnchoredPosition({at.x, at.y});
            break;
        }
        case Kind::AnchorPosX:
        case Kind::AnchorPosY: {
            auto* rect = static_cast<engine::RectTransform*>(target);
            // Read afresh at each write, so that the other axis keeps whatever another tween or
            // the game has set.
            Vector2 anchored = rect->anchoredPosition();
            (node.kind == Kind::AnchorPosX ? anchored.x : anchored.y) = single;
            rect->SetAnchoredPosition(anchored);
            break;
        }
        case Kind::Scale:
            transform().SetLocalScale(Mix(node.from, node.to, eased));
            break;
        case Kind::ScaleX:
            transform().SetLocalScale(withAxis(transform().localScale(), 0));
            break;
        case Kind::ScaleY:
            transform().SetLocalScale(withAxis(transform().localScale(), 1));
            break;
        case Kind::Move:
            transform().SetPosition(Mix(node.from, node.to, eased));
            break;
        case Kind::MoveY:
            transform().SetPosition(withAxis(transform().position(), 1));
            break;
        case Kind::LocalMove:
            transform().SetLocalPosition(Mix(node.from, node.to, eased));
            break;
        case Kind::LocalMoveX:
            transform().SetLocalPosition(withAxis(transform().localPosition(), 0));
            break;
        case Kind::LocalMoveY:
            transform().SetLocalPosition(withAxis(transform().localPosition(), 1));
            break;
        case Kind::Rotate:
            transform().SetRotation(RotationAt(node, eased));
            break;
        case Kind::LocalRotate:
            transform().SetLocalRotation(RotationAt(node, eased));
            break;
        // Both shakes write the stored start plus an offset, so offsets don't add up from frame to
        // frame. Anything else that moves the same property meanwhile is overwritten.
        case Kind::ShakePosition:
            transform().SetLocalPosition(ShakenPosition(node, eased));
            break;
        case Kind::ShakeRotation:
            transform().SetLocalRotation(ShakenRotation(node, eased));
            break;
        case Kind::Alpha:
            static_cast<engine::CanvasGroup*>(target)->SetAlpha(single);
            break;
        case Kind::SliderValue:
            static_cast<engine::Slider*>(target)->SetValue(single);
            break;
        case Kind::FillAmount:
            static_cast<engine::Image*>(target)->SetFillAmount(single);
            break;
        // A new kind without a case would end up here: its tween would run its time and callbacks
        // but write nothing.
        default:
            break;
    }
    return true;
}

}  // namespace tween::detail
