/*
 * Produces a shake's offset for a given progress by blending between two neighbouring random
 * points. Setup only stores the settings; points are drawn when progress first reaches them, and
 * just the current segment's two ends are kept. Each point depends on the direction before it and
 * on the generator's state, so points must be drawn in order, and going back means starting again
 * from the seed, which yields the same points.
 */
#include "kits/tween/Shake.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace tween::detail {

namespace {

using engine::Mathf;
using engine::Vector3;

// The axes with a strength, in order; a shake moves along these only.
struct ShakenAxes {
    int axis[3] = {0, 0, 0};
    int count = 0;
    explicit ShakenAxes(const Vector3& strength) {
        for (int i = 0; i < 3; ++i)
            if (strength[i] != 0.0f) axis[count++] = i;
    }
};

// Gives a unit direction within the shaken axes: a random sign for one, a random angle for two, a
// point on the sphere for three. With no strength at all it stays zero.
Vector3 FirstDirection(ShakeState& shake, const ShakenAxes& axes) {
    Vector3 direction = Vector3::zero;
    if (axes.count == 1) {
        direction[axes.axis[0]] = shake.random.value() < 0.5f ? -1.0f : 1.0f;
    } else if (axes.count == 2) {
        const float angle = shake.random.Range(0.0f, 2.0f * Mathf::PI);
        direction[axes.axis[0]] = std::cos(angle);
        direction[axes.axis[1]] = std::sin(angle);
    } else if (axes.count == 3) {
        direction = shake.random.onUnitSphere();
    }
    return direction;
}

// Straight back across the start, turned by up to the randomness. On a single axis the turn can only
// shorten the swing (by the cosine of the angle), or keep it on the same side past 90 degrees.
Vector3 NextDirection(ShakeState& shake, const ShakenAxes& axes, float& amplitude) {
    const float turn = shake.random.Range(-shake.randomness, shake.randomness);
    const Vector3 back = -shake.direction;
    amplitude = 1.0f;
    if (axes.count == 1) {
        const float along = std::cos(turn * Mathf::Deg2Rad);
        amplitude = std::abs(along);
        return along >= 0.0f ? back : shake.direction;
    }
    // A plain rotation in the plane of the two axes, so the direction keeps its length and the
    // third axis stays at zero.
    if (axes.count == 2) {
        const int a = axes.axis[0];
        const int b = axes.axis[1];
        const float c = std::cos(turn * Mathf::Deg2Rad);
        const float s = std::sin(turn * Mathf::Deg2Rad);
        Vector3 direction = Vector3::zero;
        direction[a] = back[a] * c - back[b] * s;
        direction[b] = back[a] * s + back[b] * c;
        return direction;
    }
    if (axes.count == 3) {
        // Crossing with a random direction gives an axis square to the way back, so the turn is
        // the full angle drawn. A nearly parallel pick leaves almost no axis to normalize, hence
        // the fixed substitute.
        Vector3 axis = Vector3::Cross(back, shake.random.onUnitSphere());
        if (axis.sqrMagnitude() < 1e-6f)
            axis = Vector3::Cross(back, std::abs(back.y) < 0.9f ? Vector3::up : Vector3::right);
        return (engine::Quaternion::AngleAxis(turn, axis.normalized()) * back).normalized();
    }
    return Vector3::zero;
}

// Point `index` (1 .. segments - 1) of the shake; the last one, at `segments`, is the start itself.
Vector3 NextPoint(ShakeState& shake, int index) {
    if (index >= shake.segments) return Vector3::zero;
    const ShakenAxes axes(shake.strength);
    float amplitude = 1.0f;
    shake.direction = shake.drawn == 0 ? FirstDirection(shake, axes) : NextDirection(shake, axes, amplitude);
    ++shake.drawn;
    // Falls evenly towards the end: with 4 segments, points 1, 2 and 3 get 0.75, 0.5 and 0.25 of
    // the strength.
    const float fade =
        shake.fadeOut ? static_cast<float>(shake.segments - index) / static_cast<float>(shake.segments) : 1.0f;
    return Vector3::Scale(shake.direction, shake.strength) * (amplitude * fade);
}

// The generator and the drawn count must be reset before the first point is made, because a count
// of 0 is what selects a first direction.
void Rewind(ShakeState& shake) {
    shake.random = engine::RandomGenerator(shake.seed);
    shake.drawn = 0;
    shake.cachedSegment = 0;
    shake.segmentStart = Vector3::zero;
    shake.segmentEnd = NextPoint(shake, 1);
}

}  // namespace

void InitShake(ShakeState& shake, float duration, const Vector3& strength, int vibrato, float randomness, bool snapping,
               bool fadeOut, std::uint32_t seed) {
    shake.strength = strength;
    shake.randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    // At least 2, because the last point is the start itself and a single segment would never
    // leave it. A vibrato of 10 over 0.5 s gives 5.
    shake.segments = std::max(2, Mathf::RoundToInt(static_cast<float>(vibrato) * duration));
    shake.snapping = snapping;
    shake.fadeOut = fadeOut;
    shake.seed = seed;
    shake.cachedSegment = -1;
}

Vector3 ShakeOffset(ShakeState& shake, float progress) {
    const float along = Mathf::Clamp01(progress) * static_cast<float>(shake.segments);
    // Progress 1 would index one past the last segment; held to the last one, it blends fully to
    // that segment's end, which is zero.
    const int segment = std::min(static_cast<int>(along), shake.segments - 1);
    if (shake.cachedSegment < 0 || segment < shake.cachedSegment) Rewind(shake);
    // Steps through skipped segments one by one, so that a long frame uses up the same random
    // draws as several short ones.
    while (shake.cachedSegment < segment) {
        shake.segmentStart = shake.segmentEnd;
        ++shake.cachedSegment;
        shake.segmentEnd = NextPoint(shake, shake.cachedSegment + 1);
    }
    return Vector3::LerpUnclamped(shake.segmentStart, shake.segmentEnd, along - static_cast<float>(segment));
}

}  // namespace tween::detail
