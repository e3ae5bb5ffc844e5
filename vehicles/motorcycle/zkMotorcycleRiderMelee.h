#pragma once
// The rider the hero carries when it rides with melee weapons: a hand that holds a weapon lets go of
// its grip, the feet stay on the pegs during an attack, and the melee hits make the hero recoil from
// nothing while it rides.
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"

class vDrawHideMeleeWeapons;
class vMeleeManager;
class zkMeleeCombatInput;

class zkMotorcycleRiderMelee : public zkMotorcycleRiderBasic {
    ENGINE_COMPONENT(zkMotorcycleRiderMelee)
public:
    engine::Ref<zkMeleeCombatInput> meleeCombatInput;
    engine::Ref<vMeleeManager> meleeManager;
    engine::Ref<vDrawHideMeleeWeapons> drawHideMeleeWeapons;
    int oldHitRecoilLayer = 0;  // the recoil mask saved while riding

    // The basic start, then the melee input, manager and draw-and-hide of the hero.
    engine::Routine StartRider() override;
    bool HasWeapon() const override { return HasLeftHandWeapon() || HasRightHandWeapon(); }
    bool HasLeftHandWeapon() const override;
    bool HasRightHandWeapon() const override;
    // Seated, then no recoil against any layer.
    void EnterActionState() override;
    // Off, then the recoil mask saved when seated comes back.
    void ExitActionState(bool byRagdoll) override;

protected:
    // Through an attack the feet stay on the pegs too.
    bool FeetOnPegs() const override { return zkMotorcycleRiderBasic::FeetOnPegs() || InAttack(); }
    // The hero's animator plays a state tagged "Attack".
    bool InAttack() const;
};
