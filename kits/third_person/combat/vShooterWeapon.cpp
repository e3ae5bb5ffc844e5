#include "kits/third_person/combat/vShooterWeapon.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kits/third_person/health/vDamage.h"

bool vShooterWeapon::Shoot(const engine::Vector3& aimPosition) {
    if (engine::Time::time() < nextShotTime_ || !HasAmmo()) return false;
    nextShotTime_ = engine::Time::time() + shootFrequency;
    if (!isInfinityAmmo) --ammo;
    const engine::Transform& from = muzzle ? *muzzle : transform();
    const engine::Vector3 origin = from.position();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, aimPosition - origin, hit, range, hitLayer,
                                  engine::QueryTriggerInteraction::Ignore))
        return true;
    vDamage record(damage);
    record.sender = sender ? sender : engine::Ref<engine::Transform>(&transform());
    record.hitPosition = hit.point;
    if (engine::Transform* struck = hit.transform.get()) {
        record.receiver = struck;
        ApplyDamage(struck->gameObject(), record);
    }
    return true;
}

void vShooterWeapon::ReloadWeapon() {
    const int wanted = clipSize - ammo;
    if (wanted <= 0) return;
    const int taken = isInfinityAmmo ? wanted : engine::Mathf::Min(wanted, totalAmmo);
    ammo += taken;
    if (!isInfinityAmmo) totalAmmo -= taken;
}
