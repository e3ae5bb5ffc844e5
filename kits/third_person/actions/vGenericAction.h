#pragma once
// Stand-in for the third-person controller package: the generic action of a character. It keeps the
// action triggers the character stands in; each frame the nearest becomes the current action (its
// OnValidate and onEnterTriggerAction raised) unless an action is being done, and the current one
// starts by its button or by itself. While it runs the basic input is locked. The input type is a
// template parameter (the input class at the top of the character's input chain); member
// definitions are in vGenericActionImpl.h.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kits/third_person/actions/vTriggerGenericAction.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Collider;
}

template <class Input>
class vGenericAction : public vBehaviour {
public:
    std::vector<engine::Ref<vTriggerGenericAction>> actions;  // the triggers the character stands in
    engine::Ref<vTriggerGenericAction> triggerAction;         // the current one
    bool lockTriggerEvents = false;
    bool doingAction = false;
    engine::Ref<Input> tpInput;

    engine::Event<vTriggerGenericAction*> onEnterTriggerAction;
    engine::Event<vTriggerGenericAction*> onStartAction;
    engine::Event<vTriggerGenericAction*> onEndAction;

    void Start() override;
    // The trigger check, then the end of a running action.
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    virtual void CheckForTriggerAction();
    // The nearest of the stored triggers that still exists and is enabled, or null.
    virtual vTriggerGenericAction* GetNearAction();
    // Starts the current action when its button went down or it starts by itself.
    virtual void TriggerActionInput();
    virtual void TriggerAnimation();
    virtual void FinishAction();

protected:
    typename Input::ControllerType* Controller() const;
    // Whether the running action's state has played out (or was never there to play).
    bool ActionAnimationDone();

private:
    bool savedLockInput_ = false;
    bool stateEntered_ = false;
    bool autoStarted_ = false;  // an automatic action runs once each time it becomes the current one
};
