#pragma once
// The hero's wall run. Only what the motor and the input read so far; the ability itself comes later.
#include "kits/third_person/vBehaviour.h"

class zkWallRun : public vBehaviour {
    ENGINE_COMPONENT(zkWallRun)
public:
    bool isAvailable = false;
    bool isOnAction = false;

    virtual bool IsAvailable() const { return isAvailable; }
    // Given each jump press first; true when the wall run used it (then the hero does not jump).
    virtual bool JumpInput() { return false; }
    // Ends a run from outside; `triggeredByJoystick` forces it past the run's own condition.
    virtual void ExitActionState(bool /*triggeredByJoystick*/) { isOnAction = false; }
};
