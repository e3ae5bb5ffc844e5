#pragma once
// The hero's motorcycle rider. Only what the motor reads so far; the rider itself comes later.
#include "abilities/core/zkBaseClasses.h"

class zkMotorcycleRider : public zkBehaviour {
    ENGINE_COMPONENT(zkMotorcycleRider)
public:
    bool isAvailable = false;
    bool isOnAction = false;

    virtual bool IsAvailable() const { return isAvailable; }
    // A forced dismount, as a ragdoll or not.
    virtual void ExitByForce(bool /*ragdolled*/) { isOnAction = false; }
};
