/*
 * Turns a tween's progress into its eased share with pure functions that keep no state. Progress
 * is clamped and both ends return early, so the curve formulas only ever see values strictly
 * between 0 and 1. The longer curves have their own helpers, the rest are written in the switch.
 */
#include "kits/tween/Ease.h"

#include <cmath>

namespace tween {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;             // how far the back curves overshoot
constexpr float kBackInOut = kBack * 1.525f;  // the same overshoot spread over both halves

// Four arcs of one parabola. The strength is the span squared, so neighbouring arcs meet at 1: at
// t = 2 / 2.75 the second is 0.5 / 2.75 from its middle, which gives 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float strength = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1.0f / span) return strength * t * t;
    if (t < 2.0f / span) {
        t -= 1.5f / span;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return strength * t * t + 0.984375f;
}

float OutElastic(float t) {
    constexpr float period = 2.0f * kPi / 3.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * period) + 1.0f;
}

// The halves join at t = 0.5: the wave is -1 and both powers are 1 there, so each side gives 0.5.
float InOutElastic(float t) {
    constexpr float period = 2.0f * kPi / 4.5f;
    const float wave = std::sin((20.0f * t - 11.125f) * period);
    if (t < 0.5f) return -0.5f * std::pow(2.0f, 20.0f * t - 10.0f) * wave;
    return 0.5f * std::pow(2.0f, -20.0f * t + 10.0f) * wave + 1.0f;
}

float InOutBack(float t) {
    const float u = 2.0f * t;
    if (t < 0.5f) return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
    const float v = u - 2.0f;
    return 0.5f * (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f);
}

}  // namespace

float Evaluate(Ease ease, float progress) {
    const float t = progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
    // The ends are exact for every curve, so that a finished tween lands on its end value.
    if (t == 0.0f || t == 1.0f) return t;
    const float rest = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - rest * rest;
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * rest * rest;
        case Ease::OutCubic:
            return 1.0f - rest * rest * rest;
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(kPi * t));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::OutBack:
            // The same shape seen from the end: at rest = 1 the terms cancel to 0, at rest = 0
            // only the 1 is left.
            return 1.0f + (kBack + 1.0f) * -rest * rest * rest + kBack * rest * rest;
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

}  // namespace tween
