#pragma once
// The airfield, on the strip east of the district's eastern road (x 155 to 200): a runway deck 4 m high
// along it, from whose north end the airplane takes off, the stand at its south end where the airplane
// waits and the hero boards it, and the checkpoint course north of it, flown straight along the strip
// and then west over the pool's block. Read by the airfield's builder.
#include <array>

#include "engine/math/Vector3.h"
#include "scenes/world/WorldLayout.h"

namespace scenes::world {

inline constexpr Block kRunway{"Runway", "Untagged", 0, {178, 2, -110}, {14, 4, 80}};
inline constexpr float kRunwayTop = 4;  // m

// The airplane's body: a box 1.2 m high (its wheels' bottom at its foot) and 8 m long, its foot on the
// deck at the south end, facing north.
inline constexpr engine::Vector3 kAirplaneStand{178, kRunwayTop, -145};
inline constexpr float kAirplaneHeading = 0;  // degrees: facing +Z
inline constexpr engine::Vector3 kFuselageSize{1.2f, 1.2f, 3};
inline constexpr float kAirplaneMass = 2;  // kg, for the flight model's small forces

// The flight model's settings for this airfield: a light airplane that leaves the deck at about 35 m/s,
// cruises near 30 m/s at three fifths of its throttle and holds its height there.
struct FlightSettings {
    float stallSpeed, maxSpeed, liftForce, dragFactor;
    float pitchSpeed, rollSpeed, yawSpeed;
};
inline constexpr FlightSettings kLightAirplane{20, 40, 30, 1, 30, 50, 50};

// Beside the stand, west of the deck: where the hero boards (its enter button shows there) and where it
// is put down when it leaves the airplane; and, a few metres north, facing the deck, the "Airport" of the
// hub's teleport table (TeleportLayout.h).
inline constexpr engine::Vector3 kBoarding{167, 0, -145};
inline constexpr engine::Vector3 kBoardingSize{4, 3, 4};
inline constexpr engine::Vector3 kAirplaneExit{166, kHeroSpawn.y, -142};
inline constexpr float kAirplaneExitYaw = 90;  // degrees: facing the deck
inline constexpr engine::Vector3 kAirport{165, kHeroSpawn.y, -140};
inline constexpr float kAirportYaw = 90;

// The course's checkpoints, in flying order: large gates across the airplane's way, the first two from
// 2 and 3 m above the ground up, so that an airplane that has left the deck a little nose-down still
// passes them.
inline constexpr engine::Vector3 kCheckpointSize{30, 20, 4};
inline constexpr std::array kCourse{
    engine::Vector3{178, 12, -20},
    engine::Vector3{178, 13, 60},
    engine::Vector3{120, 20, 140},
};
inline constexpr engine::Vector3 kCourseArrow{178, 8, -140};  // over the stand

// The chase camera starts behind the airplane on its stand.
inline constexpr engine::Vector3 kChaseCamera{178, 14, -165};

// A flying enemy starts high over the strip and makes for the player from there.
inline constexpr engine::Vector3 kFlyer{185, 40, 100};

}  // namespace scenes::world
