#pragma once
// Stand-in for the value-animation library: making tweens, sequences, shakes and delayed calls, and
// killing them by target.
//
// Every tween runs in the engine's frame loop, in the phase after the late callbacks, in game time
// (scaled) unless told to ignore the time scale. A tween made during a frame moves first in that
// frame's tween phase. Tweens that name no curve use kDefaultEase (Ease.h). Several tweens may write
// one property; the one made last writes last. A tween whose target is destroyed stops quietly (no
// callbacks); inside a sequence it is skipped and the sequence goes on. Making a tween allocates
// nothing unless the kit's pool has to grow; running tweens never allocate.
//
// A rect transform and the transform of its object are one target: killing either kills the tweens
// of both (anchored positions, scales, moves, rotations and shakes of that element).
#include "kits/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class Object;
class RectTransform;
class Slider;
class Transform;
struct Vector2;
struct Vector3;
}  // namespace engine

namespace tween {

// Anchored position of an interface element (pixels), both axes or one.
Tween AnchorPos(engine::RectTransform& rect, const engine::Vector2& to, float duration);
Tween AnchorPosX(engine::RectTransform& rect, float to, float duration);
Tween AnchorPosY(engine::RectTransform& rect, float to, float duration);

// Local scale: uniform (every axis to `to`), per axis, or one axis.
Tween Scale(engine::Transform& transform, float to, float duration);
Tween Scale(engine::Transform& transform, const engine::Vector3& to, float duration);
Tween ScaleX(engine::Transform& transform, float to, float duration);
Tween ScaleY(engine::Transform& transform, float to, float duration);

// World position, and its height alone.
Tween Move(engine::Transform& transform, const engine::Vector3& to, float duration);
Tween MoveY(engine::Transform& transform, float to, float duration);
// Local position, and one axis of it.
Tween LocalMove(engine::Transform& transform, const engine::Vector3& to, float duration);
Tween LocalMoveX(engine::Transform& transform, float to, float duration);
Tween LocalMoveY(engine::Transform& transform, float to, float duration);

// World or local rotation to Euler angles in degrees.
Tween Rotate(engine::Transform& transform, const engine::Vector3& to, float duration,
             RotateMode mode = RotateMode::ShortestWay);
Tween LocalRotate(engine::Transform& transform, const engine::Vector3& to, float duration,
                  RotateMode mode = RotateMode::ShortestWay);

Tween Fade(engine::CanvasGroup& group, float to, float duration);  // alpha
Tween Value(engine::Slider& slider, float to, float duration);     // raises the slider's change event
Tween FillAmount(engine::Image& image, float to, float duration);

// A plain number: read once through `getter` when the tween starts, then written through `setter`
// every frame. Set a target or a link when the setter reaches into a component.
Tween To(FloatGetter getter, FloatSetter setter, float to, float duration);

// Shakes of the local position and the local rotation around where the tween starts. The shake jumps
// between random points and back: about `vibrato` points a second (at least one in all), each turned
// away from straight back across the start by at most `randomness` degrees (0..180), at `strength`
// on each axis (a number: on all three axes; degrees for rotations), shrinking to nothing towards
// the end with `fadeOut`. It ends exactly at the start value. `snapping` rounds the position to whole
// units. The points come from the engine's Random, drawn once when the shake is made, so that a run
// with the same seed shakes the same way.
Tween ShakePosition(engine::Transform& transform, float duration, float strength, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween ShakePosition(engine::Transform& transform, float duration, const engine::Vector3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(engine::Transform& transform, float duration, const engine::Vector3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);

// An empty sequence; it starts in the frame's tween phase, as a tween does.
Sequence NewSequence();

// Calls `call` after `delay` seconds: unscaled by default, so that it comes on time in a paused game.
// Link it to the component whose members the call uses.
Tween DelayedCall(float delay, TweenCallback call, bool ignoreTimeScale = true);

// Kills every tween whose target is `target` (in sequences too, where they are skipped from then on),
// first completing the ones that run on their own when `complete`. Returns how many were killed.
int Kill(const engine::Object& target, bool complete = false);

}  // namespace tween
