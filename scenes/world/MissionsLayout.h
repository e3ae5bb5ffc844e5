#pragma once
// Where the target missions' targets wait, in the sea of the air and sea district where the water
// creatures and the boat ride: the fish of the fish mission in a line out to sea ahead of the parked
// crocodile, at the depth a creature swims at; the sharks of the shark hunt on the surface in a line
// out to sea ahead of the boat's marker. The vehicle-destroying mission's targets are the road traffic.
// Read by the missions' builder.
#include <array>

#include "engine/math/Vector3.h"
#include "scenes/world/RidesLayout.h"

namespace scenes::world {

// Ahead of `from` (out to sea, south), `first` metres and then every `spacing` metres, at `height`.
template <std::size_t N>
constexpr std::array<engine::Vector3, N> LineOutToSea(const engine::Vector3& from, float first, float spacing,
                                                      float height) {
    std::array<engine::Vector3, N> line{};
    for (std::size_t i = 0; i < N; ++i)
        line[i] = engine::Vector3{from.x, height, from.z - first - spacing * static_cast<float>(i)};
    return line;
}

inline constexpr auto kFishSpawnPoints = LineOutToSea<6>(kParkedCreatures[1], 10, 8, kParkedCreatures[1].y);
inline constexpr float kFishTriggerRadius = 0.8f;  // m

inline constexpr auto kSharkSpawnPoints = LineOutToSea<6>(kBoatMarker, 20, 12, kSeaSurface);
inline constexpr float kSharkTriggerRadius = 1.5f;  // m
inline constexpr float kSharkHealth = 50;

}  // namespace scenes::world
