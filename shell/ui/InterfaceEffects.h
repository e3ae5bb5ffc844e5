#pragma once
// The endless attention effects of the interface animators. The full-image animator plays the 29 rows
// of IdleEffect; the button animator plays the same rows (and four of its own), most of them alike. The
// rows both play alike are started here, on one element; each animator keeps the rows it builds its own
// way and the resets it does first.
#include "engine/math/Vector2.h"
#include "kits/tween/TweenCallback.h"

namespace engine {
class CanvasGroup;
class Object;
class RectTransform;
class SceneObject;
}  // namespace engine

enum class IdleEffect : int {
    None,
    Bounce,
    Shake,
    Scale,
    Fade,
    Rotate,
    Pulse,
    Slide,
    Wiggle,
    Jump,
    Hover,
    Flip,
    Flash,
    ZoomInOut,
    Swing,
    ElasticStretch,
    ElasticStretch2,
    SideToSideThin,
    CloudMoveEffect,
    PhoneRing,
    PhoneRingTwo,
    Heartbeat,
    PopSettle,
    GlowFade,
    TiltSwing,
    Breathing,
    DoubleTapRing,
    BuzzVibrate,
    TinyNudge,
};

namespace interface_effects {

// The element an effect plays on, and the component that plays it: the effect stops with either.
struct Element {
    engine::Object& owner;
    engine::RectTransform& rect;
    engine::CanvasGroup* group;  // what the fades work on; null when the element has none
    engine::Vector2 origin;      // the anchored position the moves are measured from
};

enum class Played {
    Started,
    NotShared,      // a row each animator builds itself (None, Bounce, Shake and Jump)
    NoCanvasGroup,  // a fade on an element without a canvas group: nothing started
};

// The canvas group the fades of `object` work on: its own, or one added to it when it has none.
engine::CanvasGroup& GroupOf(engine::SceneObject& object);

// The fade rows (Fade, Flash, GlowFade): they need the element's canvas group.
bool IsFade(IdleEffect effect);

// Starts the shared row `effect` on the element, looping forever. `afterEachShake`, when given, runs
// after every cycle of the rotation shakes (Wiggle, PhoneRing, BuzzVibrate).
Played Play(IdleEffect effect, const Element& element, tween::TweenCallback afterEachShake = nullptr);

}  // namespace interface_effects
