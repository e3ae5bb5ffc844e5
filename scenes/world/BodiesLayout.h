#pragma once
// The hero's other bodies: where their controls sit on screen (shares of its width and height, pixels),
// where the gorilla waits while nobody plays it (the bodies' district north of the present one), and
// the sizes of the suits.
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

}  // namespace scenes::world
