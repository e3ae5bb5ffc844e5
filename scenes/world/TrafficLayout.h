#pragma once
// The district's roads and its traffic: one table for the junctions, one for the roads between them,
// read by the world's builder.
#include <array>

#include "engine/math/Vector3.h"

namespace scenes::world {

// A grid of two-way roads round the test district, clear of its buildings and its ramp. The hero's
// first walk and flight end beside the northern road (z 170).
inline constexpr std::array kJunctions{
    engine::Vector3{-150, 0, -150}, engine::Vector3{-60, 0, -150}, engine::Vector3{50, 0, -150},
    engine::Vector3{150, 0, -150},  engine::Vector3{-150, 0, -30}, engine::Vector3{-60, 0, -30},
    engine::Vector3{50, 0, -30},    engine::Vector3{150, 0, -30},  engine::Vector3{-150, 0, 80},
    engine::Vector3{-60, 0, 80},    engine::Vector3{50, 0, 80},    engine::Vector3{150, 0, 80},
    engine::Vector3{-150, 0, 170},  engine::Vector3{-60, 0, 170},  engine::Vector3{50, 0, 170},
    engine::Vector3{150, 0, 170},
};

struct RoadRow {
    int from;  // index in kJunctions
    int to;
    float speed;  // m/s
};

inline constexpr float kStreetSpeed = 12.0f;  // m/s, about 43 km/h
inline constexpr std::array kRoads{
    // west to east
    RoadRow{0, 1, kStreetSpeed},
    RoadRow{1, 2, kStreetSpeed},
    RoadRow{2, 3, kStreetSpeed},
    RoadRow{4, 5, kStreetSpeed},
    RoadRow{5, 6, kStreetSpeed},
    RoadRow{6, 7, kStreetSpeed},
    RoadRow{8, 9, kStreetSpeed},
    RoadRow{9, 10, kStreetSpeed},
    RoadRow{10, 11, kStreetSpeed},
    RoadRow{12, 13, kStreetSpeed},
    RoadRow{13, 14, kStreetSpeed},
    RoadRow{14, 15, kStreetSpeed},
    // south to north
    RoadRow{0, 4, kStreetSpeed},
    RoadRow{4, 8, kStreetSpeed},
    RoadRow{8, 12, kStreetSpeed},
    RoadRow{1, 5, kStreetSpeed},
    RoadRow{5, 9, kStreetSpeed},
    RoadRow{9, 13, kStreetSpeed},
    RoadRow{2, 6, kStreetSpeed},
    RoadRow{6, 10, kStreetSpeed},
    RoadRow{10, 14, kStreetSpeed},
    RoadRow{3, 7, kStreetSpeed},
    RoadRow{7, 11, kStreetSpeed},
    RoadRow{11, 15, kStreetSpeed},
};

struct TrafficDensity {
    int vehicleCount;
    float minDistanceToAdd;  // m from the hero
    float distanceToRemove;  // m from the hero
};

// The traffic follows the active body. (On a device with 4000 MB of memory or less the gameplay hub
// thins it when it starts.)
inline constexpr TrafficDensity kTraffic{40, 60, 160};

}  // namespace scenes::world
