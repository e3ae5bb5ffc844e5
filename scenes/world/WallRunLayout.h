#pragma once
// The wall-run street west of where the motorbike's track ends, south of the road along z 80: a
// tall wall on its south side for a long run, a lower one on its north side to jump across to, and,
// across the street, a wall low enough that a run up the north wall carries the hero over it. West
// of the street, a deck high enough that a fall from it ends in a landing roll. Read by the world's
// builder.
#include <array>

#include "scenes/world/WorldLayout.h"

namespace scenes::world {

// The street is 6 m wide between z 60 and z 66 and open to the east at x 4; the low wall's east face
// is at x -25.6, its top 2.5 m up. Each wall stands kWallFooting deep in the ground, so that the hero's
// rays along the ground meet it however deep the feet rest on the ground.
inline constexpr float kWallFooting = 1;  // m
inline constexpr std::array kWallRunStreet{
    Block{"WallRunStreet_South", "WallRun", 0, {-24, (8 - kWallFooting) * 0.5f, 59.5f}, {20, 8 + kWallFooting, 1}},
    Block{"WallRunStreet_North", "WallRun", 0, {-24, (5 - kWallFooting) * 0.5f, 66.5f}, {20, 5 + kWallFooting, 1}},
    Block{"WallRunStreet_Low", "WallRun", 0, {-26.1f, (2.5f - kWallFooting) * 0.5f, 63}, {1, 2.5f + kWallFooting, 6}},
};

// 9 m high and 10 m across: reached with a triple jump from its east side, left by walking off its
// south edge.
inline constexpr Block kRollDeck = Rooted({"RollDeck", "Untagged", 0, {-41, 4.5f, 63}, {10, 9, 6}});

}  // namespace scenes::world
