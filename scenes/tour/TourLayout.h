#pragma once
// Where each segment of the tour starts: the hero on foot, at rest, facing its way with the camera
// turned as given, and the vehicles the segment uses parked where it finds them. Read by the
// checkpoints (Checkpoint.cpp). Each place is where the segment before leaves things when the tour
// plays as one run, so that the joined run reads on without a jump.
#include <span>

#include "engine/math/Vector3.h"
#include "scenes/world/WorldLayout.h"

namespace scenes::tour {

struct ParkedVehicle {
    const char* object;  // the vehicle's object name
    engine::Vector3 position;
    float heading;  // degrees about Y
};

struct CheckpointLayout {
    const char* segment;  // the tour segment's name
    engine::Vector3 hero;
    float heading;    // degrees about Y
    float viewYaw;    // the camera's, degrees
    float viewPitch;  // degrees, up from level
    std::span<const ParkedVehicle> vehicles;
    std::span<const char* const> enemies = {};  // the yard's enemies the segment meets, at their posts
    bool trafficAfresh = false;  // the traffic round the hero started again, as the segment's own run has it
    int missionTargets = 0;  // the target missions' targets, in play and stored, for a short run (0: as they are)
};

// The motorbike at its parking place, for the motorcycle segment.
inline constexpr ParkedVehicle kBikeAtItsParking[] = {{"Motorbike", world::kMotorbikeParking, 0}};
// The motorbike where the motorcycle segment leaves it, beyond the ramp, for the segments that start
// beside it.
inline constexpr ParkedVehicle kBikePastTheRamp{"Motorbike", {8.63f, 0, 68.34f}, 358.5f};
inline constexpr ParkedVehicle kBikeBesideTheHero[] = {kBikePastTheRamp};
// The car at its parking place, for the car segment; where its crash leaves it, at the wall, with the
// motorbike beyond the ramp, for the vehicle weapons.
inline constexpr ParkedVehicle kCarAtItsParking[] = {{"PlayerCar", world::kParkedCar, world::kParkedCarHeading}};
inline constexpr ParkedVehicle kCarAtTheWallAndBikePastTheRamp[] = {{"PlayerCar", {-9.76f, 0, 34.16f}, 180},
                                                                   kBikePastTheRamp};

// The target missions' target in the tour: a few hits each.
inline constexpr int kTourMissionTarget = 3;

// The yard's guard, whom two segments fight.
inline constexpr const char* kTheGuard[] = {"YardGuard"};

inline constexpr CheckpointLayout kCheckpoints[] = {
    {"on foot", {0, 0, 0}, 0, 0, 0, {}},
    {"soft flying", {0, 0, 64.5f}, 0, 0, 0, {}},
    {"traffic", {0, 0, 152.5f}, 0, 0, 0, {}},
    {"lock-on", {60, 0, 168.5f}, 90, 0, 0, {}},
    {"motorcycle", {11.94f, 0, -16.76f}, 213.8f, 0, 0, kBikeAtItsParking},  // at its right side
    {"wall run", {9.54f, 0, 68.21f}, 358.5f, 0, 0, kBikeBesideTheHero},  // at its right side
    {"grappling", {9.54f, 0, 68.21f}, 358.5f, 0, 0, kBikeBesideTheHero},
    {"car", {16.0f, 0, 72.19f}, 0, 90, 33, kCarAtItsParking},  // at its driver's door
    {"vehicle weapons", {-7.97f, 0, 34.36f}, 261.6f, 175.4f, 33, kCarAtTheWallAndBikePastTheRamp},
    {"enemies", {10.61f, 0, 66.43f}, 107.5f, 358.4f, 33, {}, kTheGuard},  // south of the road, the yard north
    {"swimming", {78.27f, 0, 85.23f}, 106.2f, 358.4f, 33, {}},  // at the foot of the ramp to the pool
    {"offers", {78, 0, 80}, 180, 180, 33, {}},                  // back south of the pool
    // At the yard's south edge, the guard straight ahead beyond the reach of its sight.
    {"powers", {11.69f, 0, 86.5f}, 0, 0, 3, {}, kTheGuard, true},
    {"grants", {78, 0, 80}, 180, 180, 33, {}},                  // where the offers left the hero, facing the zones
    {"spawner", {100, 0, -56}, 180, 180, 0, {}},  // in the spawner district, its wave points ahead
    {"fun-fair", {-105, 0, -100}, 180, 180, 0, {}},             // north of the nut hunt's spot, facing it
    {"airplane", {162, 0, -145}, 90, 90, 0, {}},                // west of the airplane's stand
    {"air and sea", {-20, 0, -232}, 0, 0, 20, {}},  // on the beach north of the sea, facing inland
    {"mega ramp", {98, 0, 58}, 180, 180, 33, {}},  // north of the mega ramp's offer zone, facing it
    {"car parking", {88, 0, 58}, 180, 180, 33, {}},  // north of the car parking's offer zone, facing it
    {"bottle shooting", {58, 0, 60}, 180, 180, 10, {}},  // north of the bottle range's offer zone, facing it
    {"duck shooting", {68, 0, 60}, 180, 180, 10, {}},    // north of the duck pond's offer zone, facing it
    {"driving", {230, 0, 0}, 0, 0, 0, {}},  // the bike's pick-up spot just ahead
    {"throws", {0, 0, 152.5f}, 0, 0, 0, {}},      // beside the northern road, facing it
    {"bodies", {78, 0, 80}, 180, 180, 33, {}},    // north of the body offers' zones, facing them
    {"buffalo", {88, 0, 75}, 180, 180, 33, {}},   // north of the buffalo's offer zone, facing it
    {"rope pull", {-30, 0, 215}, 0, 0, 5, {}},    // the rope pull's car 12 m ahead
    // On the beach north of the parked crocodile, facing out to sea; three fish to catch.
    {"fish mission", {-80, 0, -252}, 180, 180, 20, {}, {}, false, kTourMissionTarget},
    // On the northern road's eastbound lane, facing the traffic that comes along it, the cars far off;
    // three cars to destroy.
    {"vehicle mission", {8, 0, 168.25f}, 270, 270, 10, {}, {}, true, kTourMissionTarget},
    // On the beach north of the boat's marker, facing out to sea; three sharks to hit.
    {"shark hunt", {-140, 0, -255}, 180, 180, 20, {}, {}, false, kTourMissionTarget},
    {"drive mission", {296.5f, 0, -99.7f}, 90, 90, 20, {}},  // west of the drive mission car, facing its door
    {"jungle stunt", {-270, 0, -95}, 270, 270, 10, {}},  // east of the jungle course's start, facing it
    {"tram", {-85, 0, -129}, 180, 180, 10, {}},  // north of the tram stop's zone, facing it
    // On the centre line of the road south of the yard, facing the westbound traffic, which stops for the hero.
    {"traffic car", {130, 0, 80}, 90, 90, 10, {}, kTheGuard, true},
};

}  // namespace scenes::tour
