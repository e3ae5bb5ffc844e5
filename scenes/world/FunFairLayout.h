#pragma once
// The fun-fair, the block south-west of the district between its roads (x -150 to -60, z -150 to -30),
// walkable all over: its eleven rides, the tram's line along its south edge, the nut hunt's ground between
// the roller coaster and the water slide, and the walks its pedestrians keep to in its northern half, away
// from the rides the tour takes. Read by the fun-fair's builder.
#include <array>

#include "engine/math/Vector3.h"
#include "modes/rides/JhulaType.h"
#include "scenes/world/WorldLayout.h"

namespace scenes::world {

inline constexpr float kFairMinX = -145, kFairMaxX = -65;
inline constexpr float kFairMinZ = -145, kFairMaxZ = -35;

// A ride's station: the trigger where its enter button shows (4 m square, 3 m high, its foot on the
// ground), the exit point inside it where the hero is put down, facing `exitYaw`, and where its rider
// figure sits and its two cameras stand, as offsets from the station.
struct RideRow {
    JhulaType type;
    engine::Vector3 station;
    float exitYaw;  // degrees
    engine::Vector3 seat;
    engine::Vector3 camera1, camera2;
};

inline constexpr engine::Vector3 kStationSize{4, 3, 4};
inline constexpr float kRideLoopSeconds = 24;  // each ride's looping motion

// The roller coaster and the water slide in the south, by the tour's way; the others round the walks.
inline constexpr std::array kRides{
    RideRow{JhulaType::RollerCooster, {-125, 0, -115}, 90, {-10, 6, 0}, {-6, 9, -8}, {-10, 7.5f, 1}},
    RideRow{JhulaType::FerrisWheel, {-137, 0, -80}, 90, {-4, 12, 0}, {4, 6, -10}, {-4, 12.5f, 0}},
    RideRow{JhulaType::CircularJhula, {-137, 0, -65}, 90, {-4, 3, 0}, {4, 4, -8}, {-4, 3.5f, 0}},
    RideRow{JhulaType::Octopus, {-137, 0, -50}, 90, {-4, 4, 0}, {4, 5, -8}, {-4, 4.5f, 0}},
    RideRow{JhulaType::FreeFall, {-73, 0, -80}, 270, {4, 20, 0}, {-4, 8, -10}, {4, 20.5f, 0}},
    RideRow{JhulaType::SkyDrop, {-73, 0, -65}, 270, {4, 25, 0}, {-4, 10, -10}, {4, 25.5f, 0}},
    RideRow{JhulaType::Scambler, {-73, 0, -50}, 270, {4, 2, 0}, {-4, 4, -8}, {4, 2.5f, 0}},
    RideRow{JhulaType::CupJhula, {-120, 0, -39}, 180, {0, 1, 4}, {0, 4, -4}, {0, 1.5f, 4}},
    RideRow{JhulaType::ChairCable, {-90, 0, -39}, 180, {0, 15, 4}, {0, 10, -6}, {0, 15.5f, 4}},
    RideRow{JhulaType::WaterSlide, {-85, 0, -115}, 270, {0, 1, 0}, {-4, 12, -8}, {0, 1.5f, 0}},
};
// The roller coaster's track, west of its station.
inline constexpr Block kRollerCoasterTrack{"RollerCooster_Track", "Untagged", 0, {-137, 4, -115}, {8, 8, 20}};
// The water slide's tower east of its station, and the boat's way down from it, south along the slide
// into the pool at its foot.
inline constexpr Block kWaterSlideTower{"WaterSlide_Tower", "Untagged", 0, {-72, 5, -110}, {5, 10, 5}};
inline constexpr std::array kWaterSlidePath{
    engine::Vector3{-76, 10, -113}, engine::Vector3{-76, 7, -120}, engine::Vector3{-71, 4, -126},
    engine::Vector3{-76, 0.5f, -132},
};
inline constexpr float kWaterBoatSpeed = 6;  // m/s

// The tram shuttles along the fair's south edge, west to east and back; its halting volume reaches 1 m
// beyond its ends and 1.75 m beyond its sides, so that someone beside the line holds it without being
// touched, and its station stands 7 m north of the line, out of that volume, by the middle stop.
inline constexpr std::array kTramLine{
    engine::Vector3{-125, 0, -140}, engine::Vector3{-105, 0, -140}, engine::Vector3{-85, 0, -140}};
inline constexpr engine::Vector3 kTramBodySize{2.5f, 3, 6};  // wide, high, long
inline constexpr engine::Vector3 kTramHaltSize{6, 3, 8};
inline constexpr RideRow kTramRide{JhulaType::Tram, {-105, 0, -133}, 180, {0, 1.5f, 0}, {0, 4, -6}, {0, 2, 1.5f}};

// The nut hunt: walking onto its spot starts a hunt, whose nuts drop within 10 m of its centre.
inline constexpr engine::Vector3 kNutHuntSpot{-105, 0, -108};
inline constexpr engine::Vector3 kNutHuntSpotSize{4, 3, 4};
inline constexpr engine::Vector3 kNutHuntCentre{-105, 0, -120};

// The pedestrians' walks, each a waypoint area: three rows across the fair and a column down each side,
// a waypoint every 5 m.
struct WalkRow {
    const char* name;
    engine::Vector3 from, to;
    int waypoints;
};
inline constexpr std::array kPedestrianWalks{
    WalkRow{"FairWalk_North", {-130, 0, -45}, {-80, 0, -45}, 11},
    WalkRow{"FairWalk_Middle", {-130, 0, -60}, {-80, 0, -60}, 11},
    WalkRow{"FairWalk_South", {-130, 0, -75}, {-80, 0, -75}, 11},
    WalkRow{"FairWalk_West", {-130, 0, -85}, {-130, 0, -50}, 8},
    WalkRow{"FairWalk_East", {-80, 0, -85}, {-80, 0, -50}, 8},
    WalkRow{"FairWalk_Centre", {-105, 0, -85}, {-105, 0, -50}, 8},
};
inline constexpr engine::Vector3 kPedestrianTemplates{-105, 0, -70};  // where the pool's copies are made

// A drone hovers over the fair's middle, and a wanderer (a balloon seller's cart) roams its north-east.
inline constexpr engine::Vector3 kDrone{-105, 8, -95};
inline constexpr engine::Vector3 kWanderer{-90, 0, -55};
// A shooting stall's props at the north-west corner.
inline constexpr engine::Vector3 kGunStall{-140, 0, -40};

}  // namespace scenes::world
