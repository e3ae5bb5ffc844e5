#pragma once
// The pack's melee input: the kit's melee input on the pack's input, with melee allowed while
// swimming. Its per-frame handler is the kit's (basic inputs with the pack's jump rule, then the
// attacks and blocking, or their reset).
#include "abilities/core/zkThirdPersonInput.h"
#include "kits/third_person/combat/vMeleeCombatInput.h"

extern template class vMeleeCombatInput<zkThirdPersonInput>;

class zkMeleeCombatInput : public vMeleeCombatInput<zkThirdPersonInput> {
    ENGINE_COMPONENT(zkMeleeCombatInput)
public:
    bool LockMeleeInput() const { return lockMeleeInput; }

    // With a melee manager, true while swimming whatever else holds; otherwise the kit's conditions.
    bool MeleeAttackConditions() override;
};
