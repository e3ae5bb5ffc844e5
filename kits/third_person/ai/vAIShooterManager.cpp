/*
 * Keeps up to two guns for an AI and routes firing, reloading and animator ids to the one
 * CurrentWeapon picks. ReloadWeapon only starts a countdown; Update runs it down and then refills
 * the clip, and Shoot refuses while it runs.
 */
#include "kits/third_person/ai/vAIShooterManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "kits/third_person/combat/vShooterWeapon.h"

void vAIShooterManager::Init() {
    if (rWeapon && lWeapon) return;
    std::vector<vShooterWeapon*> weapons;
    gameObject().GetComponentsInChildren(weapons, true);
    for (vShooterWeapon* weapon : weapons) {
        // A slot that is already filled is left alone, so assigned guns win over found ones.
        engine::Ref<vShooterWeapon>& slot = weapon->isLeftWeapon ? lWeapon : rWeapon;
        if (!slot) slot = weapon;
    }
}

vShooterWeapon* vAIShooterManager::CurrentWeapon() const {
    if (vShooterWeapon* right = rWeapon.get()) return right;
    return lWeapon.get();
}

bool vAIShooterManager::Shoot(const engine::Vector3& aimPosition) {
    vShooterWeapon* weapon = CurrentWeapon();
    return weapon && !isReloading && weapon->Shoot(aimPosition, ignoreTags);
}

void vAIShooterManager::ReloadWeapon() {
    const vShooterWeapon* weapon = CurrentWeapon();
    // A second request during a reload returns here and can't restart the timer.
    if (!weapon || isReloading || weapon->ammo >= weapon->clipSize) return;
    isReloading = true;
    reloadTimer_ = weapon->reloadTime;
}

void vAIShooterManager::RefreshWeaponAiming() {
    if (vShooterWeapon* weapon = CurrentWeapon()) weapon->DisableAim();
}

void vAIShooterManager::Update() {
    if (!isReloading) return;
    reloadTimer_ -= engine::Time::deltaTime();
    if (reloadTimer_ > 0) return;
    isReloading = false;
    // The gun is looked up again at the end, so the refill goes to whichever is current then.
    if (vShooterWeapon* weapon = CurrentWeapon()) weapon->ReloadWeapon();
}

int vAIShooterManager::GetShotID() const {
    const vShooterWeapon* weapon = CurrentWeapon();
    // Without a gun the id is 0, as in the two getters below.
    return weapon ? weapon->shotID : 0;
}

int vAIShooterManager::GetUpperBodyID() const {
    const vShooterWeapon* weapon = CurrentWeapon();
    return weapon ? weapon->upperBodyID : 0;
}

int vAIShooterManager::GetMoveSetID() const {
    const vShooterWeapon* weapon = CurrentWeapon();
    return weapon ? weapon->moveSetID : 0;
}
