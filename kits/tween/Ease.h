#pragma once
// The easing curves of the value-animation kit: how a tween's progress (0 at its start, 1 at its end)
// becomes the share of the way from its start value to its end value. Back and elastic curves leave
// 0..1 on the way (they overshoot); every curve gives exactly 0 at 0 and exactly 1 at 1.
namespace tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    OutExpo,
    OutElastic,
    InOutElastic,
    OutBack,
    InOutBack,
    OutBounce,
};

// The curve of every tween, shake and delayed call that names none. A sequence's own timeline is
// linear; the tweens inside keep their curves.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// `progress` is clamped to 0..1 first.
float Evaluate(Ease ease, float progress);

}  // namespace tween
