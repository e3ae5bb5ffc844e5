/*
 * Turns the muzzle's aim into a scattered hit point and hands it to the kit's own Shoot, with the
 * gun's own transform as shooter when none is given.
 */
#include "vehicles/weapons/zkVWGroupingGunWeapon.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

using engine::Vector3;

Vector3 zkVWGroupingGunWeapon::GroupingAim() const {
    const engine::Transform& from = Muzzle();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(from.position(), from.forward(), hit, maxDamageDistance, hitLayer)) return AimAhead();
    // A maximum of 3 moves the point by at most 3 m; Z stays as hit.
    const engine::Vector2 scatter = engine::Random::insideUnitCircle() * groupingRange.max;
    return hit.point + Vector3(scatter.x, scatter.y, 0);
}

bool zkVWGroupingGunWeapon::Shoot(engine::Transform* shooter) {
    return vShooterWeapon::Shoot(GroupingAim(), shooter ? shooter : &transform());
}
