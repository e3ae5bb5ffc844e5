/*
 * Runs the base motor's step first in each override and raises the matching event afterwards, so
 * listeners act on its result.
 */
#include "abilities/core/zkAIMotor.h"

#include "engine/animation/Animator.h"

namespace {

constexpr float kMovingInput = 0.1f;  // input below this counts as standing still

}  // namespace

void zkAIMotor::UpdateAI() {
    Base::UpdateAI();
    onUpdate.Invoke();
}

void zkAIMotor::OnAnimatorMove() {
    const engine::Vector3 level{input.x, 0, input.z};
    // Decided before the base step runs, from the state the step began with; vertical input is
    // left out.
    const bool held = isGrounded && (customAction || level.magnitude() < kMovingInput || lockMovement);
    Base::OnAnimatorMove();
    if (animator && !ragdolled && !held) onAnimatorMove.Invoke();
}

void zkAIMotor::LateUpdate() {
    Base::LateUpdate();
    onLateUpdate.Invoke();
}
