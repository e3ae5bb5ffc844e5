// The hook's melee and shooter variants: the weapons are locked from the throw to the end of the hook.
#include "abilities/core/WeaponsInHand.h"
#include "abilities/core/zkDrawHideShooterWeapons.h"
#include "abilities/core/zkMeleeCombatInput.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "engine/core/SceneObject.h"
#include "kits/third_person/combat/vDrawHideMeleeWeapons.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vThrowManager.h"

using State = zkGrapplingHook::GrapplingHookStateType;

engine::Routine zkGrapplingHookMelee::StartAbility() {
    // The lookups wait for the base routine to finish; until then the references below are not
    // filled in, and LockWeapons skips a missing melee input.
    co_await zkGrapplingHook::StartAbility();
    meleeCombatInput = tpInput.As<zkMeleeCombatInput>();
    meleeManager = gameObject().GetComponent<vMeleeManager>();
    drawHideWeapons = gameObject().GetComponent<vDrawHideMeleeWeapons>();
}

bool zkGrapplingHookMelee::HasWeapon() {
    return MeleeWeaponInHand(meleeManager.get());
}

void zkGrapplingHookMelee::UpdateThrowInput() {
    zkGrapplingHook::UpdateThrowInput();
    // Checked after the base call, so a throw that begins inside it is locked in the same call.
    // While the state stays Throw the lock is simply applied again.
    if (lockWeapons && grapplingHookStateType == State::Throw) LockWeapons(true);
}

void zkGrapplingHookMelee::FinishGrapplingMove(bool byForce) {
    // Read before the base call, because the unlock depends on whether a pull was under way when
    // the finish was asked for, not on what the base leaves behind.
    const bool pulling = isOnMoveAction;
    zkGrapplingHook::FinishGrapplingMove(byForce);
    if (pulling) LockWeapons(false);
}

void zkGrapplingHookMelee::Interrupt() {
    // Taken beforehand for the same reason: an interrupt of an idle hook must leave the weapon
    // locks as they are.
    const bool running = IsRunning();
    zkGrapplingHook::Interrupt();
    if (running) LockWeapons(false);
}

void zkGrapplingHookMelee::LockWeapons(bool locked) {
    // Hiding is requested only when hideWeapons is set and a weapon is in hand; the lock itself is
    // passed on either way.
    LockDrawHide(drawHideWeapons.get(), locked, hideWeapons && HasWeapon());
    if (zkMeleeCombatInput* input = meleeCombatInput.get()) input->lockMeleeInput = locked;
}

engine::Routine zkGrapplingHookShooter::StartAbility() {
    co_await zkGrapplingHookMelee::StartAbility();
    shooterMeleeInput = tpInput.As<zkShooterMeleeInput>();
    shooterManager = gameObject().GetComponent<vShooterManager>();
    drawHideShooterWeapons = gameObject().GetComponent<zkDrawHideShooterWeapons>();
    throwManager = gameObject().GetComponentInChildren<vThrowManager>();
}

bool zkGrapplingHookShooter::HasWeapon() {
    return ShooterWeaponInHand(shooterManager.get());
}

void zkGrapplingHookShooter::LockWeapons(bool locked) {
    // The melee side goes first, so one call covers both kinds of weapon.
    zkGrapplingHookMelee::LockWeapons(locked);
    LockDrawHide(drawHideShooterWeapons.get(), locked, hideWeapons && HasWeapon());
    // The throw manager has its whole object switched off while locked, where the inputs only get
    // a flag.
    if (vThrowManager* thrower = throwManager.get()) thrower->gameObject().SetActive(!locked);
    if (zkShooterMeleeInput* input = shooterMeleeInput.get()) input->SetLockShooterInput(locked);
}
