#include "abilities/core/zkStateTriggerSMB.h"

#include <cmath>

#include "engine/animation/AnimatorStateInfo.h"

void zkStateTriggerSMB::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    hasTriggered = false;
    if (triggerType == TriggerType::EnterState) Act(animator);
}

void zkStateTriggerSMB::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    if (triggerType != TriggerType::NormalizedTime || hasTriggered) return;
    const float withinPass = info.normalizedTime - std::floor(info.normalizedTime);
    if (withinPass < normalizedTime) return;
    hasTriggered = true;
    Act(animator);
}

void zkStateTriggerSMB::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (triggerType == TriggerType::ExitState) Act(animator);
}
