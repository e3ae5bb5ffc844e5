#pragma once
// Where the buttons of what the hero holds sit on the on-foot HUD (shares of the screen and pixels), and
// the sizes of the powers' scene values, read by the throws' builder.
#include <array>

#include "scenes/menu/MenuLayout.h"

namespace scenes::world {

inline constexpr menu::Place kThrowVehicleButton{"ThrowVehicleButton", 0.86f, 0.30f, 140, 140};
inline constexpr menu::Place kCancelVehicleButton{"CancelVehicleButton", 0.86f, 0.45f, 120, 120};
inline constexpr menu::Place kDropVehicleButton{"DropVehicleButton", 0.76f, 0.45f, 120, 120};
inline constexpr menu::Place kThrowStoneButton{"ThrowStoneButton", 0.86f, 0.30f, 140, 140};
inline constexpr menu::Place kDragStoneButton{"DragStoneButton", 0.76f, 0.45f, 120, 120};

inline constexpr int kWreckTemplates = 12;  // the wrecks that fall out of the air
inline constexpr float kStoneRadius = 0.25f;  // m
inline constexpr float kStoneBounce = 0.4f;
inline constexpr float kAtomicRushRadius = 6;  // m

}  // namespace scenes::world
