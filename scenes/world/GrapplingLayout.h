#pragma once
// The grappling yard south of the northern road: hook targets on a tower and above the ledge, one
// behind a wall, low buildings for the rope, and the pick-ups that add hooks and ropes. Read by the
// world's builder.
#include <array>

#include "abilities/grappling/zkGrapplingHookTarget.h"
#include "engine/math/Vector3.h"
#include "scenes/world/WorldLayout.h"

namespace scenes::world {

struct HookTargetRow {
    const char* name;
    engine::Vector3 hook;         // where the rope attaches (a 1 m box the hero must see)
    engine::Vector3 destination;  // a pull ends half the hero's height above it
    GrapplingAnimationType animation;
    float moveSpeed;        // m/s
    float releaseHookTime;  // share of the pull after which the rope lets go
};

inline constexpr std::array kHookTargets{
    // Above the tower's far edge; a pull lands on the tower top.
    HookTargetRow{"HookTarget_Tower", {60, 11, 146}, {60, 8, 146}, GrapplingAnimationType::GrapplingTwistFlip, 12, 1},
    // Above the ledge by the spawn point.
    HookTargetRow{"HookTarget_Ledge", {0, 12, 35}, {0, 9, 33}, GrapplingAnimationType::GrapplingUp, 14, 0.8f},
    // Behind the wall for anyone coming from the west.
    HookTargetRow{
        "HookTarget_BehindWall", {120, 9, 150}, {120, 0, 146}, GrapplingAnimationType::GrapplingSwing, 12, 0.5f},
};

inline constexpr std::array kGrapplingBlocks{
    Block{"HookTower", "Untagged", 0, {60, 4, 146}, {6, 8, 6}},
    Block{"HookWall", "Untagged", 0, {112, 5, 150}, {1, 10, 12}},
    // Low enough that a rope aimed down at its roof lands the hero on it.
    Block{"RopeBuilding_Low", "Buildings", 0, {60, 2, 131}, {12, 4, 10}},
    Block{"RopeBuilding_Long", "Buildings", 0, {85, 3, 120}, {10, 6, 30}},
};

struct PickUpRow {
    const char* name;
    engine::Vector3 position;  // the centre of its trigger
    int amount;
};

inline constexpr PickUpRow kHookPickUp{"HookCollectable", {60, 1, 160}, 1};
inline constexpr PickUpRow kRopePickUp{"RopeCollectable", {60, 9, 146}, 1};

// The hero's hooks and ropes are counted in the world, from a few of each.
inline constexpr int kHooksAtStart = 3;
inline constexpr int kRopesAtStart = 3;

}  // namespace scenes::world
