/*
 * Compiles the three input layers for the standard controller, each built on the one before.
 */
#include "kits/third_person/input/vStandardInput.h"

#include "kits/third_person/combat/vShooterMeleeInputImpl.h"

template class vThirdPersonInput<vStandardController>;
template class vMeleeCombatInput<vStandardInputBase>;
template class vShooterMeleeInput<vStandardMeleeInputBase>;
