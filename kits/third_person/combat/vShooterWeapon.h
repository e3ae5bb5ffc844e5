#pragma once
// Stand-in for the third-person controller package: a shooter weapon: ammunition, rate of fire and a
// shot that hands a damage record to what the ray from its muzzle meets.
#include <span>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Transform;
}

class vShooterWeapon : public vBehaviour {
    ENGINE_COMPONENT(vShooterWeapon)
public:
    int ammo = 30;  // in the clip
    int clipSize = 30;
    int totalAmmo = 90;  // outside the clip
    bool isInfinityAmmo = false;
    float shootFrequency = 0.2f;  // seconds between shots
    float reloadTime = 1.0f;
    float range = 100.0f;
    int damage = 15;
    int hitLayer = 1;
    bool isLeftWeapon = false;
    bool chargeWeapon = false;
    float powerCharge = 0;  // charge kept by a charge weapon
    // The camera states while aiming with this weapon, when it wants its own.
    std::string customAimCameraState;
    std::string customCrouchAimCameraState;
    engine::Ref<engine::Transform> muzzle;
    engine::Ref<engine::Transform> sender;  // who the damage records name; the weapon itself when unset
    int shotID = 0;  // the animator's shot, upper-body and move-set ids while this weapon is held
    int upperBodyID = 0;
    int moveSetID = 0;
    engine::Event<> onEnableAim;
    engine::Event<> onDisableAim;

    bool HasAmmo() const { return isInfinityAmmo || ammo > 0; }
    int AmmoCount() const { return ammo; }
    // Fires toward the aim point when the rate and the ammunition allow; true when it fired.
    bool Shoot(const engine::Vector3& aimPosition);
    // The same, passing through colliders whose objects carry one of the tags.
    bool Shoot(const engine::Vector3& aimPosition, std::span<const std::string> ignoreTags);
    // Fills the clip from the ammunition outside it.
    void ReloadWeapon();
    // The holder's aim reaches the weapon (sights, lasers): each raises its event once per change.
    void EnableAim();
    void DisableAim();
    bool aimEnabled() const { return aimEnabled_; }

private:
    float nextShotTime_ = 0;
    bool aimEnabled_ = false;
};
