#pragma once
// Stand-in for the third-person controller package: the shooter draw-and-hide component as the
// package assembles it on its own, for a character with the standard shooter-and-melee input.
#include "kits/third_person/combat/vDrawHideShooterWeapons.h"
#include "kits/third_person/input/vStandardInput.h"

extern template class vDrawHideShooterWeapons<vStandardShooterMeleeInputBase>;

class vStandardDrawHideShooterWeapons final : public vDrawHideShooterWeapons<vStandardShooterMeleeInputBase> {
    ENGINE_COMPONENT(vStandardDrawHideShooterWeapons)
};
