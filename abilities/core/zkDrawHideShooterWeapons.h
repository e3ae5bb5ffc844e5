#pragma once
// The pack's shooter draw-and-hide component: the kit's, except that a locked basic input does not
// stop the immediate draw while the hero rides a vehicle (the vehicle rider locks it for the ride).
#include "abilities/core/zkShooterMeleeInput.h"
#include "kits/third_person/combat/vDrawHideShooterWeapons.h"

extern template class vDrawHideShooterWeapons<zkShooterMeleeInput>;

class zkDrawHideShooterWeapons : public vDrawHideShooterWeapons<zkShooterMeleeInput> {
    ENGINE_COMPONENT(zkDrawHideShooterWeapons)
public:
    bool DrawShooterWeaponImmediateConditions() override;
};
