#pragma once
// The hero's landing roll. Only what the motor reads so far; the ability itself comes later.
#include "kits/third_person/vBehaviour.h"

class zkLandingRoll : public vBehaviour {
    ENGINE_COMPONENT(zkLandingRoll)
public:
    float maxActionGroundDistance = 2.5f;  // the roll starts only while the ground is nearer than this
    bool noDamageWhileAction = true;
    bool noActiveRagdollWhileAction = true;
    bool isAvailable = false;
    bool isOnAction = false;

    virtual bool IsAvailable() const { return isAvailable; }
    // The motor's air control starts the roll when the hero falls fast onto near ground.
    virtual void StartAction() { isOnAction = true; }
};
