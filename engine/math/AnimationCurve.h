#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// One key of a curve: the value at a time and the slopes (value per second) arriving at and leaving it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

// A value over time through keys, cubic Hermite between neighbours, held flat before the first key and
// after the last. An infinite tangent on either side of a segment holds the left key's value across it.
struct AnimationCurve {
    // Sorted by time. The constructors and AddKey keep them so; code that writes `keys` directly must too.
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> initialKeys);
    explicit AnimationCurve(std::vector<Keyframe> initialKeys);

    // Inserts the key in time order and returns its index; -1 (and nothing added) when a key already
    // sits at that time. AddKey(time, value) adds a key with flat tangents.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }

    // The number of keys.
    int length() const { return static_cast<int>(keys.size()); }
    // The time of the last key (the curve's duration when it starts at 0); 0 for an empty curve.
    float LastKeyTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    // 0 for an empty curve; the only key's value for a single key. Allocates nothing.
    float Evaluate(float time) const;

    // Straight from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), leaving and arriving flat.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    // The value v from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float v);
};

}  // namespace engine
