/*
 * Puts a swimming check ahead of the base class's melee conditions, so a swimming hero with a
 * melee manager skips them.
 */
#include "abilities/core/zkMeleeCombatInput.h"

#include "engine/core/SceneObject.h"
#include "kits/third_person/combat/vMeleeManager.h"

bool zkMeleeCombatInput::MeleeAttackConditions() {
    // Looked up on first use and tried again on each call while none is found.
    if (!meleeManager) meleeManager = gameObject().GetComponent<vMeleeManager>();
    const zkThirdPersonController* controller = cc.get();
    if (!controller) return false;
    if (meleeManager && controller->IsSwimOnAction()) return true;
    return vMeleeCombatInput<zkThirdPersonInput>::MeleeAttackConditions();
}
