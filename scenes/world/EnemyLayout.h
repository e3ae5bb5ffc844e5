#pragma once
// The enemy yard, the block north of the district between its roads (x -60 to 50, z 80 to 170): the
// ground its enemies walk (a grid of 4 m squares), a low depot with a ladder up its south wall, and
// the enemies with their patrol routes. Read by the yard's builder.
#include <array>

#include "engine/math/Vector3.h"
#include "scenes/world/WorldLayout.h"

namespace scenes::world {

// The walkable squares keep clear of the roads round the block, and leave out the depot's.
inline constexpr float kYardCell = 4;  // m
inline constexpr float kYardMinX = -56, kYardMaxX = 44;
inline constexpr float kYardMinZ = 88, kYardMaxZ = 164;

// 6 m high, its south wall at z 100; on the grid, so that no walkable square reaches under it.
inline constexpr Block kDepot = Rooted({"Depot", "Buildings", 0, {8, 3, 104}, {8, 6, 8}});

struct LadderRow {
    const char* name;
    engine::Vector3 foot;  // the trigger's foot: the climb starts at its height
    engine::Vector3 triggerSize;
    engine::Vector3 enter;  // the climber's place on the ladder, facing +Z
    engine::Vector3 exit;   // where it steps off at the top
};

// Up the depot's south wall, on the line the tour walks north from where it leaves the motorbike;
// the trigger reaches the wall, so a hero that walks into the wall stands in it.
inline constexpr LadderRow kDepotLadder{
    "DepotLadder", {9.54f, 0, 98}, {1.6f, 2, 4}, {9.54f, 0, 99.6f}, {9.54f, 6.05f, 101.5f}};

struct WaypointRow {
    engine::Vector3 position;
    float timeToStay;  // s
};

struct EnemyRow {
    const char* name;
    engine::Vector3 spawn;
    float yaw;                          // degrees; 180 faces south
    float fieldOfView;                  // degrees
    std::array<WaypointRow, 2> patrol;  // walked in turn
};

// The guard stands in front of the depot, east of the tour's way to the ladder, and sees all round;
// the others patrol the yard's far ends, on routes that never cross (enemies do not step aside).
inline constexpr std::array kEnemies{
    EnemyRow{"YardGuard", {12.04f, 0, 98}, 180, 360, {{{{12.04f, 0, 98}, 0}, {{12.04f, 0, 98}, 0}}}},
    EnemyRow{"YardPatrol_West", {-34, 0, 130}, 90, 100, {{{{-44, 0, 130}, 2}, {{-24, 0, 130}, 2}}}},
    EnemyRow{"YardPatrol_East", {38, 0, 150}, 180, 100, {{{{38, 0, 150}, 2}, {{36, 0, 122}, 2}}}},
    EnemyRow{"YardPatrol_FarWest", {-52, 0, 95}, 0, 100, {{{{-52, 0, 95}, 4}, {{-52, 0, 160}, 4}}}},
};

// The object the yard's enemies stand under, by which the run's summary finds them.
inline constexpr const char* kYardEnemies = "YardEnemies";

// The tour's flight passes 12 m west of the guard; its walk stops 9 m from it.
inline constexpr float kEnemyDetectDistance = 11;  // m
inline constexpr int kEnemyDamage = 8;             // health a strike takes
inline constexpr float kMarkerHeight = 0.8f;       // m above a target's aim point: the marker over its head
inline constexpr float kEnemyAimHeight = 1.5f;     // m above an enemy's feet

}  // namespace scenes::world
