#pragma once
// The drive missions in the driving district (x 200 to 380, z -120 to 120), east of the bike's pick-up
// spot: a car parked at the foot of a long run north, taken at its door, on which the distance task
// counts and the car's ramp button lays a stunt ramp ahead; the phone's reward cars parked in a row
// beside it until the phone hands one out. Read by their builder.
#include <array>

#include "engine/math/Vector3.h"

namespace scenes::world {

// The drive mission's car, facing north at the foot of its run (clear ground to z 120).
inline constexpr engine::Vector3 kDriveMissionCar{300, 0, -100};
inline constexpr float kDriveMissionCarHeading = 0;  // degrees about Y

// The phone's cars, parked facing north in a row east of the run, switched off until one is picked.
inline constexpr std::array<engine::Vector3, 2> kRewardCars{{{340, 0, -100}, {346, 0, -100}}};

}  // namespace scenes::world
