/*
 * Wraps the base rider's steps with the locking of melee input and of the draw-and-hide control.
 * Boarding hides and locks after the base step has succeeded, and both the normal end and an
 * interruption unlock before the base step runs. Weapon components are optional, and each use
 * tests for them.
 */
#include "vehicles/riding/zkVehicleRiderMelee.h"

#include "abilities/core/zkMeleeCombatInput.h"
#include "abilities/core/zkThirdPersonInput.h"
#include "engine/core/SceneObject.h"
#include "kits/third_person/combat/vDrawHideMeleeWeapons.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vMeleeWeapon.h"

engine::Routine zkVehicleRiderMelee::StartupRoutine() {
    // The base routine must finish first, since the input it finds is cast here.
    co_await zkVehicleRider::StartupRoutine();
    if (!IsAvailable()) co_return;
    meleeCombatInput = tpInput.As<zkMeleeCombatInput>();
    meleeManager = GetComponent<vMeleeManager>();
    drawHideWeapons = GetComponent<vDrawHideMeleeWeapons>();
}

bool zkVehicleRiderMelee::HasWeapon() const {
    if (!meleeManager) return false;
    // The left weapon is considered only when there is no right one; an inactive right weapon
    // counts as none in hand.
    const vMeleeWeapon* weapon =
        meleeManager->rightWeapon ? meleeManager->rightWeapon.get() : meleeManager->leftWeapon.get();
    return weapon && weapon->gameObject().activeInHierarchy();
}

void zkVehicleRiderMelee::SetLockMeleeInput(bool value) {
    if (meleeCombatInput) meleeCombatInput->lockMeleeInput = value;
}

void zkVehicleRiderMelee::EnterEntry() {
    zkVehicleRider::EnterEntry();
    if (!isOnAction) return;  // the vehicle refused
    if (drawHideWeapons) {
        if (hideWeaponsWhenEnter && HasWeapon()) drawHideWeapons->ForceHideWeapons(false);
        drawHideWeapons->SetLockDrawHideInput(true);
    }
    SetLockMeleeInput(true);
}

void zkVehicleRiderMelee::ExitEntry(bool useAnimation) {
    if (isOnAction) SetLockMeleeInput(true);
    zkVehicleRider::ExitEntry(useAnimation);
}

void zkVehicleRiderMelee::UnlockMeleeWeapons() {
    if (drawHideWeapons) drawHideWeapons->SetLockDrawHideInput(false);
    SetLockMeleeInput(false);
}

void zkVehicleRiderMelee::ExitActionState(bool) {
    UnlockMeleeWeapons();
    zkVehicleRider::ExitActionState(false);
}

void zkVehicleRiderMelee::Interrupt() {
    // Tested before unlocking, so that a call outside a vehicle leaves the weapon locks alone.
    if (!InVehicle()) return;
    UnlockMeleeWeapons();
    zkVehicleRider::Interrupt();
}
