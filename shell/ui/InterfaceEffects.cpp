/*
 * Starts the endless idle effects that animators share. Play matches an effect with its amplitude,
 * time and curve and passes them to small builders, each of which ends in one of the two Loop
 * functions, where the loop is made endless and linked to its owner. An Element brings the
 * rectangle, the rest position from which moves are measured, the owner and a canvas group that
 * may be null. The result tells the caller whether a loop was started, the group was missing, or
 * the effect is left for the caller to play.
 */
#include "shell/ui/InterfaceEffects.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "kits/tween/Tweens.h"

namespace interface_effects {

namespace {

using engine::Vector3;
using tween::Ease;
using tween::LoopType;
using tween::RotateMode;
using tween::Sequence;
using tween::Tween;

constexpr int kForever = -1;

// An endless loop of one tween, stopped with the element or the component that plays it.
void Loop(const Element& element, Tween tween, LoopType type) { tween.SetLoops(kForever, type).SetLink(element.owner); }

// Sequences are found under the element, so that killing the element's tweens ends them too.
void Loop(const Element& element, Sequence& sequence, LoopType type) {
    sequence.SetLoops(kForever, type).SetTarget(element.rect).SetLink(element.owner);
}

// Yoyo goes from the scale at the start to `to` and back, so `duration` is half a cycle:
// Heartbeat, with 0.3 s, repeats every 0.6 s.
void UniformScale(const Element& e, float to, float duration, Ease ease) {
    Loop(e, tween::Scale(e.rect.transform(), to, duration).SetEase(ease), LoopType::Yoyo);
}

// Swings between the rotation at the start and `to`, not evenly to both sides: from upright, Swing
// goes from 0 to 15 degrees and back.
void Turn(const Element& e, const Vector3& to, float duration, Ease ease, RotateMode mode = RotateMode::ShortestWay) {
    Loop(e, tween::Rotate(e.rect.transform(), to, duration, mode).SetEase(ease), LoopType::Yoyo);
}

// No named curve: the kit's default.
void Fade(const Element& e, float to, float duration) { Loop(e, tween::Fade(*e.group, to, duration), LoopType::Yoyo); }

void RotationShake(const Element& e, float duration, float strength, int vibrato, tween::TweenCallback afterEach) {
    // The strength is on z alone, so the element shakes within its own plane and does not tilt out
    // of it.
    Tween shake = tween::ShakeRotation(e.rect.transform(), duration, {0, 0, strength}, vibrato, 90.0f, true);
    if (afterEach) shake.OnStepComplete(std::move(afterEach));
    Loop(e, shake, LoopType::Restart);
}

void ElasticStretch2(const Element& e) {
    engine::Transform& t = e.rect.transform();
    Sequence s = tween::NewSequence();
    // Narrow and tall, then wide and low, then back to 1, in 0.9 s. It ends at scale 1, so from an
    // element that begins there the restart shows no jump.
    s.Append(tween::Scale(t, Vector3{0.8f, 1.2f, 1}, 0.2f).SetEase(Ease::InQuad))
        .Append(tween::Scale(t, Vector3{1.2f, 0.9f, 1}, 0.4f).SetEase(Ease::OutElastic))
        .Append(tween::Scale(t, Vector3{1, 1, 1}, 0.3f).SetEase(Ease::OutBounce));
    Loop(e, s, LoopType::Restart);
}

void SideToSideThin(const Element& e) {
    engine::Transform& t = e.rect.transform();
    Sequence s = tween::NewSequence();
    // With an origin of 100 the element goes to 300 while its width halves, then to -100 while it
    // widens again. As it ends away from its start, the loop plays backwards from there; a restart
    // would make it jump.
    s.Append(tween::AnchorPosX(e.rect, e.origin.x + 200, 1).SetEase(Ease::InOutSine))
        .Join(tween::ScaleX(t, 0.5f, 1))
        .Append(tween::AnchorPosX(e.rect, e.origin.x - 200, 1).SetEase(Ease::InOutSine))
        .Join(tween::ScaleX(t, 1, 1));
    Loop(e, s, LoopType::Yoyo);
}

void CloudMove(const Element& e) {
    Sequence s = tween::NewSequence();
    // Ends at the origin, where it began, so Restart joins the 10 s cycles without a jump.
    s.Append(tween::AnchorPosX(e.rect, e.origin.x + 300, 5).SetEase(Ease::Linear))
        .Append(tween::AnchorPosX(e.rect, e.origin.x, 5).SetEase(Ease::Linear));
    Loop(e, s, LoopType::Restart);
}

void PopSettle(const Element& e) {
    engine::Transform& t = e.rect.transform();
    // Each restart goes back to the scale found at the beginning. Set to 1, it equals the scale at
    // which a cycle ends, so the loop has no visible seam.
    t.SetLocalScale(Vector3::one);
    Sequence s = tween::NewSequence();
    s.Append(tween::Scale(t, 1.4f, 0.1f).SetEase(Ease::OutCubic))
        .Append(tween::Scale(t, 1, 0.3f).SetEase(Ease::OutElastic));
    Loop(e, s, LoopType::Restart);
}

void DoubleTapRing(const Element& e) {
    engine::Transform& t = e.rect.transform();
    Sequence s = tween::NewSequence();
    // Right and left take 0.3 s with the return to 0, and the pause 0.5 s, so the ring repeats
    // every 0.8 s.
    s.Append(tween::Rotate(t, {0, 0, 20}, 0.1f).SetEase(Ease::InOutSine))
        .Append(tween::Rotate(t, {0, 0, -20}, 0.1f).SetEase(Ease::InOutSine))
        .Append(tween::Rotate(t, {0, 0, 0}, 0.1f).SetEase(Ease::InOutSine))
        .AppendInterval(0.5f);
    Loop(e, s, LoopType::Restart);
}

}  // namespace

// Adds a group only when the object has none, so repeated calls give the same one, and callers
// need no null check.
engine::CanvasGroup& GroupOf(engine::SceneObject& object) {
    auto* group = object.GetComponent<engine::CanvasGroup>();
    return group ? *group : object.AddComponent<engine::CanvasGroup>();
}

// Must name each effect whose case in Play uses `e.group`, because the check there relies on it;
// an effect left out would reach a null group.
bool IsFade(IdleEffect effect) {
    return effect == IdleEffect::Fade || effect == IdleEffect::Flash || effect == IdleEffect::GlowFade;
}

Played Play(IdleEffect effect, const Element& e, tween::TweenCallback afterEachShake) {
    // Comes before anything is started, so a refused fade leaves the element as it was.
    if (IsFade(effect) && !e.group) return Played::NoCanvasGroup;
    engine::Transform& t = e.rect.transform();
    switch (effect) {
        case IdleEffect::None:
        case IdleEffect::Bounce:
        case IdleEffect::Shake:
        case IdleEffect::Jump:
            // Nothing is started for these: the caller plays Bounce, Shake and Jump itself, as
            // FullImageAnimator does before it calls here.
            return Played::NotShared;
        case IdleEffect::Scale:
            UniformScale(e, 1.2f, 0.5f, Ease::InOutSine);
            break;
        case IdleEffect::Fade:
            Fade(e, 0.5f, 1);
            break;
        case IdleEffect::Rotate:
            Turn(e, {0, 0, 10}, 0.5f, Ease::InOutSine);
            break;
        case IdleEffect::Pulse:
            UniformScale(e, 1.1f, 0.6f, Ease::InOutQuad);
            break;
        case IdleEffect::Slide:
            // Measured from the rest position, not the current one: with an origin of 100 the
            // target is 120, however often the effect is started.
            Loop(e, tween::AnchorPosX(e.rect, e.origin.x + 20, 0.5f).SetEase(Ease::InOutQuad), LoopType::Yoyo);
            break;
        case IdleEffect::Wiggle:
            RotationShake(e, 1, 15, 10, std::move(afterEachShake));
            break;
        case IdleEffect::Hover:
            Loop(e, tween::AnchorPosY(e.rect, e.origin.y + 5, 1).SetEase(Ease::InOutSine), LoopType::Yoyo);
            break;
        case IdleEffect::Flip:
            Turn(e, {0, 180, 0}, 0.6f, Ease::InOutBack, RotateMode::Beyond360);
            break;
        case IdleEffect::Flash:
            Fade(e, 0.2f, 0.3f);
            break;
        case IdleEffect::ZoomInOut:
            UniformScale(e, 1.2f, 0.5f, Ease::InOutElastic);
            break;
        case IdleEffect::Swing:
            Turn(e, {0, 0, 15}, 0.5f, Ease::InOutSine);
            break;
        case IdleEffect::ElasticStretch:
            // The yoyo runs between the scale at its start and 0.9, so the start has to be set to
            // 1 here.
            t.SetLocalScale(Vector3::one);
            Loop(e, tween::Scale(t, Vector3{0.9f, 0.9f, 1}, 0.6f).SetEase(Ease::OutElastic), LoopType::Yoyo);
            break;
        case IdleEffect::ElasticStretch2:
            ElasticStretch2(e);
            break;
        case IdleEffect::SideToSideThin:
            SideToSideThin(e);
            break;
        case IdleEffect::CloudMoveEffect:
            CloudMove(e);
            break;
        case IdleEffect::PhoneRing:
            RotationShake(e, 0.5f, 25, 10, std::move(afterEachShake));
            break;
        case IdleEffect::PhoneRingTwo:
            Turn(e, {0, 0, 15}, 0.1f, Ease::InOutSine);
            break;
        case IdleEffect::Heartbeat:
            UniformScale(e, 1.1f, 0.3f, Ease::InOutQuad);
            break;
        case IdleEffect::PopSettle:
            PopSettle(e);
            break;
        case IdleEffect::GlowFade:
            // Not through the Fade helper, which leaves the curve at the kit's default; this one
            // names its own.
            Loop(e, tween::Fade(*e.group, 0.6f, 1).SetEase(Ease::InOutSine), LoopType::Yoyo);
            break;
        case IdleEffect::TiltSwing:
            Turn(e, {0, 0, 10}, 1, Ease::InOutSine);
            break;
        case IdleEffect::Breathing:
            UniformScale(e, 1.05f, 2, Ease::InOutSine);
            break;
        case IdleEffect::DoubleTapRing:
            DoubleTapRing(e);
            break;
        case IdleEffect::BuzzVibrate:
            RotationShake(e, 0.4f, 10, 15, std::move(afterEachShake));
            break;
        case IdleEffect::TinyNudge:
            Turn(e, {0, 0, 5}, 0.2f, Ease::InOutSine);
            break;
    }
    return Played::Started;
}

}  // namespace interface_effects
