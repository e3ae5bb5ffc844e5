#pragma once
// The hero's rider of the vehicle entry system. Only what the motor and the motorcycle rider read so
// far; the rider itself comes later.
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

class zkVehicleAssistant;

// The rider's step in entering, riding and leaving a vehicle.
enum class VehicleRidingState : int {
    None = 0,
    Enter = 1,
    Riding = 2,
    RidingReverse = 3,
    GearUp = 4,
    GearDown = 5,
    Collision = 6,
    Exit = 7,
};

class zkVehicleRider : public vBehaviour {
    ENGINE_COMPONENT(zkVehicleRider)
public:
    bool isAvailable = false;
    VehicleRidingState vehicleRiderState = VehicleRidingState::None;
    bool isOnAction = false;
    engine::Ref<zkVehicleAssistant> vehicleAssistant;  // the vehicle being entered, ridden or left

    virtual bool IsAvailable() const { return isAvailable; }
    VehicleRidingState VehicleRiderState() const { return vehicleRiderState; }
    // Ends the ride at once, from outside.
    virtual void Interrupt() { isOnAction = false; }
};
