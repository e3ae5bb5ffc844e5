#pragma once
// Where the target missions' targets wait: the fish of the fish mission in the pool's deep end, just
// under its surface where a water creature swims; the sharks of the shark hunt in the sea south of the
// beach (x 0 to 300, z -390 to -250). The vehicle-destroying mission's targets are the road traffic.
// Read by the missions' builder.
#include <array>

#include "engine/math/Vector3.h"
#include "scenes/world/WaterLayout.h"

namespace scenes::world {

inline constexpr std::array kFishSpawnPoints{
    engine::Vector3{76, kWaterSurface - 0.5f, 136}, engine::Vector3{84, kWaterSurface - 0.5f, 136},
    engine::Vector3{92, kWaterSurface - 0.5f, 136}, engine::Vector3{76, kWaterSurface - 0.5f, 146},
    engine::Vector3{84, kWaterSurface - 0.5f, 146}, engine::Vector3{92, kWaterSurface - 0.5f, 146},
};
inline constexpr float kFishTriggerRadius = 0.8f;  // m

inline constexpr float kSeaSurface = 0;  // m
inline constexpr std::array kSharkSpawnPoints{
    engine::Vector3{60, kSeaSurface, -300},  engine::Vector3{100, kSeaSurface, -320},
    engine::Vector3{140, kSeaSurface, -300}, engine::Vector3{180, kSeaSurface, -320},
    engine::Vector3{220, kSeaSurface, -300}, engine::Vector3{260, kSeaSurface, -340},
};
inline constexpr float kSharkTriggerRadius = 1.5f;  // m
inline constexpr float kSharkHealth = 50;

}  // namespace scenes::world
