#pragma once
// The level modes' districts: the bottle range and the duck pond west of the present district, at their
// teleport places (3 and 4), and the jungle stunt's course further west. Every position is in world
// metres; a level's points are offsets from its level's spawn point, which stands at the mode's place
// where the hero arrives, turned to the middle of the camera's yaw window in that mode (the hub's limits):
// the bottles and the ducks lie ahead of the hero's view. Read by the modes' builder.
#include <array>

#include "engine/math/Vector3.h"

namespace scenes::world {

// ---- The bottle range, round teleport place 3 (-100, 20) -----------------------------------------------
inline constexpr engine::Vector3 kBottleRange{-100, 0, 20};
inline constexpr float kBottleRangeHeading = -99.4f;  // degrees about Y, as teleport place 3
// The shelf the bottles stand on, 8 m north of the hero's place.
inline constexpr engine::Vector3 kBottleShelf{0, 0.5f, 8};
inline constexpr engine::Vector3 kBottleShelfSize{8, 1, 1};
inline constexpr engine::Vector3 kBottleSize{0.3f, 0.5f, 0.3f};
inline constexpr float kBottleOnShelf = 1.25f;  // m: a bottle's centre above the ground

// Each level's bottles, along the shelf (x from the range's centre line).
inline constexpr float kBottleLevel1[] = {-3, -1.5f, 0, 1.5f, 3};
inline constexpr float kBottleLevel2[] = {-3.5f, -2, -0.5f, 0.5f, 2, 3.5f};

// ---- The duck pond, round teleport place 4 (-100, 120) --------------------------------------------------
inline constexpr engine::Vector3 kDuckPond{-100, 0, 120};
inline constexpr float kDuckPondHeading = -16;  // degrees about Y, as teleport place 4
inline constexpr engine::Vector3 kDuckSize{0.4f, 0.4f, 0.6f};
// The paths of one level: floating on the water, flying above it, walking on its bank, standing.
struct DuckPath {
    engine::Vector3 from, to;
};
inline constexpr DuckPath kFloatingPaths[] = {
    {{-4, 0.2f, 10}, {4, 0.2f, 10}}, {{4, 0.2f, 12}, {-4, 0.2f, 12}}, {{-3, 0.2f, 14}, {3, 0.2f, 14}}};
inline constexpr DuckPath kFlyingPaths[] = {{{-6, 5, 16}, {6, 5, 16}}};
inline constexpr DuckPath kWalkingPaths[] = {{{-5, 0.2f, 8}, {-2, 0.2f, 8}}};
inline constexpr engine::Vector3 kIdleDucks[] = {{5, 0.2f, 8}};
// Each level's kill target, in level order.
inline constexpr int kDuckTargets[] = {4, 5};

// ---- The jungle stunt course, west: x -320..-280, z -100..46 ------------------------------------------
inline constexpr engine::Vector3 kStuntCourse{-300, 0, -100};
inline constexpr float kLaneHalfWidth = 10;  // m either side of the lane's middle: beyond it, off the course
// Along the course (+z from its start): the containers to jump, lying across the lane, each behind its
// take-off ramp, whose top meets the container's near face at the container's height; the volume over a
// container that counts a car passing over it as a jump; an obstacle in the lane's east side; the finish.
inline constexpr float kContainersAt[] = {40, 80};  // m along the course, each container's middle
inline constexpr engine::Vector3 kContainerSize{2 * kLaneHalfWidth, 1.2f, 2.4f};
inline constexpr float kTakeOffSlope = 8;  // degrees
inline constexpr float kRampThickness = 0.5f;
inline constexpr float kJumpVolumeHeight = 4;  // m above a container
inline constexpr float kFinishAt = 140;
inline constexpr engine::Vector3 kGateSize{2 * kLaneHalfWidth, 4, 2};  // the finish's triggers across the lane
inline constexpr engine::Vector3 kObstacle{4.5f, 0.75f, 60};
inline constexpr engine::Vector3 kObstacleSize{1.5f, 1.5f, 1.5f};
inline constexpr float kObstacleReach = 0.5f;  // m round the obstacle where a car counts as hitting it
inline constexpr int kStuntContainers[] = {2, 2};
inline constexpr float kStuntTopSpeeds[] = {70, 90};  // km/h

}  // namespace scenes::world
