/*
 * Runs a generic action from trigger contact to its end. Trigger callbacks fill the stored list;
 * each Update picks the nearest entry as the current action, may start it, and then tests whether
 * the running one is over. Starting saves and locks the basic input, and finishing puts the saved
 * lock back, so the two must stay paired. While an action runs, the current trigger is held fixed,
 * because the end test and the end events read it.
 */
#pragma once
// Member definitions of vGenericAction; include only where a generic action is instantiated.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "kits/third_person/actions/vGenericAction.h"

template <class Input>
void vGenericAction<Input>::Start() {
    if (!tpInput) tpInput = this->gameObject().template GetComponent<Input>();
}

template <class Input>
typename Input::ControllerType* vGenericAction<Input>::Controller() const {
    Input* input = tpInput.get();
    return input ? input->cc.get() : nullptr;
}

template <class Input>
void vGenericAction<Input>::OnTriggerEnter(engine::Collider& other) {
    vTriggerGenericAction* action = other.gameObject().GetComponent<vTriggerGenericAction>();
    if (!action) return;
    // A trigger is stored once, however often its enter event arrives.
    for (const engine::Ref<vTriggerGenericAction>& stored : actions)
        if (stored.get() == action) return;
    actions.emplace_back(action);
}

template <class Input>
void vGenericAction<Input>::OnTriggerExit(engine::Collider& other) {
    vTriggerGenericAction* action = other.gameObject().GetComponent<vTriggerGenericAction>();
    if (!action) return;
    std::erase_if(actions, [&](const engine::Ref<vTriggerGenericAction>& stored) { return stored.get() == action; });
    // A running action keeps its trigger after the character has left it; the next check after the
    // end replaces it.
    if (triggerAction.get() == action && !doingAction) triggerAction = nullptr;
}

template <class Input>
void vGenericAction<Input>::Update() {
    CheckForTriggerAction();
    // Tested outside the check, so a running action still ends while lockTriggerEvents is set. An
    // action without a playable state starts and ends within one Update.
    if (doingAction && ActionAnimationDone()) FinishAction();
}

template <class Input>
void vGenericAction<Input>::CheckForTriggerAction() {
    // An empty list alone is not enough to stop here: a current trigger that was left during its
    // action still has to be replaced by null below.
    if ((actions.empty() && !triggerAction) || lockTriggerEvents) return;
    vTriggerGenericAction* nearest = GetNearAction();
    if (!doingAction && nearest != triggerAction.get()) {
        triggerAction = nearest;
        // Reset only when the current action changes, so an automatic action does not repeat while
        // the character stays in its trigger.
        autoStarted_ = false;
        if (nearest) {
            nearest->OnValidate.Invoke(&this->gameObject());
            onEnterTriggerAction.Invoke(nearest);
        }
    }
    TriggerActionInput();
}

template <class Input>
vTriggerGenericAction* vGenericAction<Input>::GetNearAction() {
    // Destroyed triggers are dropped first, which lets the loop use each entry without a null
    // check. Disabled ones stay stored and can be chosen once enabled again.
    std::erase_if(actions, [](const engine::Ref<vTriggerGenericAction>& stored) { return !stored; });
    const engine::Vector3 position = this->transform().position();
    vTriggerGenericAction* nearest = nullptr;
    float nearestDistance = engine::Mathf::Infinity;
    for (const engine::Ref<vTriggerGenericAction>& stored : actions) {
        vTriggerGenericAction* action = stored.get();
        if (!action->isActiveAndEnabled()) continue;
        const float distance = engine::Vector3::Distance(position, action->transform().position());
        // Strictly less, so on a tie the trigger stored earlier wins: distances 2.0, 1.2 and 1.2
        // give the second.
        if (distance < nearestDistance) nearest = action, nearestDistance = distance;
    }
    return nearest;
}

template <class Input>
void vGenericAction<Input>::TriggerActionInput() {
    vTriggerGenericAction* action = triggerAction.get();
    const Input* input = tpInput.get();
    const auto* controller = Controller();
    if (!action || doingAction || !input || !controller || input->lockInput) return;
    if (controller->isDead || controller->ragdolled || controller->customAction) return;
    // After its automatic start, an automatic action can still be started again by its button.
    if ((action->autoAction && !autoStarted_) || action->actionInput.GetButtonDown()) TriggerAnimation();
}

template <class Input>
void vGenericAction<Input>::TriggerAnimation() {
    vTriggerGenericAction* action = triggerAction.get();
    Input* input = tpInput.get();
    if (!action || !input) return;
    doingAction = true;
    autoStarted_ = true;
    // Cleared for each start, or the end test would take the previous run's entry for this one and
    // finish too early.
    stateEntered_ = false;
    savedLockInput_ = input->lockInput;
    input->SetLockBasicInput(true);
    action->OnPressActionInput.Invoke();
    const auto* controller = Controller();
    engine::Animator* animator = controller ? controller->animator.get() : nullptr;
    const int state = engine::AnimatorHash(action->playAnimation);
    if (animator && animator->isInitialized() && !action->playAnimation.empty() && animator->HasState(0, state))
        animator->CrossFadeInFixedTime(state, 0.1f, 0);
    action->OnStartAnimation.Invoke();
    onStartAction.Invoke(action);
}

template <class Input>
bool vGenericAction<Input>::ActionAnimationDone() {
    const vTriggerGenericAction* action = triggerAction.get();
    const auto* controller = Controller();
    engine::Animator* animator = controller ? controller->animator.get() : nullptr;
    if (!action || action->playAnimation.empty() || !animator || !animator->isActiveAndEnabled() ||
        !animator->isInitialized())
        return true;
    // With an end time of 0.8, the state goes on at 0.5 and is done at 0.8. During the crossfade
    // it is still only the next state, which counts as running.
    const int state = engine::AnimatorHash(action->playAnimation);
    if (!animator->HasState(0, state)) return true;
    const engine::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
    if (current.shortNameHash == state) {
        stateEntered_ = true;
        return current.normalizedTime >= action->endExitTimeAnimation;
    }
    if (animator->IsInTransition(0) && animator->GetNextAnimatorStateInfo(0).shortNameHash == state) return false;
    return stateEntered_;  // played and left early; not yet entered otherwise
}

template <class Input>
void vGenericAction<Input>::FinishAction() {
    vTriggerGenericAction* action = triggerAction.get();
    doingAction = false;
    // Given back before the null check, so the input is released even if the trigger was destroyed
    // during its action; the end events are then skipped.
    if (Input* input = tpInput.get()) input->SetLockBasicInput(savedLockInput_);
    if (!action) return;
    action->OnEndAnimation.Invoke();
    onEndAction.Invoke(action);
    // Destroyed last, so the end listeners still receive an existing trigger.
    if (action->destroyAfter) {
        triggerAction = nullptr;
        action->gameObject().world().Destroy(action->gameObject());
    }
}
