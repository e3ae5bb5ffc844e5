#pragma once
// The spawner district, the block south-east of the present district between the roads at x 50 and
// 150 and z -150 and -30: walkable ground kept 10 m clear of the roads, a hill in its south-east corner
// with the terrain that tells its height, and three enemy spawners: waves at two manual points in the
// north (where the tour fights), two zones in the west, and terrain sites around the hill. Each hides
// its living enemies while the hero is beyond its radius, so the district is still when the hero is
// elsewhere. Read by the district's builder and the tour's checkpoint.
#include <array>

#include "engine/math/Vector3.h"
#include "scenes/world/WorldLayout.h"

namespace scenes::world {

// The walkable ground: 4 m squares, leaving out the hill's.
inline constexpr float kDistrictCell = 4;  // m
inline constexpr float kDistrictMinX = 60, kDistrictMaxX = 140;
inline constexpr float kDistrictMinZ = -140, kDistrictMaxZ = -40;

// Where a traveller to the district lands: on its northern edge, facing south into it, just beyond the
// wave spawner's radius.
inline constexpr engine::Vector3 kSpawnerDistrictArrival{100, 0, -44};
inline constexpr float kSpawnerDistrictArrivalHeading = 180;  // degrees

// 4 m high, on the grid of the walkable squares.
inline constexpr Block kSpawnerHill{"SpawnerHill", "Untagged", 0, {130, 2, -130}, {20, 4, 20}};

// The terrain over the district's south-east quarter, from its corner at (100, 0, -140): a grid of
// heights 5 m apart, 0 but for the hill's.
inline constexpr engine::Vector3 kDistrictTerrainCorner{100, 0, -140};
inline constexpr engine::Vector3 kDistrictTerrainSize{40, 10, 40};  // m: width, greatest height, length
inline constexpr int kDistrictTerrainResolution = 9;                // heights per side

struct SpawnPointRow {
    const char* name;
    engine::Vector3 position;
};

// The enemies a spawner sends, and what they leave.
struct SpawnedEnemyRow {
    const char* name;
    int health;
    int damage;          // health a strike takes
    float detect;        // m within which it sees the hero (all round)
    float lostDistance;  // m beyond which it lets the hero go
};
inline constexpr SpawnedEnemyRow kSpawnedEnemy{"SpawnedEnemy", 30, 3, 24, 30};
inline constexpr SpawnedEnemyRow kSpawnedBrute{"SpawnedBrute", 1000, 3, 24, 30};  // takes a long beating
inline constexpr SpawnedEnemyRow kSpawnedBoss{"SpawnedBoss", 150, 6, 24, 30};

struct LootRow {
    const char* name;
    int id;
    bool stackable;
    int min, max;  // the amount, max exclusive
    int dropRate;  // percent
};
inline constexpr std::array kDistrictLoot{
    LootRow{"Coins", 900, true, 1, 4, 100},
    LootRow{"Medkit", 901, false, 1, 2, 25},
};

// The wave spawner: three waves (the second four strong with a boss that takes every enemy with it),
// each 5 s after the one before is beaten, spawning while the hero is within 30 m of either point. Its
// enemies come in turn, not by drop rate: two of the common kind, then a brute.
inline constexpr const char* kWaveSpawner = "WaveSpawner";
inline constexpr engine::Vector3 kWaveSpawnerCentre{100, 0, -70};
inline constexpr std::array kWavePoints{
    SpawnPointRow{"WavePoint_West", {96, 0, -76}},
    SpawnPointRow{"WavePoint_East", {101, 0, -76}},
};
inline constexpr float kWaveRadius = 30;  // m
inline constexpr int kWaveSize = 3;
inline constexpr int kBossWaveSize = 4;
inline constexpr int kWaves = 3;

// The zone spawner: two zones, each spawning within 8 m of its centre while the hero is within 20 m
// of it; the north one three strong, the south one at the spawner's two.
inline constexpr const char* kZoneSpawner = "ZoneSpawner";
inline constexpr engine::Vector3 kZoneSpawnerCentre{74, 0, -108};
inline constexpr std::array kSpawnZones{
    SpawnPointRow{"SpawnZone_North", {74, 0, -92}},
    SpawnPointRow{"SpawnZone_South", {74, 0, -124}},
};
inline constexpr float kZoneRadius = 8;         // m
inline constexpr float kZoneDetectRadius = 20;  // m
inline constexpr int kNorthZoneSize = 3;
inline constexpr int kZoneSize = 2;

// The terrain spawner: a pool of four at sites 10 m apart over the terrain, the ones on the hill
// refused (only the low ground, below 1 m), kept full.
inline constexpr const char* kTerrainSpawner = "TerrainSpawner";
inline constexpr engine::Vector3 kTerrainSpawnerCentre{120, 0, -120};
inline constexpr std::array kTerrainSiteXs{105.0f, 115.0f, 125.0f, 135.0f};
inline constexpr std::array kTerrainSiteZs{-135.0f, -125.0f, -115.0f, -105.0f};
inline constexpr float kTerrainLowGround = 1;      // m
inline constexpr float kTerrainDetectRadius = 25;  // m
inline constexpr int kTerrainPoolSize = 4;

}  // namespace scenes::world
