#pragma once
// Stand-in for the third-person controller package: the melee input, on top of a third-person input:
// weak and strong attack triggers and blocking, when the melee conditions hold and the melee input is
// not locked. Member definitions are in vMeleeCombatInputImpl.h.
// Inserting a layer after it: docs/inserting-a-layer.md.
#include "engine/core/Ref.h"
#include "kits/third_person/input/GenericInput.h"

class vMeleeManager;

template <class Base>
class vMeleeCombatInput : public Base {
public:
    GenericInput weakAttackInput{"Mouse0", "RB", "RB"};
    GenericInput strongAttackInput{"Alpha1", "RT", "RT"};
    GenericInput blockInput{"Mouse1", "LB", "LB"};

    bool lockMeleeInput = false;
    bool isBlocking = false;
    bool isEquipping = false;              // a draw or hide of weapons is playing
    bool overrideWeaponMoveSetID = false;  // the move set comes from defaultMoveSetID, not the weapon
    int defaultMoveSetID = 0;
    engine::Ref<vMeleeManager> meleeManager;

    void Start() override;
    // The basic inputs, then the attacks and blocking.
    void InputHandle() override;
    // Grounded, no custom action, jump, crouch, roll or equip, and the base layer not in a transition.
    virtual bool MeleeAttackConditions();
    virtual void MeleeWeakAttackInput();
    virtual void MeleeStrongAttackInput();
    virtual void BlockingInput();
    virtual void ResetAttackTriggers();
    // A character taken by an attack animation (a state tagged "Attack").
    bool isAttacking() const;

protected:
    void TriggerAttack(int triggerHash);
    void SetBlocking(bool value);
};
