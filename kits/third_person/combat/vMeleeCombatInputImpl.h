#pragma once
// Member definitions of vMeleeCombatInput; include only where an input is instantiated.
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "kits/third_person/combat/vMeleeCombatInput.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/input/vThirdPersonInputImpl.h"

namespace vMeleeDetail {

inline constexpr int kWeakAttack = engine::AnimatorHash("WeakAttack");
inline constexpr int kStrongAttack = engine::AnimatorHash("StrongAttack");
inline constexpr int kAttackID = engine::AnimatorHash("AttackID");
inline constexpr int kDefenseID = engine::AnimatorHash("DefenseID");
inline constexpr int kIsBlocking = engine::AnimatorHash("IsBlocking");
inline constexpr int kMoveSetID = engine::AnimatorHash("MoveSet_ID");

inline bool Has(const engine::Animator& animator, std::string_view name) { return animator.HasParameter(name); }

}  // namespace vMeleeDetail

template <class Base>
void vMeleeCombatInput<Base>::Start() {
    Base::Start();
    if (!meleeManager) meleeManager = this->gameObject().template GetComponent<vMeleeManager>();
}

template <class Base>
void vMeleeCombatInput<Base>::InputHandle() {
    if (!this->cc || this->cc->isDead) return;
    this->BasicInputs();
    if (MeleeAttackConditions() && !lockMeleeInput) {
        MeleeWeakAttackInput();
        MeleeStrongAttackInput();
        BlockingInput();
    } else {
        ResetAttackTriggers();
        SetBlocking(false);
    }
}

template <class Base>
bool vMeleeCombatInput<Base>::MeleeAttackConditions() {
    if (!meleeManager) meleeManager = this->gameObject().template GetComponent<vMeleeManager>();
    const auto& cc = *this->cc;
    if (!cc.isGrounded || cc.customAction || cc.isJumping || cc.isCrouching || cc.isRolling || isEquipping)
        return false;
    const engine::Animator* animator = this->animator();
    return !animator || !animator->isInitialized() || !animator->IsInTransition(0);
}

template <class Base>
void vMeleeCombatInput<Base>::MeleeWeakAttackInput() {
    if (weakAttackInput.GetButtonDown() && this->cc->currentStamina > 0) TriggerAttack(vMeleeDetail::kWeakAttack);
}

template <class Base>
void vMeleeCombatInput<Base>::MeleeStrongAttackInput() {
    if (strongAttackInput.GetButtonDown() && this->cc->currentStamina > 0) TriggerAttack(vMeleeDetail::kStrongAttack);
}

template <class Base>
void vMeleeCombatInput<Base>::BlockingInput() {
    SetBlocking(blockInput.GetButton() && this->cc->currentStamina > 0 && !isAttacking());
}

template <class Base>
void vMeleeCombatInput<Base>::ResetAttackTriggers() {
    engine::Animator* animator = this->animator();
    if (!animator || !animator->isInitialized()) return;
    if (vMeleeDetail::Has(*animator, "WeakAttack")) animator->ResetTrigger(vMeleeDetail::kWeakAttack);
    if (vMeleeDetail::Has(*animator, "StrongAttack")) animator->ResetTrigger(vMeleeDetail::kStrongAttack);
}

template <class Base>
bool vMeleeCombatInput<Base>::isAttacking() const {
    const auto* controller = this->cc.get();
    return controller && controller->animatorStateInfos.HasTag("Attack");
}

template <class Base>
void vMeleeCombatInput<Base>::TriggerAttack(int triggerHash) {
    engine::Animator* animator = this->animator();
    if (!animator || !animator->isInitialized()) return;
    const vMeleeManager* manager = meleeManager.get();
    if (manager && vMeleeDetail::Has(*animator, "AttackID"))
        animator->SetInteger(vMeleeDetail::kAttackID, manager->GetAttackID());
    if (vMeleeDetail::Has(*animator, "MoveSet_ID")) {
        const int moveSet = overrideWeaponMoveSetID || !manager ? defaultMoveSetID : manager->GetMoveSetID();
        // The move set is a float parameter of the character's controller, which soft flying writes too.
        animator->SetFloat(vMeleeDetail::kMoveSetID, static_cast<float>(moveSet));
    }
    const bool weak = triggerHash == vMeleeDetail::kWeakAttack;
    if (vMeleeDetail::Has(*animator, weak ? "WeakAttack" : "StrongAttack")) animator->SetTrigger(triggerHash);
}

template <class Base>
void vMeleeCombatInput<Base>::SetBlocking(bool value) {
    isBlocking = value;
    engine::Animator* animator = this->animator();
    if (!animator || !animator->isInitialized()) return;
    if (vMeleeDetail::Has(*animator, "IsBlocking")) animator->SetBool(vMeleeDetail::kIsBlocking, value);
    const vMeleeManager* manager = meleeManager.get();
    if (value && manager && vMeleeDetail::Has(*animator, "DefenseID"))
        animator->SetInteger(vMeleeDetail::kDefenseID, manager->GetDefenseID());
}
