#pragma once
// The hub's tram ride on the fun-fair's tram line (FunFairLayout.h): its stop beside the line's eastern
// end, an offer zone whose enter button takes the hero aboard, and, on the tram, where the hero's seated
// double sits, the ride's camera and the point beside the tram where the hero steps off, outside the
// volume that halts the tram. Offsets on the tram are in its own axes (+z its way ahead). Read by the
// tram's builder.
#include "engine/math/Vector3.h"
#include "scenes/world/FunFairLayout.h"

namespace scenes::world {

// The stop: north of the line's eastern end, clear of the tram's halting volume.
inline constexpr engine::Vector3 kTramStop{kTramLine.back().x, 0, kTramLine.back().z + 6};
inline constexpr engine::Vector3 kTramStopSize{6, 3, 6};

inline constexpr engine::Vector3 kTramSeat{0, 1.5f, 1};
inline constexpr engine::Vector3 kTramCameraAt{0, 4.5f, -7};
inline constexpr engine::Vector3 kTramStepOff{-4.5f, 0, 0};

}  // namespace scenes::world
