#pragma once
// Stand-in for the third-person controller package: a generic action's trigger (a lever, a door, a
// pick-up): a trigger collider that offers the character standing in it an action, started by its
// button or at once (autoAction). The action plays its animator state on the base layer and ends
// when the state reaches endExitTimeAnimation, when the character leaves it, or at once without
// such a state.
#include <string>

#include "engine/core/Event.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class SceneObject;
}

class vTriggerGenericAction : public vBehaviour {
    ENGINE_COMPONENT(vTriggerGenericAction)
public:
    GenericInput actionInput{"E", "A", "A"};
    bool autoAction = false;
    bool destroyAfter = false;  // the trigger's object goes once the action has ended
    std::string playAnimation;
    float endExitTimeAnimation = 0.8f;  // normalised time of the state at which the action ends

    engine::Event<engine::SceneObject*> OnValidate;  // with the character, when it becomes the current action
    engine::Event<> OnPressActionInput;
    engine::Event<> OnStartAnimation;
    engine::Event<> OnEndAnimation;
};
