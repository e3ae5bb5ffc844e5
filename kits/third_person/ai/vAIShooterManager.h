#pragma once
// Stand-in for the third-person controller package: the AI's shooter manager: its right and left
// guns (found under the AI when it starts), the tags its shots pass through, firing, reloading and
// the animator ids of the gun in hand.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

class vShooterWeapon;

class vAIShooterManager : public vBehaviour {
    ENGINE_COMPONENT(vAIShooterManager)
public:
    engine::Ref<vShooterWeapon> rWeapon;
    engine::Ref<vShooterWeapon> lWeapon;
    std::vector<std::string> ignoreTags;  // shots go through objects with these tags
    bool isReloading = false;

    void Start() override { Init(); }
    // Unset weapons from the guns under the AI: the first left-hand gun on the left, the first
    // other one on the right.
    virtual void Init();
    void Update() override;

    // The right weapon, else the left one, else none.
    vShooterWeapon* CurrentWeapon() const;
    // Fires the current weapon toward the aim point when its rate, its ammunition and no reload
    // allow; true when it fired.
    bool Shoot(const engine::Vector3& aimPosition);
    // Refills the current weapon's clip after its reload time (nothing when full or already reloading).
    void ReloadWeapon();
    // The weapon's aim back off, so that the aim starts again from the beginning.
    void RefreshWeaponAiming();
    int GetShotID() const;
    int GetUpperBodyID() const;
    int GetMoveSetID() const;

private:
    float reloadTimer_ = 0;
};
