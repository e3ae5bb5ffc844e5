#pragma once
// Stand-in for the car-physics controller package: the names of the inputs a player drives with.
// The car canvas writes these virtual axes and the car reads them; scripts and tests may set them
// as well.
namespace XVB_InputNames {
inline constexpr const char* Throttle = "Throttle";  // 0..1
inline constexpr const char* Brake = "Brake";        // 0..1; held at a standstill it reverses
inline constexpr const char* Steering = "Steering";  // -1 (left) .. 1 (right)
// The device's sideways tilt, -1..1, that steers in the gyro mode.
inline constexpr const char* Tilt = "Tilt";
// The camera's orbit, in degrees per read, while the car camera orbits in third person.
inline constexpr const char* OrbitX = "Mouse X";
inline constexpr const char* OrbitY = "Mouse Y";
}  // namespace XVB_InputNames
