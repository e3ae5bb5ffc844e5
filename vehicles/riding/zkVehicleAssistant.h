#pragma once
// The vehicle side of the entry system. Only what the hero's motor reads so far; the assistant
// itself comes later.
#include "abilities/core/zkHealthController.h"

class zkVehicleAssistant : public zkHealthController {
    ENGINE_COMPONENT(zkVehicleAssistant)
public:
    enum class VehicleType { None = 0, Car = 1, Helicopter = 2, Motorcycle = 3, RowingBoat = 4 };

    VehicleType vehicleType = VehicleType::None;
};
