#pragma once
// The hero's soft flying. Only what the motor reads so far; the ability itself comes later.
#include "kits/third_person/vBehaviour.h"

class zkSoftFlying : public vBehaviour {
    ENGINE_COMPONENT(zkSoftFlying)
public:
    bool isAvailable = false;
    bool isOnAction = false;

    virtual bool IsAvailable() const { return isAvailable; }
    // Ends a flight from outside.
    virtual void ExitActionState() { isOnAction = false; }
};
