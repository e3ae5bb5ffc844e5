#pragma once
// Where the buttons of what the hero holds sit on the on-foot HUD (shares of the screen and pixels), the
// sizes of the powers' scene values and the rope pull's standing car, read by the throws' builder.
#include <array>

#include "engine/math/Vector3.h"
#include "scenes/menu/MenuLayout.h"

namespace scenes::world {

inline constexpr menu::Place kThrowVehicleButton{"ThrowVehicleButton", 0.86f, 0.30f, 140, 140};
inline constexpr menu::Place kCancelVehicleButton{"CancelVehicleButton", 0.86f, 0.45f, 120, 120};
inline constexpr menu::Place kDropVehicleButton{"DropVehicleButton", 0.76f, 0.45f, 120, 120};
inline constexpr menu::Place kThrowStoneButton{"ThrowStoneButton", 0.86f, 0.30f, 140, 140};
inline constexpr menu::Place kDragStoneButton{"DragStoneButton", 0.76f, 0.45f, 120, 120};
// The rope pull's, always shown: the rope thrown at the targeted traffic car, and its wreck let fly.
inline constexpr menu::Place kRopePullButton{"RopePullButton", 0.66f, 0.15f, 110, 110};
inline constexpr menu::Place kRopeThrowButton{"RopeThrowButton", 0.76f, 0.15f, 110, 110};

inline constexpr int kWreckTemplates = 12;  // the wrecks that fall out of the air
inline constexpr float kStoneRadius = 0.25f;  // m
inline constexpr float kStoneBounce = 0.4f;
inline constexpr float kAtomicRushRadius = 6;  // m

// A car of the traffic's make standing in the bodies' district, clear of every road, for the rope pull.
inline constexpr const char* kRopeCar = "RopeCar";
inline constexpr engine::Vector3 kRopeCarPlace{-30, 0, 227};
inline constexpr float kRopeCarHeading = 90;  // degrees: its side to the south

}  // namespace scenes::world
