#pragma once
// The places the gameplay hub teleports the active body to, by index: the named places first (the
// shooting modes send the hero to 3 and 4 and back home to 2), then the landing spots round the pool
// where a ride on the water drops the hero. Each stands on open ground in a block of the world's road
// grid that nothing else uses; the home is in the offers' block, with its zone and its house. Read by
// the teleport's builder. The hub sends each named place's event (Teleport in HubTeleport.cpp).
#include <array>

#include "engine/math/Vector3.h"
#include "scenes/world/AirfieldLayout.h"
#include "scenes/world/WorldLayout.h"

namespace scenes::world {

struct TeleportRow {
    const char* place;
    engine::Vector3 position;
    float heading;  // degrees about Y
};

inline constexpr std::array kTeleportLocations{
    TeleportRow{"Beach", {0, 0.05f, -300}, 180},               // 0: event "Beach", the sea to the south
    TeleportRow{"Airport", kAirport, kAirportYaw},             // 1: event "Airport", beside the airplane's stand
    TeleportRow{"Home", {120, 0.05f, 20}, 270},                // 2: event "Home", in the home zone
    // 3 and 4 face their ranges' targets, in the middle of the camera's yaw window there.
    TeleportRow{"Bottle range", {-100, 0.05f, 20}, 260.6f},    // 3: event "BottleShooting"
    TeleportRow{"Duck pond", {-100, 0.05f, 120}, 344},         // 4: event "OffRoad"
    TeleportRow{"Off-road track", {180, 0.05f, 20}, 0},        // 5: event "DuckShooting"
    TeleportRow{"Landing spot west of the pool", {62, 0.05f, 130}, 0},
    TeleportRow{"Landing spot east of the pool", {110, 0.05f, 130}, 180},
    TeleportRow{"Landing spot north of the pool", {84, 0.05f, 164}, 180},
    TeleportRow{"Spawner district", {100, 0.05f, -44}, 180},  // its northern edge, facing into it
};

// The home: a zone tagged "Home" round the teleport's home place, and the house east of it.
inline constexpr engine::Vector3 kHomeZone{120, 1.5f, 20};
inline constexpr engine::Vector3 kHomeZoneSize{6, 3, 6};
inline constexpr Block kHouse{"House", "Buildings", 0, {130, 2, 20}, {8, 4, 8}};

}  // namespace scenes::world
