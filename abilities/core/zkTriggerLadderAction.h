#pragma once
// The pack's ladder trigger: the kit's, whose enter match target may follow the climber's height,
// so that a ladder taken part way up (from the air) is climbed from there.
#include "kits/third_person/actions/vTriggerLadderAction.h"

class zkTriggerLadderAction : public vTriggerLadderAction {
    ENGINE_COMPONENT(zkTriggerLadderAction)
public:
    bool isStaticEnterMatchTarget = true;  // keeps the enter match target where the scene put it
    float enterMatchTargetYOffset = 0.1f;  // metres above the climber's feet for a moving target
};
