#pragma once
// The hero's drawn weapons as the abilities that put them away for their action see them: whether one
// is in hand, and the draw/hide button locked (the weapons hidden first, when asked) or given back.
#include "engine/core/Ref.h"

class vDrawHideMeleeWeapons;
class vMeleeManager;
class vMeleeWeapon;
class vShooterManager;
class vShooterWeapon;

// The weapon is there and its object shown.
bool WeaponInHand(const engine::Ref<vMeleeWeapon>& weapon);
bool WeaponInHand(const engine::Ref<vShooterWeapon>& weapon);

// The manager's right or left weapon is there and shown; false without a manager.
bool MeleeWeaponInHand(const vMeleeManager* manager);
bool ShooterWeaponInHand(const vShooterManager* manager);

// Locks or unlocks the draw/hide button; a lock with `hide` puts drawn weapons away at once first.
void LockDrawHide(vDrawHideMeleeWeapons* drawHide, bool locked, bool hide);
