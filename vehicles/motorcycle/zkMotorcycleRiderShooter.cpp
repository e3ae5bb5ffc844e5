/*
 * Lets a riding hero use either its own guns or the bike's launchers. Taking the seat saves the
 * shooter manager's hand IK and hip-fire settings and replaces them; leaving restores them. In
 * between, Update polls the toggle button, which locks the hero's weapon input and enables the
 * launchers, and then the two fire buttons. Both sides hang on isVehicleWeaponMode, which changes
 * only through SetVehicleWeaponMode.
 */
#include "vehicles/motorcycle/zkMotorcycleRiderShooter.h"

#include "abilities/core/WeaponsInHand.h"
#include "abilities/core/zkDrawHideShooterWeapons.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "engine/core/SceneObject.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleInput.h"

using State = zkMotorcycleRider::MotorcycleRidingState;

engine::Routine zkMotorcycleRiderShooter::StartRider() {
    co_await zkMotorcycleRiderMelee::StartRider();
    if (!IsAvailable()) co_return;
    shooterMeleeInput = dynamic_cast<zkShooterMeleeInput*>(tpInput.get());
    shooterManager = gameObject().GetComponent<vShooterManager>();
    drawHideShooterWeapons = gameObject().GetComponent<zkDrawHideShooterWeapons>();
}

bool zkMotorcycleRiderShooter::HasLeftHandWeapon() const {
    if (shooterManager && WeaponInHand(shooterManager->lWeapon)) return true;
    return zkMotorcycleRiderMelee::HasLeftHandWeapon();
}

bool zkMotorcycleRiderShooter::HasRightHandWeapon() const {
    if (shooterManager && WeaponInHand(shooterManager->rWeapon)) return true;
    return zkMotorcycleRiderMelee::HasRightHandWeapon();
}

bool zkMotorcycleRiderShooter::LeftHandFree() const {
    return HasLeftHandWeapon() || (shooterManager && shooterManager->isReloading);
}

zkMotorcycle* zkMotorcycleRiderShooter::RiddenBike() const {
    // vcBikeInput still points at the last bike after the rider has left it, so the pointer alone
    // does not prove that the hero is riding.
    if (!vcBikeInput || RiderState() != State::Riding) return nullptr;
    return vcBikeInput->vc.get();
}

void zkMotorcycleRiderShooter::Update() {
    zkMotorcycleRiderBasic::Update();
    if (!IsAvailable() || !isOnAction || !vcBikeInput) return;
    // The toggle comes first, so a fire button already held acts on the new mode in the same
    // update.
    ToggleWeaponInput();
    GunLaunchInput();
    RocketLaunchInput();
}

void zkMotorcycleRiderShooter::EnterActionState() {
    const bool seated = isOnAction;
    zkMotorcycleRiderMelee::EnterActionState();
    vShooterManager* manager = shooterManager.get();
    // A second entry while seated must not save the riding values over the hero's own.
    if (!manager || seated) return;
    oldUseLeftIK = manager->useLeftIK;
    oldUseRightIK = manager->useRightIK;
    manager->useLeftIK = manager->useRightIK = false;
    if (!useHipFireOnRiding) return;
    oldHipFireShot = manager->hipfireShot;
    manager->hipfireShot = true;
}

void zkMotorcycleRiderShooter::ExitActionState(bool byRagdoll) {
    const bool seated = isOnAction;
    zkMotorcycleRiderMelee::ExitActionState(byRagdoll);
    // Without a seat taken, the saved fields hold defaults or values from an earlier ride, and
    // writing them back would overwrite the hero's current settings.
    if (!seated) return;
    // The bike switched its launchers off as it was left; the hero's own weapons are free again.
    if (isVehicleWeaponMode) SetVehicleWeaponMode(false);
    vShooterManager* manager = shooterManager.get();
    if (!manager) return;
    manager->useLeftIK = oldUseLeftIK;
    manager->useRightIK = oldUseRightIK;
    // Has to follow the end of the vehicle-weapon mode above, because SetVehicleWeaponMode(false)
    // turns hip fire on again.
    if (useHipFireOnRiding) manager->hipfireShot = oldHipFireShot;
}

void zkMotorcycleRiderShooter::SetVehicleWeaponMode(bool on) {
    isVehicleWeaponMode = on;
    if (zkShooterMeleeInput* input = shooterMeleeInput.get()) {
        input->SetLockShooterInput(on);
        input->lockMeleeInput = on;
    }
    if (on && drawHideShooterWeapons) drawHideShooterWeapons->ForceHideWeapons(false);
    // The manager's hip fire is the reverse of the mode: off while the launchers are in use, on
    // again when the hero's guns return. Without useHipFireOnRiding it was never saved, so it is
    // not touched.
    if (vShooterManager* manager = shooterManager.get(); manager && useHipFireOnRiding) manager->hipfireShot = !on;
}

void zkMotorcycleRiderShooter::ToggleWeaponInput() {
    if (!toggleWeaponInput.GetButtonDown()) return;
    zkMotorcycle* bike = RiddenBike();
    // A bike without weapons ignores the button; otherwise the hero's weapons would be locked with
    // nothing to fire instead.
    if (!bike || !bike->HasVehicleWeapon()) return;
    SetVehicleWeaponMode(!isVehicleWeaponMode);
    // The flag has already been flipped, so the launchers receive the new mode.
    bike->EnableLaunchers(&transform(), isVehicleWeaponMode);
}

void zkMotorcycleRiderShooter::GunLaunchInput() {
    // GetButton is true for as long as the button is held, so LaunchGun is called on update after
    // update.
    if (!isVehicleWeaponMode || !gunInput.GetButton()) return;
    if (zkMotorcycle* bike = RiddenBike(); bike && bike->gunLauncher) bike->LaunchGun();
}

void zkMotorcycleRiderShooter::RocketLaunchInput() {
    if (!isVehicleWeaponMode || !rocketInput.GetButton()) return;
    if (zkMotorcycle* bike = RiddenBike(); bike && bike->rocketLauncher) bike->LaunchRocket();
}
