#pragma once
// The hero's rider of the vehicle entry system. Only what the motor reads so far; the rider itself
// comes later.
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

class zkVehicleAssistant;

class zkVehicleRider : public vBehaviour {
    ENGINE_COMPONENT(zkVehicleRider)
public:
    bool isAvailable = false;
    bool isOnAction = false;
    engine::Ref<zkVehicleAssistant> vehicleAssistant;  // the vehicle being entered, ridden or left

    virtual bool IsAvailable() const { return isAvailable; }
    // Ends the ride at once, from outside.
    virtual void Interrupt() { isOnAction = false; }
};
