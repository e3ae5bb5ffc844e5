#pragma once
// Stand-in for the third-person controller package: a ladder's trigger. A character in it may take
// the ladder: it moves onto the enter match target (facing the target's forward), climbs from the
// trigger's own height up to ladderHeight above it, and steps off at the top onto the exit match
// target. An automatic ladder is taken as soon as the character comes in.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Transform;
}

class vTriggerLadderAction : public vBehaviour {
    ENGINE_COMPONENT(vTriggerLadderAction)
public:
    bool autoAction = false;
    float ladderHeight = 3.0f;                        // metres of climb above the trigger's position
    engine::Ref<engine::Transform> enterMatchTarget;  // the trigger's own transform when unset
    engine::Ref<engine::Transform> exitMatchTarget;   // where the climber stands after the top; unset: at the top
    engine::Event<> OnEnterLadder;
    engine::Event<> OnExitLadder;
};
