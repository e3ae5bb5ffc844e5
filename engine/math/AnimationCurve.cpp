#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Cubic Hermite between two keys at s in 0..1 of the interval; the tangents are per second, so they
// are scaled by the interval's length.
float HermiteBetween(const Keyframe& left, const Keyframe& right, float s) {
    const float interval = right.time - left.time;
    const float leaving = left.outTangent * interval;
    const float arriving = right.inTangent * interval;
    if (!std::isfinite(leaving) || !std::isfinite(arriving)) return left.value;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * left.value + (s3 - 2.0f * s2 + s) * leaving + (s3 - s2) * arriving +
           (-2.0f * s3 + 3.0f * s2) * right.value;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> initialKeys)
    : AnimationCurve(std::vector<Keyframe>(initialKeys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> initialKeys) : keys(std::move(initialKeys)) {
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), key, EarlierKey);
    if (at != keys.end() && at->time == key.time) return -1;
    const auto index = at - keys.begin();
    keys.insert(at, key);
    return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    // NaN falls here too, to the first key.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key after `time`; the one before it is at or before `time`, so the interval is not empty.
    const auto right =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& left = *(right - 1);
    return HermiteBetween(left, *right, (time - left.time) / (right->time - left.time));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve{Keyframe{t0, v0}};
    const float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve{Keyframe{t0, v0, 0.0f, slope}, Keyframe{t1, v1, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve{Keyframe{t0, v0}};
    return AnimationCurve{Keyframe{t0, v0}, Keyframe{t1, v1}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) { return EaseInOut(t0, v, t1, v); }

}  // namespace engine
