#pragma once
// Stand-in for the third-person controller package: the shooter manager of a character: its
// weapons, the switches that allow melee with a gun holstered (_H) or equipped (_E), shooting and
// reloading.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

class vShooterWeapon;

class vShooterManager : public vBehaviour {
    ENGINE_COMPONENT(vShooterManager)
public:
    bool canUseMeleeWeakAttack_H = true;
    bool canUseMeleeStrongAttack_H = true;
    bool canUseMeleeBlock_H = true;
    bool canUseMeleeWeakAttack_E = false;
    bool canUseMeleeStrongAttack_E = false;
    bool canUseMeleeBlock_E = false;
    bool canUseMeleeAiming = false;
    bool useLeftIK = true;
    bool useRightIK = true;
    bool hipfireShot = false;  // shoots without aiming

    engine::Ref<vShooterWeapon> rWeapon;
    engine::Ref<vShooterWeapon> lWeapon;
    bool isReloading = false;
    bool isShooting = false;  // the last shot asked for fired

    // The right weapon, else the left one, else none.
    vShooterWeapon* CurrentWeapon() const;
    // A current weapon whose object is shown.
    bool WeaponInHand() const;
    void Shoot(const engine::Vector3& aimPosition);
    // Reloads the current weapon after its reload time.
    void ReloadWeapon();

    void Update() override;

private:
    float reloadTimer_ = 0;
};
