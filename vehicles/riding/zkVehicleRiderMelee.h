#pragma once
// The vehicle rider of a character with melee weapons: it puts them away as it boards and locks
// them, and the draw-and-hide button, until it has left.
#include "engine/core/Ref.h"
#include "vehicles/riding/zkVehicleRider.h"

class vDrawHideMeleeWeapons;
class vMeleeManager;
class zkMeleeCombatInput;

class zkVehicleRiderMelee : public zkVehicleRider {
    ENGINE_COMPONENT(zkVehicleRiderMelee)
public:
    bool hideWeaponsWhenEnter = true;
    engine::Ref<zkMeleeCombatInput> meleeCombatInput;  // the character's input, when it is one
    engine::Ref<vMeleeManager> meleeManager;
    engine::Ref<vDrawHideMeleeWeapons> drawHideWeapons;

    // A melee weapon (the right one, else the left one) is in hand.
    bool HasWeapon() const override;
    void EnterEntry() override;
    void ExitEntry(bool useAnimation) override;
    void ExitActionState(bool byRagdoll) override;
    void Interrupt() override;

protected:
    engine::Routine StartupRoutine() override;
    void SetLockMeleeInput(bool value);
    void UnlockMeleeWeapons();
};
