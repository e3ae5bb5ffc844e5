// The rope's melee and shooter variants: the weapon input is locked while aiming, and an interrupt
// on a wall puts the weapons away.
#include "abilities/core/FreeClimbAnimator.h"
#include "abilities/core/zkDrawHideShooterWeapons.h"
#include "abilities/core/zkMeleeCombatInput.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "kits/third_person/combat/vDrawHideMeleeWeapons.h"

bool zkGrapplingRopeMelee::IsFreeClimb() const {
    const engine::Animator* animator = LiveAnimator();
    // Without a live animator the hero counts as not climbing, so an interrupt leaves the weapons
    // alone.
    return animator && animator->GetBool(isFreeClimbHash);
}

engine::Routine zkGrapplingRopeMelee::StartAbility() {
    co_await zkGrapplingRope::StartAbility();
    drawHideWeapons = gameObject().GetComponent<vDrawHideMeleeWeapons>();
    // While the ability is not available the input stays unset, and SetAimingMode then skips the
    // weapon lock.
    if (IsAvailable()) meleeCombatInput = tpInput.As<zkMeleeCombatInput>();
}

void zkGrapplingRopeMelee::SetAimingMode(bool enable, bool isCancelled) {
    zkGrapplingRope::SetAimingMode(enable, isCancelled);
    // The lock follows enable alone, so leaving the aim unlocks the weapons whether it was
    // cancelled or not.
    if (zkMeleeCombatInput* input = meleeCombatInput.get()) input->lockMeleeInput = enable;
}

void zkGrapplingRopeMelee::Interrupt() {
    // Read before the base interrupt, which sets the state to None and ends the action; asked
    // afterwards, it could no longer tell whether there was anything to interrupt.
    const bool running = IsRunning();
    zkGrapplingRope::Interrupt();
    if (!running || !allowFromFreeClimb || !IsFreeClimb()) return;
    if (vDrawHideMeleeWeapons* drawHide = drawHideWeapons.get()) drawHide->ForceHideWeapons(true);
}

engine::Routine zkGrapplingRopeShooter::StartAbility() {
    co_await zkGrapplingRopeMelee::StartAbility();
    drawHideShooterWeapons = gameObject().GetComponent<zkDrawHideShooterWeapons>();
    if (IsAvailable()) shooterMeleeInput = tpInput.As<zkShooterMeleeInput>();
}

void zkGrapplingRopeShooter::SetAimingMode(bool enable, bool isCancelled) {
    zkGrapplingRopeMelee::SetAimingMode(enable, isCancelled);
    if (zkShooterMeleeInput* input = shooterMeleeInput.get()) input->SetLockShooterInput(enable);
}

void zkGrapplingRopeShooter::Interrupt() {
    // Taken again here for the same reason, as the melee interrupt runs the base one. The melee
    // weapons are put away inside that call and the shooter weapons after it, under the same
    // conditions.
    const bool running = IsRunning();
    zkGrapplingRopeMelee::Interrupt();
    if (!running || !allowFromFreeClimb || !IsFreeClimb()) return;
    if (zkDrawHideShooterWeapons* drawHide = drawHideShooterWeapons.get()) drawHide->ForceHideWeapons(true);
}
