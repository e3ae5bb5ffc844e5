#pragma once
// The hero's other bodies: where their controls sit on screen (shares of its width and height, pixels),
// where the gorilla waits while nobody plays it (the bodies' district north of the present one), the
// sizes of the suits and the buffalo's standing car.
#include "engine/math/Vector3.h"
#include "scenes/menu/MenuLayout.h"

namespace scenes::world {

inline constexpr menu::Place kBodyExitButton{"", 0.94f, 0.15f, 110, 110};
inline constexpr menu::Place kGorillaAttackButton{"GorillaAttackButton", 0.86f, 0.30f, 140, 140};
inline constexpr menu::Place kDinoSummonButton{"SpwanDinoButton", 0.06f, 0.80f, 100, 100};

inline constexpr engine::Vector3 kGorillaWaits{0, 0, 230};
inline constexpr engine::Vector3 kSuitMount{0, 0, 0};            // on the body's feet
inline constexpr engine::Vector3 kBuffaloBox{1.6f, 1.6f, 2.6f};  // m, the buffalo's reach of a trigger
inline constexpr engine::Vector3 kBuffaloHead{0, 1.3f, 1.1f};
inline constexpr float kGunClipSeconds = 0.3f;
inline constexpr float kBuffaloYellSeconds = 2;    // its yell's clip
inline constexpr float kBuffaloAttackSeconds = 1;  // each of its attacks' clips
// A car of the traffic's make standing south of the buffalo's offer zone, short of the row of zones
// beyond, for the buffalo to ram.
inline constexpr const char* kRamCar = "RamCar";
inline constexpr engine::Vector3 kRamCarPlace{88, 0, 61};
inline constexpr float kRamCarHeading = 90;  // degrees: its side to the north
inline constexpr engine::Vector3 kLauncherMount{0, 2.4f, -0.2f};  // on the robot's back, over its shoulders
inline constexpr float kShellRadius = 0.15f;   // m
inline constexpr float kShellSpeed = 40;       // m/s
inline constexpr float kShellLifetime = 3;     // s

}  // namespace scenes::world
