/*
 * Compiles the draw-and-hide template for the standard input, which the header declares extern.
 */
#include "kits/third_person/combat/vStandardDrawHideShooterWeapons.h"

#include "kits/third_person/combat/vDrawHideShooterWeaponsImpl.h"

template class vDrawHideShooterWeapons<vStandardShooterMeleeInputBase>;
