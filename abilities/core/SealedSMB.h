#pragma once
// A state behaviour that takes only the callbacks that also receive the animator controller: the
// plain ones are sealed empty, so that a subclass cannot use them by mistake.
#include "abilities/core/zkBaseClasses.h"

class SealedSMB : public zkStateBehaviour {
public:
    using zkStateBehaviour::OnStateEnter;
    using zkStateBehaviour::OnStateExit;
    using zkStateBehaviour::OnStateMachineEnter;
    using zkStateBehaviour::OnStateMachineExit;
    using zkStateBehaviour::OnStateUpdate;

    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) final {}
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) final {}
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) final {}
    void OnStateMachineEnter(engine::Animator&, int) final {}
    void OnStateMachineExit(engine::Animator&, int) final {}
};
