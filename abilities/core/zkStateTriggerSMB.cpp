/*
 * Routes the state callbacks to Act according to triggerType, so a subclass only supplies the
 * action.
 */
#include "abilities/core/zkStateTriggerSMB.h"

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/math/Mathf.h"

void zkStateTriggerSMB::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    hasTriggered = false;
    if (triggerType == TriggerType::EnterState) Act(animator);
}

void zkStateTriggerSMB::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    if (triggerType != TriggerType::NormalizedTime || hasTriggered) return;
    // Drops the completed loops: 2.6 becomes 0.6, which is past a trigger point of 0.5.
    const float withinPass = engine::Mathf::Repeat(info.normalizedTime, 1.0f);
    if (withinPass < normalizedTime) return;
    // Blocks the remaining updates of this visit, until OnStateEnter clears it.
    hasTriggered = true;
    Act(animator);
}

void zkStateTriggerSMB::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (triggerType == TriggerType::ExitState) Act(animator);
}
