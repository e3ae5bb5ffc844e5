#pragma once
// The pool, in the block east of the enemy yard (between the roads along x 50 and x 150, z 80 and
// z 170, clear of the tour's walk south along x 60): a basin built on the ground, 4 m deep, open to the south where a
// ramp climbs to its shore. From the shore a beach slopes down into the water, shallow enough to wade at first; a jetty
// runs north over the deep water from the shore, with a diving spot at its end. Oxygen pick-ups lie under water, a
// trigger at the top of the beach takes a swimmer out of the water, and a school of fish swims in the deep end. Read by
// the pool's builder.
#include <array>

#include "engine/math/Vector3.h"
#include "scenes/world/WorldLayout.h"

namespace scenes::world {

inline constexpr int kWaterLayer = 4;
inline constexpr float kWaterSurface = 4;  // m, world height of the pool's surface
// The water: its object stands at the surface, its trigger fills the basin below it.
inline constexpr float kPoolMinX = 68, kPoolMaxX = 100;
inline constexpr float kPoolMinZ = 108, kPoolMaxZ = 156;

inline constexpr float kShoreTop = 4.3f;  // m, the dry shore and the jetty, above the surface
inline constexpr std::array kPoolBlocks{
    Rooted({"PoolWall_West", "Untagged", 0, {67.5f, 2.25f, 129}, {1, 4.5f, 56}}),
    Rooted({"PoolWall_East", "Untagged", 0, {100.5f, 2.25f, 129}, {1, 4.5f, 56}}),
    Rooted({"PoolWall_North", "Untagged", 0, {84, 2.25f, 156.5f}, {34, 4.5f, 1}}),
    Rooted({"PoolShore", "Untagged", 0, {84, kShoreTop * 0.5f, 104}, {32, kShoreTop, 8}}),
    // 20 m out from the shore, 0.3 m above the surface.
    Block{"Jetty", "Untagged", 0, {96, kShoreTop - 0.15f, 122}, {4, 0.3f, 36}},
};
// Up from the ground south of the shore; and down from the shore into the water, from 0.3 m above the
// surface at z 108 to 1.95 m below it at z 120, where the basin drops to its floor: the water is
// knee-deep at z 111 and deep enough to swim in from z 116.
inline constexpr SlopedBlock kShoreRamp{{"PoolRamp", "Untagged", 0, {78, 1.95f, 94}, {6, 0.4f, 12.6f}}, -20.0f};
inline constexpr SlopedBlock kBeach{{"PoolBeach", "Untagged", 0, {80, 2.87f, 114}, {12, 0.6f, 12.2f}}, 10.6f};

// Walking north along the jetty, the hero reaches the spot 2 m before its end.
inline constexpr engine::Vector3 kDivingSpot{96, kShoreTop + 1, 138};
inline constexpr engine::Vector3 kDivingSpotSize{4, 2, 1.5f};
inline constexpr float kDivingSpotYaw = 0;  // degrees: facing +Z, over the deep water

// Across the top of the beach, from just above the surface down into the shallows.
inline constexpr engine::Vector3 kExitWaterTrigger{80, kWaterSurface, 109};
inline constexpr engine::Vector3 kExitWaterTriggerSize{12, 0.6f, 1};

inline constexpr std::array kOxygenPickUps{
    engine::Vector3{78.5f, 3, 133},  // just under the surface
    engine::Vector3{80, 1, 148},
    engine::Vector3{90, 1, 150},
};

// The fish keep to this box in the deep end.
inline constexpr engine::Vector3 kFlockCentre{84, 2, 142};
inline constexpr engine::Vector3 kFlockSize{20, 2, 16};
inline constexpr int kFishCount = 30;
// A fish's body, on a layer of its own: the hero's blows and shots reach it, while the hero's other
// checks (ground, swimming floor, dash, flight, walls, camera) and its body pass it by, and so do
// the other fish. A dead fish's body sinks onto the floor.
inline constexpr int kFishLayer = 14;
inline constexpr float kFishRadius = 0.3f;  // m

}  // namespace scenes::world
