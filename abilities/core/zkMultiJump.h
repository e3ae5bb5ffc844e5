#pragma once
// The hero's multi jump. Only what the motor reads so far; the ability itself comes later.
#include "kits/third_person/vBehaviour.h"

class zkMultiJump : public vBehaviour {
    ENGINE_COMPONENT(zkMultiJump)
public:
    bool isAvailable = false;
    bool isOnAction = false;

    virtual bool IsAvailable() const { return isAvailable; }
};
