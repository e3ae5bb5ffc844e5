#pragma once
// What the pack's acting state behaviours share: when they act. On entering the state, at a point of
// its clip (once per visit of the state, however often a looping clip passes that point), or on
// leaving it.
#include "abilities/core/zkBaseClasses.h"

class zkStateTriggerSMB : public zkStateBehaviour {
public:
    using zkStateBehaviour::OnStateEnter;
    using zkStateBehaviour::OnStateExit;
    using zkStateBehaviour::OnStateUpdate;

    enum class TriggerType { EnterState = 0, NormalizedTime = 1, ExitState = 2 };

    TriggerType triggerType = TriggerType::EnterState;
    float normalizedTime = 0.5f;  // the point of the clip's pass at which a NormalizedTime trigger acts
    bool hasTriggered = false;    // the NormalizedTime trigger has acted in this visit of the state

    // A new visit arms the NormalizedTime trigger again.
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

protected:
    virtual void Act(engine::Animator& animator) = 0;
};
