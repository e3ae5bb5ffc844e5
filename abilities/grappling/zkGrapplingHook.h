#pragma once
// The hero's grappling hook. Only what the motor reads so far; the ability itself comes later.
#include "kits/third_person/vBehaviour.h"

class zkGrapplingHook : public vBehaviour {
    ENGINE_COMPONENT(zkGrapplingHook)
public:
    bool isAvailable = false;
    bool isOnAction = false;
    bool isOnMoveAction = false;  // the hero is being pulled
    bool noDamageOnAction = true;
    bool noActiveRagdollWhileAction = true;

    virtual bool IsAvailable() const { return isAvailable; }
    // Stops the hook from outside: the throw and the pull end.
    virtual void Interrupt() {
        isOnAction = false;
        isOnMoveAction = false;
    }
};
