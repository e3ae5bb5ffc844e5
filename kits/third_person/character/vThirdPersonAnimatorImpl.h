#pragma once
// Member definitions of vThirdPersonAnimator; include only where a chain is instantiated.
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "kits/third_person/character/vThirdPersonAnimator.h"
#include "kits/third_person/character/vThirdPersonMotorImpl.h"

namespace vAnimatorDetail {

inline constexpr int kDeadState = engine::AnimatorHash("Dead");

}  // namespace vAnimatorDetail

template <class Base>
void vThirdPersonAnimator<Base>::Init() {
    Base::Init();
    animatorStateInfos.animator = this->animator;
    animatorStateInfos.RegisterListener();
}

template <class Base>
void vThirdPersonAnimator<Base>::OnEnable() {
    Base::OnEnable();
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
    if (animatorStateInfos.isListening()) this->customAction = animatorStateInfos.HasTag("CustomAction");
    WriteBool(*animator, vAnimatorParameters::IsDead, this->isDead);
    if (this->isDead)
        DeadAnimation();
    else
        deathRagdollRaised_ = false;
    if (this->disableAnimations) return;
    using P = vAnimatorParameters;
    WriteBool(*animator, P::IsStrafing, this->isStrafing);
    WriteBool(*animator, P::IsSprinting, this->isSprinting);
    WriteBool(*animator, P::IsSliding, this->isSliding);
    WriteBool(*animator, P::IsCrouching, this->isCrouching);
    WriteBool(*animator, P::IsGrounded, this->isGrounded);
    WriteFloat(*animator, P::GroundDistance, this->groundDistance);
    WriteFloat(*animator, P::GroundAngle, this->GroundAngle());
    WriteFloat(*animator, P::VerticalVelocity, this->verticalVelocity);
    SetAnimatorMoveSpeed(this->CurrentSpeed());
}

template <class Base>
void vThirdPersonAnimator<Base>::SetAnimatorMoveSpeed(const vMovementSpeed& speed) {
    engine::Animator* animator = this->animator.get();
    if (!animator || !animator->isInitialized()) return;
    parameters();
    using P = vAnimatorParameters;
    WriteDampedFloat(*animator, P::InputHorizontal, this->horizontalSpeed, speed.animationSmooth);
    WriteDampedFloat(*animator, P::InputVertical, this->verticalSpeed, speed.animationSmooth);
    WriteDampedFloat(*animator, P::InputMagnitude, this->inputMagnitude, speed.animationSmooth);
}

template <class Base>
void vThirdPersonAnimator<Base>::ResetInputAnimatorParameters() {
    engine::Animator* animator = this->animator.get();
    if (!animator || !animator->isInitialized()) return;
    parameters();
    using P = vAnimatorParameters;
    WriteBool(*animator, P::IsSprinting, false);
    WriteBool(*animator, P::IsSliding, false);
    WriteBool(*animator, P::IsCrouching, false);
    WriteBool(*animator, P::IsGrounded, true);
    WriteFloat(*animator, P::GroundDistance, 0);
    WriteFloat(*animator, P::InputHorizontal, 0);
    WriteFloat(*animator, P::InputVertical, 0);
    WriteFloat(*animator, P::InputMagnitude, 0);
}

template <class Base>
void vThirdPersonAnimator<Base>::DeadAnimation() {
    engine::Animator* animator = this->animator.get();
    if (!animator || !animator->isInitialized()) return;
    if (this->deathBy != vDeathBy::Ragdoll && animator->HasState(0, vAnimatorDetail::kDeadState) &&
        animator->GetCurrentAnimatorStateInfo(0).shortNameHash != vAnimatorDetail::kDeadState)
        animator->CrossFadeInFixedTime(vAnimatorDetail::kDeadState, 0.2f, 0);
    if (this->deathBy != vDeathBy::Animation && !this->ragdolled && !deathRagdollRaised_) {
        deathRagdollRaised_ = true;
        vDamage fall(0, true);
        fall.activeRagdoll = true;
        this->onActiveRagdoll.Invoke(fall);
    }
}

template <class Base>
void vThirdPersonAnimator<Base>::WriteBool(engine::Animator& animator, vAnimatorParameters::Id id, bool value) {
    if (parameters_.Has(id)) animator.SetBool(vAnimatorParameters::Hash(id), value);
}

template <class Base>
void vThirdPersonAnimator<Base>::WriteFloat(engine::Animator& animator, vAnimatorParameters::Id id, float value) {
    if (parameters_.Has(id)) animator.SetFloat(vAnimatorParameters::Hash(id), value);
}

template <class Base>
void vThirdPersonAnimator<Base>::WriteDampedFloat(engine::Animator& animator, vAnimatorParameters::Id id, float value,
                                                  float dampTime) {
    if (!parameters_.Has(id)) return;
    if (dampTime > 0)
        animator.SetFloat(vAnimatorParameters::Hash(id), value, dampTime, engine::Time::deltaTime());
    else
        animator.SetFloat(vAnimatorParameters::Hash(id), value);
}
