/*
 * Decides each frame which melee, aim and shooting inputs are read, leaving early as soon as a
 * condition rules out the later steps. The order matters: holstered melee comes before the weapon
 * check so that it also works with no gun at all.
 */
#include "abilities/core/zkShooterMeleeInput.h"

#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"

void zkShooterMeleeInput::InputHandle() {
    zkThirdPersonController* controller = cc.get();
    if (!controller || controller->isDead) {
        AimInput();
        return;
    }
    BasicInputs();
    vShooterManager* manager = shooterManager.get();
    const vShooterWeapon* weapon = manager ? manager->CurrentWeapon() : nullptr;
    const bool inHand = CurrentWeaponInHand();
    const bool meleeAllowed = MeleeAttackConditions() && !lockMeleeInput;
    // Testing !weapon first keeps a null manager from being read, since a weapon can only have
    // come from a manager.
    if (meleeAllowed && !IsAiming() && !(manager && manager->isReloading) && !inHand)
        MeleeInputs(!weapon || manager->canUseMeleeWeakAttack_H, !weapon || manager->canUseMeleeStrongAttack_H,
                    !weapon || manager->canUseMeleeBlock_H);
    // Past this return both weapon and manager are set, which the code below relies on.
    if (lockShooterInput || !weapon) {
        StopAiming();
        return;
    }
    if (inHand) {
        if (meleeAllowed && (!IsAiming() || manager->canUseMeleeAiming))
            MeleeInputs(manager->canUseMeleeWeakAttack_E, manager->canUseMeleeStrongAttack_E,
                        manager->canUseMeleeBlock_E);
        else
            SetBlocking(false);
    }
    // Checked after the melee step, so a gun in hand that is still being equipped allows melee but
    // no aiming or shooting.
    if (!inHand || isEquipping) {
        if (IsAiming()) DropAim();
        return;
    }
    AimInput();
    ShotInput();
    ReloadInput();
    SwitchCameraSideInput();
    ScopeViewInput();
}

void zkShooterMeleeInput::DropAim() {
    StopAiming();
    // Dereferenced without a check because InputHandle has already returned when there is no
    // controller.
    zkThirdPersonController& controller = *cc;
    // Strafing stays on where it does not depend on aiming: under lockStrafe or with the
    // OnlyStrafe locomotion type.
    if (!controller.lockStrafe && controller.isStrafing && controller.locomotionType != vLocomotionType::OnlyStrafe)
        controller.isStrafing = false;
    const vShooterManager* manager = shooterManager.get();
    if (vShooterWeapon* weapon = manager ? manager->CurrentWeapon() : nullptr; weapon && weapon->chargeWeapon)
        weapon->powerCharge = 0;
}
