/*
 * Turns an accepted shot into a rocket waiting at the muzzle. ShootBullet sets the target, shows
 * the rocket, fills in its launch data and then leaves the delayed launch to the rocket's own
 * routine. The dummy on the rack runs separately: Shoot does not call HideDummyUntilReloaded, so
 * the caller has to.
 */
#include "vehicles/weapons/zkVWRocketWeapon.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "kits/third_person/combat/vObjectContainer.h"
#include "vehicles/weapons/zkVWRocketProjectile.h"

using engine::Vector3;

bool zkVWRocketWeapon::Shoot(float senderVelocity, engine::Transform* shooter, engine::Transform* target) {
    return Shoot(AimAhead(), senderVelocity, shooter, target);
}

bool zkVWRocketWeapon::Shoot(const Vector3& aimPosition, float senderVelocity, engine::Transform* shooter,
                             engine::Transform* target) {
    if (TakeShot(shooter ? shooter : &transform()) != Shot::Fired) return false;
    ShootBullet(aimPosition, senderVelocity, target);
    ShotEffect();
    return true;
}

void zkVWRocketWeapon::ShootBullet(const Vector3& aimPosition, float senderVelocity, engine::Transform* target) {
    vProjectileControl* shot = TakeProjectile({});
    if (!shot) return;
    auto* rocket = dynamic_cast<zkVWRocketProjectile*>(shot);
    // Before Show, so that the rocket finds its target when it is enabled; a null target also
    // clears the one from an earlier flight.
    if (rocket) rocket->targetTransform = target;
    const Vector3 origin = Muzzle().position();
    vObjectContainer::Show(*shot, origin, transform().rotation(), &transform());
    onInstantiateProjectile.Invoke(*shot);
    const float speed = velocity * velocityMultiplier + senderVelocity;
    // Must be complete before LaunchAfter, whose routine reads direction and speed from it.
    shot->instantiateData = {aimPosition, (aimPosition - origin).normalized(), speed};
    if (rocket) rocket->LaunchAfter(launchDelay, projectilesPerShot);
}

void zkVWRocketWeapon::HideDummyUntilReloaded() {
    engine::SceneObject* dummy = dummyRocket.get();
    if (!dummy) return;
    dummy->SetActive(false);
    StartRoutine(ReloadFakeRocket());
}

engine::Routine zkVWRocketWeapon::ReloadFakeRocket() {
    co_await engine::WaitSeconds(reloadFakeRocketDelay);
    // Asked after the wait, so ammunition gained or spent meanwhile counts; with none left the
    // rack stays empty.
    if (engine::SceneObject* dummy = dummyRocket.get(); dummy && HasAmmo()) dummy->SetActive(true);
}
