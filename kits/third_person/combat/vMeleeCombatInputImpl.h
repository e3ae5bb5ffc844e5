/*
 * Turns the melee buttons into animator parameters on top of the input class given as Base.
 * InputHandle runs the basic inputs, then either the attack and block handlers or, when melee is
 * not allowed, a reset of both triggers and of blocking. Attack and defense ids come from the
 * melee manager. Nothing is written to an animator that is not initialized, and a parameter the
 * controller lacks is skipped.
 */
#pragma once
// Member definitions of vMeleeCombatInput; include only where an input is instantiated.
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "kits/third_person/combat/vMeleeCombatAnimator.h"
#include "kits/third_person/combat/vMeleeCombatInput.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/input/vThirdPersonInputImpl.h"

namespace vMeleeDetail {

using Vocabulary = vMeleeCombatAnimator;

inline bool Has(const engine::Animator& animator, const vAnimatorParameter& parameter) {
    return animator.HasParameter(parameter.name);
}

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
    // The conditions are tested before the lock, so their manager lookup also runs while melee
    // input is locked.
    if (MeleeAttackConditions() && !lockMeleeInput) {
        MeleeWeakAttackInput();
        MeleeStrongAttackInput();
        BlockingInput();
    } else {
        // An animator trigger stays set until a transition uses it, so a leftover press could
        // start an attack once melee is allowed again.
        ResetAttackTriggers();
        SetBlocking(false);
    }
}

template <class Base>
bool vMeleeCombatInput<Base>::MeleeAttackConditions() {
    // Tries again for a manager that was not there at Start. The next line dereferences cc
    // unchecked; InputHandle has tested it, and any other caller must do the same.
    if (!meleeManager) meleeManager = this->gameObject().template GetComponent<vMeleeManager>();
    const auto& cc = *this->cc;
    if (!cc.isGrounded || cc.customAction || cc.isJumping || cc.isCrouching || cc.isRolling || isEquipping)
        return false;
    const engine::Animator* animator = this->animator();
    // A missing or uninitialized animator does not forbid attacks here; TriggerAttack does nothing
    // in that case.
    return !animator || !animator->isInitialized() || !animator->IsInTransition(0);
}

template <class Base>
void vMeleeCombatInput<Base>::MeleeWeakAttackInput() {
    if (weakAttackInput.GetButtonDown() && this->cc->currentStamina > 0)
        TriggerAttack(vMeleeDetail::Vocabulary::WeakAttack.id);
}

template <class Base>
void vMeleeCombatInput<Base>::MeleeStrongAttackInput() {
    if (strongAttackInput.GetButtonDown() && this->cc->currentStamina > 0)
        TriggerAttack(vMeleeDetail::Vocabulary::StrongAttack.id);
}

template <class Base>
void vMeleeCombatInput<Base>::BlockingInput() {
    // Evaluated from the held button on each call, so blocking ends when the button is released,
    // stamina reaches 0 or an attack state runs.
    SetBlocking(blockInput.GetButton() && this->cc->currentStamina > 0 && !isAttacking());
}

template <class Base>
void vMeleeCombatInput<Base>::ResetAttackTriggers() {
    engine::Animator* animator = this->animator();
    if (!animator || !animator->isInitialized()) return;
    for (const vAnimatorParameter& trigger :
         {vMeleeDetail::Vocabulary::WeakAttack, vMeleeDetail::Vocabulary::StrongAttack})
        if (vMeleeDetail::Has(*animator, trigger)) animator->ResetTrigger(trigger.id);
}

template <class Base>
bool vMeleeCombatInput<Base>::isAttacking() const {
    const auto* controller = this->cc.get();
    return controller && controller->animatorStateInfos.HasTag(vMeleeDetail::Vocabulary::kAttackTag);
}

template <class Base>
void vMeleeCombatInput<Base>::TriggerAttack(int triggerHash) {
    engine::Animator* animator = this->animator();
    if (!animator || !animator->isInitialized()) return;
    const vMeleeManager* manager = meleeManager.get();
    using Vocabulary = vMeleeDetail::Vocabulary;
    // The id and move set are written before the trigger, so the transition it fires sees the
    // values of this attack.
    if (manager && vMeleeDetail::Has(*animator, Vocabulary::AttackID))
        animator->SetInteger(Vocabulary::AttackID.id, manager->GetAttackID());
    if (vMeleeDetail::Has(*animator, Vocabulary::MoveSet_ID)) {
        // The condition groups as (override or no manager). With a default of 0 and a manager set
        // of 3, the result is 3, or 0 once the override is on or the manager is missing.
        const int moveSet = overrideWeaponMoveSetID || !manager ? defaultMoveSetID : manager->GetMoveSetID();
        // The move set is a float parameter of the character's controller, which soft flying writes too.
        animator->SetFloat(Vocabulary::MoveSet_ID.id, static_cast<float>(moveSet));
    }
    // Any hash other than WeakAttack's is checked against StrongAttack, so a further attack type
    // needs its own case here.
    const bool weak = triggerHash == Vocabulary::WeakAttack.id;
    if (vMeleeDetail::Has(*animator, weak ? Vocabulary::WeakAttack : Vocabulary::StrongAttack))
        animator->SetTrigger(triggerHash);
}

template <class Base>
void vMeleeCombatInput<Base>::SetBlocking(bool value) {
    // Stored ahead of the animator checks, so the flag is right even without a ready animator.
    isBlocking = value;
    engine::Animator* animator = this->animator();
    if (!animator || !animator->isInitialized()) return;
    using Vocabulary = vMeleeDetail::Vocabulary;
    if (vMeleeDetail::Has(*animator, Vocabulary::IsBlocking)) animator->SetBool(Vocabulary::IsBlocking.id, value);
    const vMeleeManager* manager = meleeManager.get();
    // Written only while blocking; releasing the block leaves the last id in place.
    if (value && manager && vMeleeDetail::Has(*animator, Vocabulary::DefenseID))
        animator->SetInteger(Vocabulary::DefenseID.id, manager->GetDefenseID());
}
