#pragma once
// The hero's aimed grappling rope. Only what the motor reads so far; the ability itself comes later.
#include "kits/third_person/vBehaviour.h"

class zkGrapplingRope : public vBehaviour {
    ENGINE_COMPONENT(zkGrapplingRope)
public:
    bool isAvailable = false;
    bool isOnAction = false;
    bool isOnMoveAction = false;  // the hero is being pulled
    bool isAiming = false;        // the rope is being aimed
    bool noDamageOnAction = true;
    bool noRagdollOnAction = true;

    virtual bool IsAvailable() const { return isAvailable; }
    // Stops the rope from outside: the throw and the pull end.
    virtual void Interrupt() {
        isOnAction = false;
        isOnMoveAction = false;
    }
};
