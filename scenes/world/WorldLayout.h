#pragma once
// Where things stand in the game world: one table per area, read by the world's builder.
#include <array>

#include "engine/math/Vector3.h"

namespace scenes::world {

struct Block {
    const char* name;
    const char* tag;
    int layer;
    engine::Vector3 centre;
    engine::Vector3 size;
};

struct SlopedBlock {
    Block block;
    float pitch;  // degrees about X; negative rises toward +Z
};

// The ground and the test district: buildings the hero can climb, a wall west of the spawn, and a
// ledge, 9 m high, reached by a ramp and high enough that a fall from it hurts. The ground's top is at
// y 0; it is deep, like every block a body may hit at speed, so that nothing pushed into it comes out
// underneath.
inline constexpr float kWorldHalfWidth = 400;  // metres from the centre to each edge of the ground
inline constexpr float kGroundDepth = 20;
inline constexpr Block kGround{
    "Ground", "Untagged", 0, {0, -kGroundDepth * 0.5f, 0}, {2 * kWorldHalfWidth, kGroundDepth, 2 * kWorldHalfWidth}};

// A block standing on the ground, written as its part above the ground (its bottom at y 0), that
// reaches as deep as the ground: a bottom face level with the ground's top would push a body touching
// the block at its foot down into the ground.
constexpr Block Rooted(Block block) {
    block.centre.y -= kGroundDepth * 0.5f;
    block.size.y += kGroundDepth;
    return block;
}

// The edge of the playable world: walls round the ground and a ceiling above the highest a flight
// can climb, each as deep as the ground. A body that still gets below kWorldFloor (under the
// ground) is brought back to its spawn point.
inline constexpr float kWorldCeiling = 400;
inline constexpr float kWorldFloor = -50;
inline constexpr float kBoundaryDepth = 20;
inline constexpr float kBoundaryHeight = kWorldCeiling + kGroundDepth;
inline constexpr float kBoundaryCentreY = kWorldCeiling * 0.5f - kGroundDepth * 0.5f;
inline constexpr float kBoundaryOffset = kWorldHalfWidth + kBoundaryDepth * 0.5f;
inline constexpr float kBoundaryLength = 2 * kWorldHalfWidth + 2 * kBoundaryDepth;
inline constexpr std::array kBoundaries{
    Block{"Boundary_North",
          "Untagged",
          0,
          {0, kBoundaryCentreY, kBoundaryOffset},
          {kBoundaryLength, kBoundaryHeight, kBoundaryDepth}},
    Block{"Boundary_South",
          "Untagged",
          0,
          {0, kBoundaryCentreY, -kBoundaryOffset},
          {kBoundaryLength, kBoundaryHeight, kBoundaryDepth}},
    Block{"Boundary_East",
          "Untagged",
          0,
          {kBoundaryOffset, kBoundaryCentreY, 0},
          {kBoundaryDepth, kBoundaryHeight, kBoundaryLength}},
    Block{"Boundary_West",
          "Untagged",
          0,
          {-kBoundaryOffset, kBoundaryCentreY, 0},
          {kBoundaryDepth, kBoundaryHeight, kBoundaryLength}},
    Block{"Boundary_Ceiling",
          "Untagged",
          0,
          {0, kWorldCeiling + kBoundaryDepth * 0.5f, 0},
          {kBoundaryLength, kBoundaryDepth, kBoundaryLength}},
};

// The wall west of the spawn is not tagged for wall runs: a run needs a tagged wall ahead along it (as
// the wall-run street has), and with none this one would end each run as soon as it began.
inline constexpr std::array kBuildings{
    Rooted({"Building_A", "Buildings", 0, {20, 10, 30}, {12, 20, 12}}),
    Rooted({"Building_B", "Buildings", 0, {-25, 15, 40}, {14, 30, 14}}),
    Rooted({"WallRun_Wall", "Untagged", 0, {-8, 4, 10}, {1, 8, 20}}),
    Rooted({"Ledge", "Untagged", 0, {0, 4.5f, 33}, {6, 9, 6}}),
};

inline constexpr std::array kRamps{
    SlopedBlock{{"LedgeRamp", "Untagged", 0, {0, 4.3f, 20}, {6, 0.4f, 22}}, -24.2f},
};

// The motorcycle's track runs north along x 10, between the ledge and Building_A: the bike parked
// near the hero's start, a stretch of grass and one of sand across the track (the rest of the ground
// is asphalt), and a jump ramp, about a metre high at its lip, well before the northern road.
inline constexpr engine::Vector3 kMotorbikeParking{10, 0, -18};  // facing +Z

enum class Surface { Grass, Sand };
struct GroundPatch {
    Block block;  // its top 1 cm above the ground
    Surface surface;
};
inline constexpr std::array kGroundPatches{
    GroundPatch{{"GrassPatch", "Untagged", 0, {10, -0.49f, 2}, {10, 1, 14}}, Surface::Grass},
    GroundPatch{{"SandPatch", "Untagged", 0, {10, -0.49f, 16}, {10, 1, 10}}, Surface::Sand},
};
inline constexpr SlopedBlock kBikeRamp{{"BikeRamp", "Untagged", 0, {10, 0.227f, 42}, {3, 0.6f, 5}}, -12.0f};
// The drivable car, parked facing west on the southern shoulder of the road at z 80, clear of its
// lanes (1.75 m either side of the centre line), beside the motorbike track's far end; and a wall
// well south of the road, across the open ground west of the ledge, for a crash at speed.
inline constexpr engine::Vector3 kParkedCar{16, 0, 74};
inline constexpr float kParkedCarHeading = -90;  // degrees: facing -X
inline constexpr Block kCrashWall = Rooted({"CrashWall", "Untagged", 0, {-11, 1.5f, 31}, {12, 3, 2}});

// The vehicle weapons west of the district, where no earlier walk, ride or flight of the tour comes
// near: a parked car to wreck, west of the gap between Building_B and the wall-run street; the rocket
// turret north of the wall-run street, facing north across the road, so that whoever walks the street,
// the deck or the bike's way along z 70 is behind it or beyond its reach; and a flare decoy beside it.
inline constexpr engine::Vector3 kTargetCar{-52, 0, 54};
inline constexpr float kTargetCarHeading = 0;  // degrees: broadside to the east
inline constexpr engine::Vector3 kRocketTurret{-30, 0, 74};
inline constexpr float kRocketTurretHeading = 0;  // degrees: facing +Z
inline constexpr engine::Vector3 kFlareDecoy{-38, 2, 77};

// Lock-on targets north of the northern road, ahead of where the tour's walk along it ends (about x 60,
// z 168): dummies with health at several angles and distances, one behind a short wall, and a target
// that is no enemy. A dummy's aim point is 1.5 m above its feet.
struct TargetDummy {
    const char* name;        // the dummy's object; its aim point becomes "<name>_ZRKTarget"
    const char* targetName;  // shown on its indicator
    bool enemy;              // tagged "Enemy" and lockable; otherwise only marked
    engine::Vector3 position;
    int health;        // 0: no health
    bool useObscured;  // not chosen while a wall is in the way
};

inline constexpr std::array kTargetDummies{
    TargetDummy{"TrainingDummy_A", "Dummy A", true, {60, 0, 178}, 30, false},
    TargetDummy{"TrainingDummy_B", "Dummy B", true, {50, 0, 186}, 100, false},
    TargetDummy{"TrainingDummy_C", "Dummy C", true, {72, 0, 188}, 100, false},
    TargetDummy{"TrainingDummy_D", "Dummy D", true, {58, 0, 197}, 100, false},
    TargetDummy{"TrainingDummy_Hidden", "Hidden Dummy", true, {66, 0, 184}, 100, true},
    TargetDummy{"Signpost", "Signpost", false, {55, 0, 176}, 0, false},
};
inline constexpr Block kTargetWall{"TargetWall", "Untagged", 0, {65, 2, 181}, {4, 4, 0.5f}};

// The hero's first place in the world, facing +Z toward the ramp.
inline constexpr engine::Vector3 kHeroSpawn{0, 0.05f, 0};
// The camera starts behind the hero.
inline constexpr engine::Vector3 kCameraSpawn{0, 2, -3};

}  // namespace scenes::world
