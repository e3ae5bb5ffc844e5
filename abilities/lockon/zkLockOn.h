#pragma once
// The hero's lock-on. Only what the motor reads so far; the ability itself comes later.
#include "kits/third_person/vBehaviour.h"

class zkLockOn : public vBehaviour {
    ENGINE_COMPONENT(zkLockOn)
public:
    bool isAvailable = false;
    bool isOnAction = false;
    bool hasTarget = false;  // stands for the target manager's current target until there is one

    virtual bool IsAvailable() const { return isAvailable; }
    bool HasTarget() const { return hasTarget; }
};
