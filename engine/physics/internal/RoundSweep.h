#pragma once
// Sweeps of round shapes in closed form. A sphere is a point grown by its radius and a capsule a
// segment grown by its radius, so the first touch of one with a target is where a ray meets the
// target grown by that radius: a sphere, a capsule, a box with rounded edges, a triangle or a
// parallelogram with rounded rims. No iteration, so the result is exact up to rounding.
#include "engine/physics/internal/Narrowphase.h"

namespace engine::detail {

// A sweep that starts closer than this to a collider starts touching it.
inline constexpr float kTouching = 1e-5f;

// A point (a == b) or a segment, grown by radius.
struct RoundShape {
    Vector3 a;
    Vector3 b;
    float radius = 0.0f;

    static RoundShape Of(const WorldShape& shape);  // a sphere or a capsule
};

// The cast moved along the unit direction, against a sphere, a capsule or a box; false when it
// does not touch the target within maxDistance. Starting closer than kTouching is startedInside.
bool SweepRound(const RoundShape& cast, const Vector3& direction, float maxDistance, const WorldShape& target,
                ContactResult& result);
// Likewise against the world triangle a, b, c (both faces).
bool SweepRoundTriangle(const RoundShape& cast, const Vector3& direction, float maxDistance, const Vector3& a,
                        const Vector3& b, const Vector3& c, ContactResult& result);

}  // namespace engine::detail
