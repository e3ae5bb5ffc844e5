#pragma once
// The enemy yard, north of the northern road: the ground its enemies walk (a grid of 4 m squares),
// a low depot with a ladder up its south wall, and the enemies with their patrol routes. Read by
// the yard's builder.
#include <array>

#include "engine/math/Vector3.h"
#include "scenes/world/WorldLayout.h"

namespace scenes::world {

// The walkable squares cover x -188..188 and z 176..196, but for the depot's.
inline constexpr float kYardCell = 4;  // m
inline constexpr float kYardMinX = -188, kYardMaxX = 188;
inline constexpr float kYardMinZ = 176, kYardMaxZ = 196;

// 6 m high, its south wall at z 188; on the grid, so that no walkable square reaches under it.
inline constexpr Block kDepot{"Depot", "Buildings", 0, {60, 3, 192}, {8, 6, 8}};

struct LadderRow {
    const char* name;
    engine::Vector3 foot;  // the trigger's foot: the climb starts at its height
    engine::Vector3 triggerSize;
    engine::Vector3 enter;  // the climber's place on the ladder, facing +Z
    engine::Vector3 exit;   // where it steps off at the top
};

// Up the depot's south wall, on the line the hero walks north from the road; the trigger reaches
// the wall, so a hero that walks into the wall stands in it.
inline constexpr LadderRow kDepotLadder{
    "DepotLadder", {60, 0, 186}, {1.6f, 2, 4}, {60, 0, 187.6f}, {60, 6.05f, 189.5f}};

struct WaypointRow {
    engine::Vector3 position;
    float timeToStay;  // s
};

struct EnemyRow {
    const char* name;
    engine::Vector3 spawn;
    float yaw;                          // degrees; 180 faces the road
    float fieldOfView;                  // degrees
    std::array<WaypointRow, 2> patrol;  // walked in turn
};

// The guard stands in front of the depot, east of the hero's way to the ladder, and sees all
// round; the others patrol the yard's far ends.
inline constexpr std::array kEnemies{
    EnemyRow{"YardGuard", {62.5f, 0, 186}, 180, 360, {{{{62.5f, 0, 186}, 0}, {{62.5f, 0, 186}, 0}}}},
    EnemyRow{"YardPatrol_West", {-40, 0, 184}, 90, 100, {{{{-50, 0, 184}, 2}, {{-30, 0, 184}, 2}}}},
    EnemyRow{"YardPatrol_East", {140, 0, 190}, 270, 100, {{{{150, 0, 190}, 2}, {{125, 0, 182}, 2}}}},
    EnemyRow{"YardPatrol_FarWest", {-150, 0, 180}, 0, 100, {{{{-150, 0, 180}, 4}, {{-150, 0, 194}, 4}}}},
};

inline constexpr float kEnemyDetectDistance = 12;  // m
inline constexpr int kEnemyDamage = 8;             // health a strike takes
inline constexpr float kEnemyMarkerHeight = 2.3f;  // m above the feet: the marker over each enemy's head

}  // namespace scenes::world
