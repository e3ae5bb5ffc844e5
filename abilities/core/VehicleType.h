#pragma once
// The kinds of vehicle the entry system knows. The vehicle assistant carries one; the hero's motor
// reports the one being ridden, so the type sits here, beside the motor, for both to include.
enum class VehicleType { None = 0, Car = 1, Helicopter = 2, Motorcycle = 3, RowingBoat = 4 };
