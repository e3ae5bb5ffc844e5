#pragma once
// The gun launchers: zkVWGunLauncher fires guns of the kit's shooter weapon kind straight along their
// muzzles (the turret parts turn them toward the target), zkVWGroupingGunLauncher fires grouping
// guns, whose shots scatter around the point they would hit. Neither raises OnLaunch.
#include "vehicles/weapons/zkVWLauncher.h"

class zkVWGunLauncher : public zkVWLauncher {
    ENGINE_COMPONENT(zkVWGunLauncher)
public:
    using zkVWLauncher::Shoot;
    void Shoot(engine::Transform* target) override;

protected:
    void CollectWeapons(engine::Transform& holder, std::vector<engine::Ref<vShooterWeapon>>& weapons) override;
    // One chosen weapon's shot.
    virtual void Fire(vShooterWeapon& weapon);
};

class zkVWGroupingGunLauncher : public zkVWGunLauncher {
    ENGINE_COMPONENT(zkVWGroupingGunLauncher)

protected:
    void CollectWeapons(engine::Transform& holder, std::vector<engine::Ref<vShooterWeapon>>& weapons) override;
    void Fire(vShooterWeapon& weapon) override;
};
