#pragma once
// A rocket rack's weapon: each shot puts one rocket at its muzzle, as a child of the weapon, and
// launches it after launchDelay seconds at the weapon's speed plus the vehicle's. The rocket's
// damage is the weapon's, shared among projectilesPerShot; a visible dummy rocket on the rack may
// stand in for the next one.
#include "engine/core/Routine.h"
#include "kits/third_person/combat/vShooterWeapon.h"

class zkVWRocketWeapon : public vShooterWeapon {
    ENGINE_COMPONENT(zkVWRocketWeapon)
public:
    engine::Ref<engine::SceneObject> dummyRocket;  // on the rack; hidden while it reloads
    bool debugMode = false;
    float launchDelay = 0.25f;           // s; set by the launcher
    float reloadFakeRocketDelay = 1.0f;  // s; set by the launcher

    using vShooterWeapon::Shoot;
    // Toward the point 100 m ahead of the muzzle.
    bool Shoot(float senderVelocity, engine::Transform* shooter, engine::Transform* target);
    // Toward the aim position, the rocket homing on `target` when it can. `senderVelocity` (m/s) is
    // added to the launch speed; the shooter (or the weapon) is named in the damage.
    bool Shoot(const engine::Vector3& aimPosition, float senderVelocity, engine::Transform* shooter,
               engine::Transform* target);
    // Hides the dummy rocket, and after reloadFakeRocketDelay shows it again while there is ammunition.
    void HideDummyUntilReloaded();

protected:
    virtual void ShootBullet(const engine::Vector3& aimPosition, float senderVelocity, engine::Transform* target);

private:
    engine::Routine ReloadFakeRocket();
};
