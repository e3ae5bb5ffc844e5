#pragma once
// A state behaviour linked to a component of the scene (`behaviour`), with a finer set of phases
// than the engine's: the entry, the updates of the transition into the state, the first update once
// it is fully in (post-enter), the updates without a transition, the first update of the transition
// out (pre-exit), the updates of that transition, and the exit. Each phase has a form without and
// one with the animator controller; all do nothing until a subclass overrides them.
#include <vector>

#include "abilities/core/SealedSMB.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

template <class T>
class zkSceneLinkedSMB : public SealedSMB {
public:
    using SealedSMB::OnStateEnter;
    using SealedSMB::OnStateExit;
    using SealedSMB::OnStateMachineEnter;
    using SealedSMB::OnStateMachineExit;
    using SealedSMB::OnStateUpdate;

    engine::Ref<T> behaviour;
    bool isFirstFrame = false;  // the state has had its first update fully in
    bool isLastFrame = false;   // the transition out has begun

    // Links every behaviour of this type on the animator to the component and starts it.
    static void Initialize(engine::Animator& animator, T& component) {
        for (zkSceneLinkedSMB* linked : animator.GetBehaviours<zkSceneLinkedSMB>())
            linked->InternalInitialize(animator, component);
    }
    void InternalInitialize(engine::Animator& animator, T& component) {
        behaviour = &component;
        OnStart(animator);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer,
                      const engine::AnimatorController& controller) override {
        isFirstFrame = false;
        OnSLStateEnter(animator, info, layer);
        OnSLStateEnter(animator, info, layer, controller);
    }

    // The phases in this order: into the state, fully in (first or later), the first of the way
    // out, then the way out.
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer,
                       const engine::AnimatorController& controller) override {
        if (!animator.gameObject().activeInHierarchy()) return;
        const bool inTransition = animator.IsInTransition(layer);
        if (inTransition && animator.GetNextAnimatorStateInfo(layer).fullPathHash == info.fullPathHash) {
            OnSLTransitionToStateUpdate(animator, info, layer);
            OnSLTransitionToStateUpdate(animator, info, layer, controller);
        }
        if (!inTransition && isFirstFrame) {
            OnSLStateNoTransitionUpdate(animator, info, layer);
            OnSLStateNoTransitionUpdate(animator, info, layer, controller);
        }
        if (inTransition && !isLastFrame && isFirstFrame) {
            isLastFrame = true;
            OnSLStatePreExit(animator, info, layer);
            OnSLStatePreExit(animator, info, layer, controller);
        }
        if (!inTransition && !isFirstFrame) {
            isFirstFrame = true;
            OnSLStatePostEnter(animator, info, layer);
            OnSLStatePostEnter(animator, info, layer, controller);
        }
        if (inTransition && animator.GetCurrentAnimatorStateInfo(layer).fullPathHash == info.fullPathHash) {
            OnSLTransitionFromStateUpdate(animator, info, layer);
            OnSLTransitionFromStateUpdate(animator, info, layer, controller);
        }
    }

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer,
                     const engine::AnimatorController& controller) override {
        isLastFrame = false;
        OnSLStateExit(animator, info, layer);
        OnSLStateExit(animator, info, layer, controller);
    }

    void OnStateMachineEnter(engine::Animator& animator, int machine,
                             const engine::AnimatorController& controller) override {
        OnSLStateMachineEnter(animator, machine);
        OnSLStateMachineEnter(animator, machine, controller);
    }

    void OnStateMachineExit(engine::Animator& animator, int machine,
                            const engine::AnimatorController& controller) override {
        OnSLStateMachineExit(animator, machine);
        OnSLStateMachineExit(animator, machine, controller);
    }

    // Once linked to its component.
    virtual void OnStart(engine::Animator&) {}
    virtual void OnSLStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
    virtual void OnSLStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int,
                                const engine::AnimatorController&) {}
    virtual void OnSLTransitionToStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
    virtual void OnSLTransitionToStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int,
                                             const engine::AnimatorController&) {}
    virtual void OnSLStatePostEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
    virtual void OnSLStatePostEnter(engine::Animator&, const engine::AnimatorStateInfo&, int,
                                    const engine::AnimatorController&) {}
    virtual void OnSLStateNoTransitionUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
    virtual void OnSLStateNoTransitionUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int,
                                             const engine::AnimatorController&) {}
    virtual void OnSLStatePreExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
    virtual void OnSLStatePreExit(engine::Animator&, const engine::AnimatorStateInfo&, int,
                                  const engine::AnimatorController&) {}
    virtual void OnSLTransitionFromStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
    virtual void OnSLTransitionFromStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int,
                                               const engine::AnimatorController&) {}
    virtual void OnSLStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {}
    virtual void OnSLStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int,
                               const engine::AnimatorController&) {}
    virtual void OnSLStateMachineEnter(engine::Animator&, int) {}
    virtual void OnSLStateMachineEnter(engine::Animator&, int, const engine::AnimatorController&) {}
    virtual void OnSLStateMachineExit(engine::Animator&, int) {}
    virtual void OnSLStateMachineExit(engine::Animator&, int, const engine::AnimatorController&) {}
};
