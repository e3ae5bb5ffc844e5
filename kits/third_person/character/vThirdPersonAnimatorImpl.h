/*
 * Copies the motor's state into the animator each time UpdateAnimator runs and starts the death
 * presentation. The methods that write parameters return early without an initialised animator,
 * then refresh the parameter ids through parameters() before writing. The state-info listener
 * follows the component's life: it is registered in Init and OnEnable and removed in OnDisable.
 * While it listens, its tags decide customAction, which the motor and controller read to hold back
 * movement, rotation and some actions.
 */
#pragma once
// Member definitions of vThirdPersonAnimator; include only where a chain is instantiated.
#include "engine/animation/Animator.h"
#include "kits/third_person/character/vThirdPersonAnimator.h"
#include "kits/third_person/character/vThirdPersonMotorImpl.h"

namespace vAnimatorDetail {

inline constexpr int kDeadState = engine::AnimatorHash("Dead");

}  // namespace vAnimatorDetail

template <class Base>
void vThirdPersonAnimator<Base>::Init() {
    // The motor's Init looks up the animator, so the tracker can be given it only afterwards.
    Base::Init();
    animatorStateInfos.animator = this->animator;
    animatorStateInfos.RegisterListener();
}

template <class Base>
void vThirdPersonAnimator<Base>::OnEnable() {
    Base::OnEnable();
    // Until Init has handed the tracker its animator, enabling registers nothing here and Init
    // does it later.
    if (animatorStateInfos.HasAnimator()) animatorStateInfos.RegisterListener();
}

template <class Base>
void vThirdPersonAnimator<Base>::OnDisable() {
    animatorStateInfos.RemoveListener();
    Base::OnDisable();
}

template <class Base>
const vAnimatorParameters& vThirdPersonAnimator<Base>::parameters() {
    if (engine::Animator* animator = this->animator.get()) parameters_.Refresh(*animator);
    return parameters_;
}

template <class Base>
void vThirdPersonAnimator<Base>::UpdateAnimator() {
    engine::Animator* animator = this->animator.get();
    if (!animator || !animator->isInitialized()) return;
    parameters();
    // While the tracker is not listening, customAction keeps its last value instead of being
    // cleared.
    if (animatorStateInfos.isListening()) this->customAction = animatorStateInfos.HasTag("CustomAction");
    parameters_.WriteBool(*animator, vAnimatorParameters::IsDead, this->isDead);
    // Death is handled before the disableAnimations exit, so it still shows while the other
    // parameters are frozen. Being alive resets the flag, so that a later death can raise the
    // ragdoll event again.
    if (this->isDead)
        DeadAnimation();
    else
        deathRagdollRaised_ = false;
    if (this->disableAnimations) return;
    using P = vAnimatorParameters;
    parameters_.WriteBool(*animator, P::IsStrafing, this->isStrafing);
    parameters_.WriteBool(*animator, P::IsSprinting, this->isSprinting);
    parameters_.WriteBool(*animator, P::IsSliding, this->isSliding);
    parameters_.WriteBool(*animator, P::IsCrouching, this->isCrouching);
    parameters_.WriteBool(*animator, P::IsGrounded, this->isGrounded);
    parameters_.WriteFloat(*animator, P::GroundDistance, this->groundDistance);
    parameters_.WriteFloat(*animator, P::GroundAngle, this->GroundAngle());
    parameters_.WriteFloat(*animator, P::VerticalVelocity, this->verticalVelocity);
    SetAnimatorMoveSpeed(this->CurrentSpeed());
}

template <class Base>
void vThirdPersonAnimator<Base>::SetAnimatorMoveSpeed(const vMovementSpeed& speed) {
    engine::Animator* animator = this->animator.get();
    if (!animator || !animator->isInitialized()) return;
    parameters();
    using P = vAnimatorParameters;
    parameters_.WriteDampedFloat(*animator, P::InputHorizontal, this->horizontalSpeed, speed.animationSmooth);
    parameters_.WriteDampedFloat(*animator, P::InputVertical, this->verticalSpeed, speed.animationSmooth);
    parameters_.WriteDampedFloat(*animator, P::InputMagnitude, this->inputMagnitude, speed.animationSmooth);
}

template <class Base>
void vThirdPersonAnimator<Base>::ResetInputAnimatorParameters() {
    engine::Animator* animator = this->animator.get();
    if (!animator || !animator->isInitialized()) return;
    parameters();
    using P = vAnimatorParameters;
    parameters_.WriteBool(*animator, P::IsSprinting, false);
    parameters_.WriteBool(*animator, P::IsSliding, false);
    parameters_.WriteBool(*animator, P::IsCrouching, false);
    parameters_.WriteBool(*animator, P::IsGrounded, true);
    parameters_.WriteFloat(*animator, P::GroundDistance, 0);
    parameters_.WriteFloat(*animator, P::InputHorizontal, 0);
    parameters_.WriteFloat(*animator, P::InputVertical, 0);
    parameters_.WriteFloat(*animator, P::InputMagnitude, 0);
}

template <class Base>
void vThirdPersonAnimator<Base>::DeadAnimation() {
    engine::Animator* animator = this->animator.get();
    if (!animator || !animator->isInitialized()) return;
    // Once the dead state is current on layer 0, no further fade is started, although this runs on
    // every update while dead.
    if (this->deathBy != vDeathBy::Ragdoll && animator->HasState(0, vAnimatorDetail::kDeadState) &&
        animator->GetCurrentAnimatorStateInfo(0).shortNameHash != vAnimatorDetail::kDeadState)
        animator->CrossFadeInFixedTime(vAnimatorDetail::kDeadState, 0.2f, 0);
    // The flag limits the event to one per death, whether or not a listener sets ragdolled in
    // response.
    if (this->deathBy != vDeathBy::Animation && !this->ragdolled && !deathRagdollRaised_) {
        deathRagdollRaised_ = true;
        vDamage fall(0, true);
        fall.activeRagdoll = true;
        this->onActiveRagdoll.Invoke(fall);
    }
}
