/*
 * Wraps the base flight with the locking of combat input and the hiding of weapons, once for melee
 * heroes and once for shooters. StartAbility looks up the components after the base has started;
 * EnterActionState applies the locks once the base has accepted the flight, Update renews the
 * melee lock after the base's frame, and ExitActionState undoes the locks before the base ends the
 * flight. The looked-up references may be empty, so they are tested before use and a hero lacking
 * a component skips just that step.
 */
#include "abilities/flying/zkSoftFlyingVariants.h"

#include "abilities/core/WeaponsInHand.h"
#include "abilities/core/zkDrawHideShooterWeapons.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "engine/core/SceneObject.h"
#include "kits/third_person/combat/vControlAimCanvas.h"
#include "kits/third_person/combat/vDrawHideMeleeWeapons.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vMeleeWeapon.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "kits/third_person/combat/vThrowManager.h"

namespace {

// The right weapon, else the left one, is there and shown.
template <class Weapon>
bool Shown(const engine::Ref<Weapon>& right, const engine::Ref<Weapon>& left) {
    // The left weapon is looked at only when there is no right one: with a hidden right weapon and
    // a shown left one the answer is false.
    const Weapon* weapon = right ? right.get() : left.get();
    return weapon && weapon->gameObject().activeInHierarchy();
}

template <class Component>
void SetObjectActive(const engine::Ref<Component>& component, bool active) {
    if (Component* found = component.get()) found->gameObject().SetActive(active);
}

}  // namespace

engine::Routine zkSoftFlyingMelee::StartAbility() {
    co_await zkSoftFlying::StartAbility();
    // On another kind of input the cast gives null, and LockMeleeInput then does nothing.
    meleeCombatInput = dynamic_cast<zkMeleeCombatInput*>(tpInput.get());
    meleeManager = gameObject().GetComponent<vMeleeManager>();
    drawHideWeapons = gameObject().GetComponent<vDrawHideMeleeWeapons>();
}

void zkSoftFlyingMelee::Update() {
    if (!IsAvailable()) return;
    zkSoftFlying::Update();
    // Tested after the base's frame: a flight that has ended by then left the state at None, so
    // the input that ExitActionState freed is not locked again.
    if (FlyingState() != FlyingAnimatorState::None) LockMeleeInput(true);
}

void zkSoftFlyingMelee::EnterActionState(bool fromGround) {
    zkSoftFlying::EnterActionState(fromGround);
    // The base returns without setting isOnAction when the flight may not start; locking then
    // would leave the input locked with no flight to free it.
    if (!isOnAction) return;
    if (vDrawHideMeleeWeapons* drawHide = drawHideWeapons.get(); drawHide && lockMeleeWeapon && HasWeapon())
        LockDrawHide(drawHide, true, true);  // put away at once, locked until the flight ends
    LockMeleeInput(true);
}

void zkSoftFlyingMelee::ExitActionState() {
    // isOnAction has to be read before the base call, which clears it. The method is virtual, so a
    // flight ended through the hero's hold, whose callback calls ExitActionState, gives the input
    // back as well.
    if (isOnAction) {
        if (vDrawHideMeleeWeapons* drawHide = drawHideWeapons.get()) drawHide->SetLockDrawHideInput(false);
        LockMeleeInput(false);
    }
    zkSoftFlying::ExitActionState();
}

bool zkSoftFlyingMelee::HasWeapon() {
    const vMeleeManager* manager = meleeManager.get();
    return manager && Shown(manager->rightWeapon, manager->leftWeapon);
}

void zkSoftFlyingMelee::LockMeleeInput(bool locked) const {
    if (zkMeleeCombatInput* input = meleeCombatInput.get()) input->lockMeleeInput = locked;
}

engine::Routine zkSoftFlyingShooter::StartAbility() {
    co_await zkSoftFlying::StartAbility();
    shooterMeleeInput = dynamic_cast<zkShooterMeleeInput*>(tpInput.get());
    shooterManager = gameObject().GetComponent<vShooterManager>();
    drawHideShooterWeapons = gameObject().GetComponent<zkDrawHideShooterWeapons>();
    throwManager = gameObject().GetComponentInChildren<vThrowManager>(true);
    controlAimCanvas = gameObject().GetComponentInChildren<vControlAimCanvas>(true);
}

void zkSoftFlyingShooter::Update() {
    if (!IsAvailable()) return;
    zkSoftFlying::Update();
    if (zkShooterMeleeInput* input = shooterMeleeInput.get(); input && FlyingState() != FlyingAnimatorState::None)
        input->lockMeleeInput = true;
}

void zkSoftFlyingShooter::EnterActionState(bool fromGround) {
    zkSoftFlying::EnterActionState(fromGround);
    if (!isOnAction) return;
    if (zkDrawHideShooterWeapons* drawHide = drawHideShooterWeapons.get(); drawHide && lockShooterWeapon && HasWeapon())
        LockDrawHide(drawHide, true, true);  // put away at once, locked until the flight ends
    SetAimingObjectsActive(false);
    if (zkShooterMeleeInput* input = shooterMeleeInput.get()) input->SetLockShooterInput(true);
}

void zkSoftFlyingShooter::ExitActionState() {
    if (isOnAction) {
        if (zkDrawHideShooterWeapons* drawHide = drawHideShooterWeapons.get()) drawHide->SetLockDrawHideInput(false);
        SetAimingObjectsActive(true);
        // Both locks go: the shooter lock set on entry and the melee lock that Update kept
        // setting.
        if (zkShooterMeleeInput* input = shooterMeleeInput.get()) {
            input->SetLockShooterInput(false);
            input->lockMeleeInput = false;
        }
    }
    zkSoftFlying::ExitActionState();
}

bool zkSoftFlyingShooter::HasWeapon() {
    const vShooterManager* manager = shooterManager.get();
    return manager && Shown(manager->rWeapon, manager->lWeapon);
}

void zkSoftFlyingShooter::SetAimingObjectsActive(bool active) const {
    SetObjectActive(throwManager, active);
    SetObjectActive(controlAimCanvas, active);
}
