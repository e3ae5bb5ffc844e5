/*
 * Runs a shot from the trigger to the hit. The Shoot overloads differ in aim point, sender and
 * ignored tags and end in ShootWith, where TakeShot applies the fire rate and spends ammunition
 * before HandleShot delivers the shot. ShootBullet then either launches projectiles or falls back
 * to RayShot, which applies damage at once. The sender that TakeShot stores is read when the
 * damage records are filled, so TakeShot has to come first.
 */
#include "kits/third_person/combat/vShooterWeapon.h"

#include <algorithm>
#include <array>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kits/third_person/combat/vObjectContainer.h"
#include "kits/third_person/combat/vProjectileControl.h"
#include "kits/third_person/health/vDamage.h"

using engine::Vector3;

bool vShooterWeapon::Shoot(const Vector3& aimPosition, engine::Transform* shooter) {
    return ShootWith(aimPosition, shooter, {});
}

bool vShooterWeapon::Shoot(const Vector3& aimPosition, std::span<const std::string> ignoredTags) {
    return ShootWith(aimPosition, nullptr, ignoredTags);
}

bool vShooterWeapon::ShootWith(const Vector3& aimPosition, engine::Transform* shooter,
                               std::span<const std::string> ignoredTags) {
    if (TakeShot(shooter) != Shot::Fired) return false;
    HandleShot(aimPosition, ignoredTags);
    return true;
}

// A null shooter becomes the weapon's own transform, which replaces any earlier sender; the tag
// overload passes null instead and leaves the sender alone.
bool vShooterWeapon::Shoot(engine::Transform* shooter) { return Shoot(AimAhead(), shooter ? shooter : &transform()); }

const engine::Transform& vShooterWeapon::Muzzle() const { return muzzle ? *muzzle : transform(); }

Vector3 vShooterWeapon::AimAhead() const {
    const engine::Transform& from = Muzzle();
    return from.position() + from.forward() * 100.0f;
}

engine::Transform& vShooterWeapon::SenderTransform() { return sender ? *sender : transform(); }

// A shot moves both timers, so after the last round at 10.0 s with a frequency of 0.2 the
// empty-clip effect waits until 10.2. An empty pull moves only its own timer, so a reload right
// after it doesn't delay the next shot.
vShooterWeapon::Shot vShooterWeapon::TakeShot(engine::Transform* shooter) {
    const float now = engine::Time::time();
    if (!HasAmmo()) {
        if (now < nextEmptyClipTime_) return Shot::Waiting;
        EmptyClipEffect();
        nextEmptyClipTime_ = now + shootFrequency;
        return Shot::Empty;
    }
    if (now < nextShotTime_) return Shot::Waiting;
    if (!isInfinityAmmo) --ammo;
    if (shooter) sender = shooter;
    nextShotTime_ = nextEmptyClipTime_ = now + shootFrequency;
    return Shot::Fired;
}

void vShooterWeapon::HandleShot(const Vector3& aimPosition, std::span<const std::string> ignoredTags) {
    ShootBullet(aimPosition, ignoredTags);
    ShotEffect();
}

void vShooterWeapon::ShootBullet(const Vector3& aimPosition, std::span<const std::string> ignoredTags) {
    if (!projectile) {
        RayShot(aimPosition, ignoredTags);
        return;
    }
    const Vector3 origin = Muzzle().position();
    const Vector3 direction = (aimPosition - origin).normalized();
    // A zero direction gives LookRotation nothing to face, so the bullet keeps the muzzle's
    // rotation.
    const engine::Quaternion facing =
        direction == Vector3::zero ? Muzzle().rotation() : engine::Quaternion::LookRotation(direction);
    const float speed = velocity * velocityMultiplier;
    for (int i = 0; i < projectilesPerShot; ++i) {
        vProjectileControl* bullet = TakeProjectile(ignoredTags);
        if (!bullet) return;
        vObjectContainer::Show(*bullet, origin, facing);
        // Listeners run before the next two lines, so anything they write to instantiateData is
        // overwritten.
        onInstantiateProjectile.Invoke(*bullet);
        bullet->instantiateData = {aimPosition, direction, speed};
        bullet->Launch(direction * speed);
    }
}

vProjectileControl* vShooterWeapon::TakeProjectile(std::span<const std::string> ignoredTags) {
    engine::SceneObject* projectileTemplate = projectile.get();
    if (!projectileTemplate || projectilesPerShot <= 0) return nullptr;
    vProjectileControl* shot = vObjectContainer::TakeProjectile(*projectileTemplate);
    if (!shot) return nullptr;
    engine::Transform& shooter = SenderTransform();
    shot->shooterTransform = &shooter;
    // Replaces any tags the projectile already carried, then this call's tags are added.
    shot->ignoreTags.assign(ignoreTags.begin(), ignoreTags.end());
    shot->ignoreTags.insert(shot->ignoreTags.end(), ignoredTags.begin(), ignoredTags.end());
    shot->hitLayer = hitLayer;
    shot->damage.sender = &shooter;
    shot->startPosition = Muzzle().position();
    shot->damageByDistance = damageByDistance;
    // The weapon's damage shared among the projectiles of a shot, in whole points.
    shot->maxDamage = static_cast<int>(damageMultiplier * static_cast<float>(maxDamage / projectilesPerShot));
    // The integer division comes before the multiplier: with 4 projectiles and a multiplier of
    // 1.5, a maxDamage of 15 gives 3, then 4.5, cut to 4; a minDamage of 5 gives 1, then 1.5, cut
    // to 1.
    shot->minDamage = static_cast<int>(damageMultiplier * static_cast<float>(minDamage / projectilesPerShot));
    shot->minDamageDistance = minDamageDistance;
    shot->maxDamageDistance = maxDamageDistance;
    return shot;
}

void vShooterWeapon::RayShot(const Vector3& aimPosition, std::span<const std::string> ignoredTags) {
    const Vector3 origin = Muzzle().position();
    std::array<engine::RaycastHit, 8> hits;
    const int count = engine::Physics::RaycastNonAlloc(origin, aimPosition - origin, hits, range, hitLayer,
                                                       engine::QueryTriggerInteraction::Ignore);
    auto ignored = [&](const engine::RaycastHit& candidate) {
        const engine::Transform* struck = candidate.transform.get();
        return struck &&
               std::find(ignoredTags.begin(), ignoredTags.end(), struck->gameObject().tag()) != ignoredTags.end();
    };
    // Only the first count entries belong to this cast, so the search stops there; a ray that met
    // nothing, or only ignored tags, ends without damage.
    const auto first = std::find_if_not(hits.begin(), hits.begin() + count, ignored);
    if (first == hits.begin() + count) return;
    const engine::RaycastHit& hit = *first;
    vDamage record(damage);
    record.sender = &SenderTransform();
    record.hitPosition = hit.point;
    if (engine::Transform* struck = hit.transform.get()) {
        record.receiver = struck;
        ApplyDamage(struck->gameObject(), record);
    }
}

void vShooterWeapon::EnableAim() {
    if (aimEnabled_) return;
    // Set before the event, so a listener reading aimEnabled() sees the new state.
    aimEnabled_ = true;
    onEnableAim.Invoke();
}

void vShooterWeapon::DisableAim() {
    if (!aimEnabled_) return;
    aimEnabled_ = false;
    onDisableAim.Invoke();
}

void vShooterWeapon::ReloadWeapon() {
    const int wanted = clipSize - ammo;
    if (wanted <= 0) return;
    // With 12 of 30 in the clip and 10 outside, wanted is 18 and taken 10, leaving 22 and 0.
    // Infinite ammunition fills the clip and leaves totalAmmo as it is.
    const int taken = isInfinityAmmo ? wanted : engine::Mathf::Min(wanted, totalAmmo);
    ammo += taken;
    if (!isInfinityAmmo) totalAmmo -= taken;
}
