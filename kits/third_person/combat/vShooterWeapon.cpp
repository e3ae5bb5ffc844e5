#include "kits/third_person/combat/vShooterWeapon.h"

#include <algorithm>
#include <array>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "kits/third_person/health/vDamage.h"

bool vShooterWeapon::Shoot(const engine::Vector3& aimPosition) { return Shoot(aimPosition, {}); }

bool vShooterWeapon::Shoot(const engine::Vector3& aimPosition, std::span<const std::string> ignoreTags) {
    if (engine::Time::time() < nextShotTime_ || !HasAmmo()) return false;
    nextShotTime_ = engine::Time::time() + shootFrequency;
    if (!isInfinityAmmo) --ammo;
    const engine::Transform& from = muzzle ? *muzzle : transform();
    const engine::Vector3 origin = from.position();
    std::array<engine::RaycastHit, 8> hits;
    const int count = engine::Physics::RaycastNonAlloc(origin, aimPosition - origin, hits, range, hitLayer,
                                                       engine::QueryTriggerInteraction::Ignore);
    auto ignored = [&](const engine::RaycastHit& candidate) {
        const engine::Transform* struck = candidate.transform.get();
        return struck &&
               std::find(ignoreTags.begin(), ignoreTags.end(), struck->gameObject().tag()) != ignoreTags.end();
    };
    const auto first = std::find_if_not(hits.begin(), hits.begin() + count, ignored);
    if (first == hits.begin() + count) return true;
    const engine::RaycastHit& hit = *first;
    vDamage record(damage);
    record.sender = sender ? sender : engine::Ref<engine::Transform>(&transform());
    record.hitPosition = hit.point;
    if (engine::Transform* struck = hit.transform.get()) {
        record.receiver = struck;
        ApplyDamage(struck->gameObject(), record);
    }
    return true;
}

void vShooterWeapon::EnableAim() {
    if (aimEnabled_) return;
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
    const int taken = isInfinityAmmo ? wanted : engine::Mathf::Min(wanted, totalAmmo);
    ammo += taken;
    if (!isInfinityAmmo) totalAmmo -= taken;
}
