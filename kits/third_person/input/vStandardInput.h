#pragma once
// Stand-in for the third-person controller package: the input chain as the package assembles it on
// its own (input, melee input, shooter-and-melee input over the standard controller).
#include "kits/third_person/character/vStandardController.h"
#include "kits/third_person/combat/vMeleeCombatInput.h"
#include "kits/third_person/combat/vShooterMeleeInput.h"
#include "kits/third_person/input/vThirdPersonInput.h"

using vStandardInputBase = vThirdPersonInput<vStandardController>;
using vStandardMeleeInputBase = vMeleeCombatInput<vStandardInputBase>;
using vStandardShooterMeleeInputBase = vShooterMeleeInput<vStandardMeleeInputBase>;

extern template class vThirdPersonInput<vStandardController>;
extern template class vMeleeCombatInput<vStandardInputBase>;
extern template class vShooterMeleeInput<vStandardMeleeInputBase>;

class vStandardInput final : public vStandardInputBase {
    ENGINE_COMPONENT(vStandardInput)
};

class vStandardMeleeInput final : public vStandardMeleeInputBase {
    ENGINE_COMPONENT(vStandardMeleeInput)
};

class vStandardShooterMeleeInput final : public vStandardShooterMeleeInputBase {
    ENGINE_COMPONENT(vStandardShooterMeleeInput)
};
