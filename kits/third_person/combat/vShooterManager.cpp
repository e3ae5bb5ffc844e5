/*
 * Fires and reloads the character's current weapon, and refuses shots while a reload runs.
 * ReloadWeapon only starts a countdown; Update runs it down and then has the weapon refill itself.
 */
#include "kits/third_person/combat/vShooterManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "kits/third_person/combat/vShooterWeapon.h"

vShooterWeapon* vShooterManager::CurrentWeapon() const {
    if (vShooterWeapon* right = rWeapon.get()) return right;
    return lWeapon.get();
}

bool vShooterManager::WeaponInHand() const {
    const vShooterWeapon* weapon = CurrentWeapon();
    return weapon && weapon->gameObject().activeInHierarchy();
}

void vShooterManager::Shoot(const engine::Vector3& aimPosition) {
    vShooterWeapon* weapon = CurrentWeapon();
    isShooting = weapon && !isReloading && weapon->Shoot(aimPosition);
}

void vShooterManager::ReloadWeapon() {
    const vShooterWeapon* weapon = CurrentWeapon();
    // Ignoring a request during a reload keeps repeated presses from restarting the timer.
    if (!weapon || isReloading || weapon->ammo >= weapon->clipSize) return;
    isReloading = true;
    reloadTimer_ = weapon->reloadTime;
}

void vShooterManager::Update() {
    if (!isReloading) return;
    reloadTimer_ -= engine::Time::deltaTime();
    if (reloadTimer_ > 0) return;
    isReloading = false;
    // The weapon is looked up again because it may have been swapped or removed during the
    // countdown.
    if (vShooterWeapon* weapon = CurrentWeapon()) weapon->ReloadWeapon();
}
