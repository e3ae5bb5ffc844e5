/*
 * Answers whether a melee or shooter weapon is in hand, through one shared template, and switches
 * the lock on the draw/hide input.
 */
#include "abilities/core/WeaponsInHand.h"

#include "engine/core/SceneObject.h"
#include "kits/third_person/combat/vDrawHideMeleeWeapons.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vMeleeWeapon.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"

namespace {

template <class Weapon>
bool InHand(const engine::Ref<Weapon>& weapon) {
    const Weapon* held = weapon.get();
    // Being active in the hierarchy also depends on the parents, so a weapon under an inactive
    // parent does not count as in hand.
    return held && held->gameObject().activeInHierarchy();
}

}  // namespace

bool WeaponInHand(const engine::Ref<vMeleeWeapon>& weapon) { return InHand(weapon); }

bool WeaponInHand(const engine::Ref<vShooterWeapon>& weapon) { return InHand(weapon); }

bool MeleeWeaponInHand(const vMeleeManager* manager) {
    return manager && (InHand(manager->rightWeapon) || InHand(manager->leftWeapon));
}

bool ShooterWeaponInHand(const vShooterManager* manager) {
    return manager && (InHand(manager->rWeapon) || InHand(manager->lWeapon));
}

// When unlocking, `hide` has no effect: weapons hidden by an earlier lock are not drawn again
// here.
void LockDrawHide(vDrawHideMeleeWeapons* drawHide, bool locked, bool hide) {
    if (!drawHide) return;
    if (locked && hide) drawHide->ForceHideWeapons(true);
    drawHide->SetLockDrawHideInput(locked);
}
