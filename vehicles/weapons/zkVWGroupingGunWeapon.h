#pragma once
// A gun whose shots scatter: each lands at a random point within groupingRange.max metres (in world X
// and Y) of where its muzzle points.
#include "abilities/core/zkValueTypes.h"
#include "kits/third_person/combat/vShooterWeapon.h"

class zkVWGroupingGunWeapon : public vShooterWeapon {
    ENGINE_COMPONENT(zkVWGroupingGunWeapon)
public:
    zkFloatMinMax groupingRange{0.5f, 3, 0};  // m
    bool debugMode = false;

    using vShooterWeapon::Shoot;
    // Toward the point the muzzle's ray meets within maxDamageDistance on the hit layers, moved by
    // the scatter; without a hit, the point 100 m ahead.
    bool Shoot(engine::Transform* shooter);
    // Where the next shot goes.
    engine::Vector3 GroupingAim() const;
};
