#include "kits/third_person/combat/vMeleeManager.h"

#include "kits/third_person/combat/vMeleeWeapon.h"

vMeleeWeapon* vMeleeManager::CurrentActiveAttackWeapon() const {
    if (vMeleeWeapon* right = rightWeapon.get()) return right;
    return leftWeapon.get();
}

int vMeleeManager::GetAttackID() const {
    const vMeleeWeapon* weapon = CurrentActiveAttackWeapon();
    return weapon ? weapon->attackID : defaultAttackID;
}

int vMeleeManager::GetDefenseID() const {
    if (const vMeleeWeapon* left = leftWeapon.get()) return left->defenseID;
    const vMeleeWeapon* weapon = CurrentActiveAttackWeapon();
    return weapon ? weapon->defenseID : defaultDefenseID;
}

int vMeleeManager::GetMoveSetID() const {
    const vMeleeWeapon* weapon = CurrentActiveAttackWeapon();
    return weapon ? weapon->movesetID : defaultMoveSetID;
}
