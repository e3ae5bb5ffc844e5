#pragma once
// The grappling yard beside the motorbike's track: a hook target above a tower (and others above the
// ledge and behind a wall), a low building for the rope, and the pick-ups that add hooks and ropes.
// Read by the world's builder.
#include <array>

#include "abilities/grappling/zkGrapplingHookTarget.h"
#include "engine/math/Vector3.h"
#include "scenes/world/WorldLayout.h"

namespace scenes::world {

inline constexpr int kIgnoreRaycastLayer = 2;  // hook points: seen by the hook's sight ray only

struct HookTargetRow {
    const char* name;
    engine::Vector3 hook;         // where the rope attaches (a 1 m trigger box the hero must see)
    engine::Vector3 destination;  // a pull ends half the hero's height above it
    GrapplingAnimationType animation;
    float moveSpeed;        // m/s
    float releaseHookTime;  // share of the pull after which the rope lets go
};

inline constexpr std::array kHookTargets{
    // High above the tower's east edge: a first pull lands on the tower top, a second drops onto it.
    HookTargetRow{"HookTarget_Tower", {27, 12.5f, 70}, {27, 8, 70}, GrapplingAnimationType::GrapplingTwistFlip, 12, 1},
    // Above the ledge by the spawn point.
    HookTargetRow{"HookTarget_Ledge", {0, 12, 35}, {0, 9, 33}, GrapplingAnimationType::GrapplingUp, 14, 0.8f},
    // Behind a wall for anyone coming from the east.
    HookTargetRow{
        "HookTarget_BehindWall", {-40, 9, 100}, {-40, 0, 104}, GrapplingAnimationType::GrapplingSwing, 12, 0.5f},
};

// Between the motorbike's track and the road along x 50, south of the road along z 80.
inline constexpr std::array kGrapplingBlocks{
    Rooted({"HookTower", "Untagged", 0, {25, 4, 70}, {6, 8, 6}}),
    Rooted({"HookWall", "Untagged", 0, {-34, 5, 100}, {1, 10, 12}}),
    // Lower than the tower: a rope aimed down at its roof from the tower lands the hero on it.
    Rooted({"RopeBuilding_Low", "Buildings", 0, {38.5f, 2, 70}, {17, 4, 12}}),
};

struct PickUpRow {
    const char* name;
    engine::Vector3 position;  // the centre of its trigger
    int amount;
};

// On the way to the tower, and on its top where the first pull lands.
inline constexpr PickUpRow kHookPickUp{"HookCollectable", {12, 1, 68.2f}, 1};
inline constexpr PickUpRow kRopePickUp{"RopeCollectable", {27, 9, 70}, 1};

// The hero's hooks and ropes are counted in the world, from a few of each.
inline constexpr int kHooksAtStart = 3;
inline constexpr int kRopesAtStart = 3;

}  // namespace scenes::world
