#pragma once
// The pack's math: near-zero tests, decimal rounding, remapping and box tests.
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// The corners of an axis-aligned box.
struct ZRKAABB {
    engine::Vector3 min;
    engine::Vector3 max;

    static ZRKAABB FromBounds(const engine::Bounds& bounds);
};

class ZRKMath {
public:
    // Strictly inside (-0.0001, 0.0001); a vector when every component is.
    static bool IsCircaZero(float x);
    static bool IsCircaZero(const engine::Vector2& vector);
    static bool IsCircaZero(const engine::Vector3& vector);
    // To `digits` decimal places, halves to the even neighbour, computed in double precision.
    static float Round(float value, int digits);
    static engine::Vector3 Round(const engine::Vector3& value, int digits);
    // Maps value from [inMin, inMax] onto [outMin, outMax] without clamping. An empty input range
    // (inMin equal to inMax) maps every value to outMin instead of dividing by zero.
    static float Remap(float value, float inMin, float inMax, float outMin, float outMax);
    static engine::Vector3 ClosestPointToAABB(const engine::Vector3& point, const ZRKAABB& aabb);
    // A sphere that just touches the box intersects it.
    static bool SphereAABBIntersection(const engine::Vector3& centre, float radius, const ZRKAABB& aabb);
};
