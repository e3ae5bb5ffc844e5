#pragma once
// The eight directions of a movement input (x to the right, y or z forward), and the input's signs.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

enum class zk8WayType { None = 0, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest, North };

class EightWayTypeExtension {
public:
    // None for a zero input; otherwise the direction whose band the input lies in (a diagonal needs
    // both axes at 0.5 or more, a straight direction one axis at 0.5 or more and the other within
    // 0.25 of zero); None between the bands.
    static zk8WayType Get8WayType(const engine::Vector2& input);
    // The same for (x, z), a zero test on the whole vector.
    static zk8WayType Get8WayType(const engine::Vector3& input);
    static zk8WayType Translate8WayType(const engine::Vector2& input);
    // Each axis as its sign: 1, -1, or 0 for 0.
    static engine::Vector2 ClampInput(const engine::Vector2& input);
    // (x, z) as their signs.
    static engine::Vector2 ClampInput(const engine::Vector3& input);
};
