#pragma once
// Stand-in for the third-person controller package: a shooter weapon: ammunition, rate of fire and a
// shot toward an aim point. Without a projectile template the shot is a ray from its muzzle that
// hands a damage record to what it meets; with one, each shot launches projectilesPerShot
// projectiles (vProjectileControl) from the muzzle, which fly and hit in the physics steps.
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class vProjectileControl;

class vShooterWeapon : public vBehaviour {
    ENGINE_COMPONENT(vShooterWeapon)
public:
    int ammo = 30;  // in the clip
    int clipSize = 30;
    int totalAmmo = 90;  // outside the clip
    bool isInfinityAmmo = false;
    float shootFrequency = 0.2f;  // seconds between shots
    float reloadTime = 1.0f;
    float range = 100.0f;  // m: how far a ray shot reaches
    int damage = 15;       // of a ray shot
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

    // Projectile shots.
    engine::Ref<engine::SceneObject> projectile;  // template carrying a vProjectileControl; none: ray shots
    int projectilesPerShot = 1;
    float damageMultiplier = 1;
    int minDamage = 5;  // of a projectile, split among the projectiles of a shot
    int maxDamage = 15;
    float minDamageDistance = 8;  // m
    float maxDamageDistance = 50;
    bool damageByDistance = true;
    float velocity = 150;  // m/s
    float velocityMultiplier = 1;
    std::vector<std::string> ignoreTags;  // what the projectiles fly through
    engine::Event<vProjectileControl&> onInstantiateProjectile;
    engine::Event<> onShot;       // the shot effect
    engine::Event<> onEmptyClip;  // the empty-clip effect

    bool HasAmmo() const { return isInfinityAmmo || ammo > 0; }
    int AmmoCount() const { return ammo; }
    // Fires toward the aim point when the rate and the ammunition allow; true when it fired. The
    // damage records name `shooter` (when given) from then on.
    bool Shoot(const engine::Vector3& aimPosition, engine::Transform* shooter = nullptr);
    // The same, passing through colliders whose objects carry one of the tags.
    bool Shoot(const engine::Vector3& aimPosition, std::span<const std::string> ignoreTags);
    // Straight along the muzzle, toward the point 100 m ahead of it.
    bool Shoot(engine::Transform* shooter);
    // Fills the clip from the ammunition outside it.
    void ReloadWeapon();
    // The holder's aim reaches the weapon (sights, lasers): each raises its event once per change.
    void EnableAim();
    void DisableAim();
    bool aimEnabled() const { return aimEnabled_; }

    const engine::Transform& Muzzle() const;
    // The point 100 m ahead of the muzzle.
    engine::Vector3 AimAhead() const;

protected:
    enum class Shot { Fired, Empty, Waiting };
    // The rate and ammunition rules of every shot. With ammunition, once the shoot frequency has
    // passed: one round used, `shooter` (when given) taken as the sender, the next shot and the next
    // empty-clip effect a shoot frequency away: Fired. Without: the empty-clip effect at most once a
    // shoot frequency: Empty. Otherwise Waiting.
    Shot TakeShot(engine::Transform* shooter);
    // The shot itself once TakeShot allowed it: the bullets, then the shot effect.
    virtual void HandleShot(const engine::Vector3& aimPosition, std::span<const std::string> ignoredTags);
    virtual void ShootBullet(const engine::Vector3& aimPosition, std::span<const std::string> ignoredTags);
    virtual void ShotEffect() { onShot.Invoke(); }
    virtual void EmptyClipEffect() { onEmptyClip.Invoke(); }
    // A projectile of the template, out of play, set up with this weapon's damage, layers, tags and
    // sender, starting at the muzzle; null without a template. The caller shows it, then raises
    // onInstantiateProjectile.
    vProjectileControl* TakeProjectile(std::span<const std::string> ignoredTags);
    engine::Transform& SenderTransform();

private:
    // TakeShot with `shooter`, then HandleShot when it fired; true when it did.
    bool ShootWith(const engine::Vector3& aimPosition, engine::Transform* shooter,
                   std::span<const std::string> ignoredTags);
    void RayShot(const engine::Vector3& aimPosition, std::span<const std::string> ignoredTags);

    float nextShotTime_ = 0;
    float nextEmptyClipTime_ = 0;
    bool aimEnabled_ = false;
};
