/*
 * Carries out the melee rhythm as two countdowns that share the isAttacking flag: hitTimer_ runs
 * while an attack is under way, attackTimer_ runs between attacks. AttackTarget drives both and
 * calls ApplyAttackHit when the first runs out. ExitCombat cancels an attack whose hit has not
 * landed. Both timers move only while AttackTarget is being called.
 */
#pragma once
// Member definitions of vControlAIMelee; include only where an AI chain is instantiated.
#include "engine/math/Random.h"
#include "kits/third_person/ai/vControlAICombatImpl.h"
#include "kits/third_person/ai/vControlAIMelee.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vMeleeWeapon.h"

namespace vAIDetail {

inline constexpr int kWeakAttackTrigger = engine::AnimatorHash("WeakAttack");
inline constexpr float kHitAngle = 60.0f;  // degrees either side of the forward an attack reaches

}  // namespace vAIDetail

template <class Base>
void vControlAIMelee<Base>::Init() {
    Base::Init();
    if (!meleeManager) meleeManager = this->gameObject().template GetComponent<vMeleeManager>();
}

// With attackHitTime 0.3 and steps of 0.125 s, hitTimer_ goes 0.175, 0.05, -0.075, so the hit
// lands on the third call after the start. The pause is drawn after the hit, so attacks start at
// least attackHitTime plus the pause apart.
template <class Base>
void vControlAIMelee<Base>::AttackTarget() {
    const float step = engine::Time::deltaTime();
    if (isAttacking) {
        hitTimer_ -= step;
        if (hitTimer_ > 0) return;
        isAttacking = false;
        ApplyAttackHit();
        attackTimer_ = engine::Random::Range(minTimeToAttack, maxTimeToAttack);
        return;
    }
    attackTimer_ -= step;
    // The countdown goes on during a custom action, so an overdue attack starts on the first call
    // after it.
    if (attackTimer_ > 0 || this->customAction) return;
    isAttacking = true;
    hitTimer_ = attackHitTime;
    engine::Animator* animator = this->animator.get();
    // The trigger is only for show: without an animator or this parameter the attack still runs
    // and hits.
    if (animator && animator->isInitialized() && animator->HasParameter("WeakAttack"))
        animator->SetTrigger(vAIDetail::kWeakAttackTrigger);
}

template <class Base>
void vControlAIMelee<Base>::ExitCombat() {
    isAttacking = false;
    Base::ExitCombat();
}

// Reach and angle are tested at the moment of the hit, because the target may have moved since the
// attack began.
template <class Base>
void vControlAIMelee<Base>::ApplyAttackHit() {
    engine::Transform* target = this->CurrentTarget();
    if (!target) return;
    const engine::Transform& self = this->transform();
    const engine::Vector3 toward = vAIDetail::Level(target->position() - self.position());
    if (toward.magnitude() > this->attackDistance + vAIDetail::kCombatMargin ||
        engine::Vector3::Angle(vAIDetail::Level(self.forward()), toward) > vAIDetail::kHitAngle)
        return;
    const vMeleeManager* manager = meleeManager.get();
    const vMeleeWeapon* weapon = manager ? manager->CurrentActiveAttackWeapon() : nullptr;
    // A copy, so filling in sender, receiver and position leaves the weapon's own record
    // unchanged.
    vDamage hit = weapon ? weapon->damage : damage;
    hit.sender = &this->transform();
    hit.receiver = target;
    hit.hitPosition = this->TargetPoint();
    ApplyDamage(target->gameObject(), hit);
}

template <class Base>
void vControlAIMelee<Base>::TakeDamage(vDamage received) {
    Base::TakeDamage(received);
    if (vIAIDamageListener* listener = damageAudioScript.get()) listener->OnReceiveDamage(received);
}
