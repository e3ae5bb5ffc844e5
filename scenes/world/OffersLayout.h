#pragma once
// The offer zones, in the block south-east of the district (between the roads along x 50 and x 150,
// z -30 and z 80): one zone for each body, ride and mode the world offers, in two rows south of the road
// along z 80, each a trigger tagged "Robot" on the zones' layer with its DummyRobots marker; and the
// layers the zones and the hero's contact zone keep to. Read by the offers' builder.
#include <array>

#include "engine/math/Vector3.h"
#include "hero/hud/DummyRobots.h"

namespace scenes::world {

inline constexpr engine::Vector3 kOfferZoneSize{6, 3, 6};

struct OfferZoneRow {
    const char* name;
    engine::Vector3 place;     // on the ground, the zone's centre above it
    bool DummyRobots::*offer;  // the marker's flag
    int count;                 // the variant offered
};

// The first row, along z 68, is where the tour walks south from the road into the robot's zone.
inline constexpr std::array kOfferZones{
    OfferZoneRow{"RobotZone", {78, 0, 68}, &DummyRobots::RobotBool, 0},
    OfferZoneRow{"BuffaloZone", {88, 0, 68}, &DummyRobots::BullBool, 0},
    OfferZoneRow{"GorillaZone", {98, 0, 68}, &DummyRobots::GorillaBool, 0},
    OfferZoneRow{"DinoZone", {108, 0, 68}, &DummyRobots::DinoBool, 0},
    OfferZoneRow{"HelicopterZone", {118, 0, 68}, &DummyRobots::HelicopterBool, 0},
    OfferZoneRow{"DolphinZone", {128, 0, 68}, &DummyRobots::CrocodileBool, 0},
    OfferZoneRow{"SharkZone", {138, 0, 68}, &DummyRobots::CrocodileBool, 2},
    OfferZoneRow{"BoatZone", {68, 0, 68}, &DummyRobots::BoatBool, 0},
    OfferZoneRow{"FishMissionZone", {58, 0, 68}, &DummyRobots::CrocodileMissionBool, 0},
    OfferZoneRow{"BottleShootingZone", {58, 0, 52}, &DummyRobots::BottleModeBool, 0},
    OfferZoneRow{"DuckShootingZone", {68, 0, 52}, &DummyRobots::DuckModeBool, 0},
    OfferZoneRow{"WarZone", {78, 0, 52}, &DummyRobots::WarZoneModeBool, 0},
    OfferZoneRow{"CarParkingZone", {88, 0, 52}, &DummyRobots::CarParkingModeBool, 0},
    OfferZoneRow{"MegaRampZone", {98, 0, 52}, &DummyRobots::MegaRampModeBool, 0},
    OfferZoneRow{"CarMissionZone", {108, 0, 52}, &DummyRobots::CarMissionBool, 0},
    OfferZoneRow{"HelicopterMissionZone", {118, 0, 52}, &DummyRobots::HeliCopterMissionBool, 0},
    OfferZoneRow{"BoatMissionZone", {128, 0, 52}, &DummyRobots::BoatMissionBool, 0},
};

// The variants' pictures of the pictured offers, by `Count`.
inline constexpr std::array kHelicopterPictures{"Helicopter_0", "Helicopter_1"};
inline constexpr std::array kCreaturePictures{"Dolphin", "Crocodile", "Shark"};
inline constexpr std::array kBoatPictures{"Boat_0", "Boat_1"};
inline constexpr std::array kCarPictures{"Car_0", "Car_1", "Car_2"};
// The gun offer's, by the hub's picture index of the gun (guns 10, 11, 12, 15 and 16).
inline constexpr std::array kGunPictures{"Gun_10", "Gun_11", "Gun_12", "Gun_15", "Gun_16"};

}  // namespace scenes::world
