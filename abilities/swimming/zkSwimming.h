#pragma once
// The hero's swimming. Only what the motor reads so far; the ability itself comes later.
#include "kits/third_person/vBehaviour.h"

class zkSwimming : public vBehaviour {
    ENGINE_COMPONENT(zkSwimming)
public:
    bool isAvailable = false;
    bool isOnAction = false;

    virtual bool IsAvailable() const { return isAvailable; }
    // The swim mode the animator's "SwimMode" shows; 0 is none.
    virtual int SwimMode() const { return 0; }
    // Makes the hero leave the water from outside.
    virtual void ExitWater() { isOnAction = false; }
};
