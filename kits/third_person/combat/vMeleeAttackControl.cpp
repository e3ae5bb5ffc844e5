/*
 * Asks the melee manager for one hit per entry into an attack state, once normalizedTime reaches
 * startDamage.
 */
#include "kits/third_person/combat/vMeleeAttackControl.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/SceneObject.h"
#include "kits/third_person/combat/vMeleeManager.h"

void vMeleeAttackControl::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) { hitDone_ = false; }

void vMeleeAttackControl::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& info, int) {
    if (hitDone_ || info.normalizedTime < startDamage) return;
    // Set before the lookup, so a character without a manager is not searched again on every
    // update.
    hitDone_ = true;
    if (vMeleeManager* manager = animator.gameObject().GetComponent<vMeleeManager>())
        manager->ApplyHit(damageMultiplier);
}
