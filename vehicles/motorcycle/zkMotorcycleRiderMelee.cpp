/*
 * Adds melee weapons to the basic rider by answering its questions about the hands and feet from
 * the hero's melee manager and animator. Taking the seat saves the manager's recoil mask and sets
 * it to 0, and leaving puts the saved mask back. StartRider has to find the manager first: while
 * it is null, the hands count as empty and the mask is left alone.
 */
#include "vehicles/motorcycle/zkMotorcycleRiderMelee.h"

#include "abilities/core/WeaponsInHand.h"
#include "abilities/core/zkMeleeCombatInput.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "kits/third_person/combat/vDrawHideMeleeWeapons.h"
#include "kits/third_person/combat/vMeleeCombatAnimator.h"
#include "kits/third_person/combat/vMeleeManager.h"

engine::Routine zkMotorcycleRiderMelee::StartRider() {
    co_await zkMotorcycleRiderBasic::StartRider();
    if (!IsAvailable()) co_return;
    // The cast gives null when the hero's input is of another kind.
    meleeCombatInput = dynamic_cast<zkMeleeCombatInput*>(tpInput.get());
    meleeManager = gameObject().GetComponent<vMeleeManager>();
    drawHideMeleeWeapons = gameObject().GetComponent<vDrawHideMeleeWeapons>();
}

bool zkMotorcycleRiderMelee::HasLeftHandWeapon() const {
    return meleeManager && WeaponInHand(meleeManager->leftWeapon);
}

bool zkMotorcycleRiderMelee::HasRightHandWeapon() const {
    return meleeManager && WeaponInHand(meleeManager->rightWeapon);
}

bool zkMotorcycleRiderMelee::InAttack() const {
    const engine::Animator* animator = HeroAnimator();
    return animator && animator->GetCurrentAnimatorStateInfo(0).IsTag(vMeleeCombatAnimator::kAttackTag);
}

void zkMotorcycleRiderMelee::EnterActionState() {
    // Read before the base call, which seats the rider. Entering again while seated would
    // otherwise save the 0 written below as the old mask, and leaving would then restore 0.
    const bool seated = isOnAction;
    zkMotorcycleRiderBasic::EnterActionState();
    if (vMeleeManager* manager = meleeManager.get(); manager && !seated) {
        oldHitRecoilLayer = manager->hitProperties.hitRecoilLayer;
        manager->hitProperties.hitRecoilLayer = 0;
    }
}

void zkMotorcycleRiderMelee::ExitActionState(bool byRagdoll) {
    // Only a rider that was seated saved the mask: leaving twice must not clear it.
    const bool seated = isOnAction;
    zkMotorcycleRiderBasic::ExitActionState(byRagdoll);
    if (vMeleeManager* manager = meleeManager.get(); manager && seated)
        manager->hitProperties.hitRecoilLayer = oldHitRecoilLayer;
}
