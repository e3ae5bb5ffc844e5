#pragma once
// A state behaviour that sets the game's time scale when its state is entered, reaches a point of
// its clip, or is left (a slow-motion move and the return from it).
#include "abilities/core/zkStateTriggerSMB.h"

class zkTimeScaleSMB : public zkStateTriggerSMB {
public:
    float targetTimeScale = 1.0f;

    virtual void SetTimeScale();

protected:
    void Act(engine::Animator&) override { SetTimeScale(); }
};
