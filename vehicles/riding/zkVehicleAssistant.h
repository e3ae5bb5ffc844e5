#pragma once
// The vehicle side of the entry system. Only what the hero's motor reads so far; the assistant
// itself comes later.
#include "abilities/core/zkHealthController.h"
#include "vehicles/riding/VehicleType.h"

class zkVehicleAssistant : public zkHealthController {
    ENGINE_COMPONENT(zkVehicleAssistant)
public:
    using VehicleType = ::VehicleType;

    VehicleType vehicleType = VehicleType::None;
};
