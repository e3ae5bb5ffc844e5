/*
 * Stateless helpers for tolerant comparison, rounding, range mapping and box tests, where the
 * vector versions apply the scalar ones to each component and the sphere test builds on the
 * closest point.
 */
#include "abilities/core/ZRKMath.h"

#include <cmath>

#include "engine/math/Mathf.h"

using engine::Vector2;
using engine::Vector3;

ZRKAABB ZRKAABB::FromBounds(const engine::Bounds& bounds) {
    return {bounds.center - bounds.extents, bounds.center + bounds.extents};
}

bool ZRKMath::IsCircaZero(float x) { return -0.0001f < x && x < 0.0001f; }
bool ZRKMath::IsCircaZero(const Vector2& v) { return IsCircaZero(v.x) && IsCircaZero(v.y); }
bool ZRKMath::IsCircaZero(const Vector3& v) { return IsCircaZero(v.x) && IsCircaZero(v.y) && IsCircaZero(v.z); }

float ZRKMath::Round(float value, int digits) {
    const double scale = std::pow(10.0, digits);
    // With 2 digits, 0.125 becomes 12.5, rounds to 12 and gives 0.12.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

Vector3 ZRKMath::Round(const Vector3& value, int digits) {
    return {Round(value.x, digits), Round(value.y, digits), Round(value.z, digits)};
}

float ZRKMath::Remap(float value, float inMin, float inMax, float outMin, float outMax) {
    if (inMax == inMin) return outMin;
    // Mapping 0..10 onto 20..40 turns 5 into 30, and 15 into 50.
    return (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

Vector3 ZRKMath::ClosestPointToAABB(const Vector3& p, const ZRKAABB& box) {
    using engine::Mathf;
    // A point inside the box is returned unchanged.
    return {Mathf::Clamp(p.x, box.min.x, box.max.x), Mathf::Clamp(p.y, box.min.y, box.max.y),
            Mathf::Clamp(p.z, box.min.z, box.max.z)};
}

bool ZRKMath::SphereAABBIntersection(const Vector3& centre, float radius, const ZRKAABB& aabb) {
    // Comparing squares avoids a root. A centre inside the box has distance 0 and so intersects.
    return (ClosestPointToAABB(centre, aabb) - centre).sqrMagnitude() <= radius * radius;
}
