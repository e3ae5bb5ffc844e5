#pragma once
// Soft flying for an armed hero: while the hero flies, the combat input stays locked and the weapons
// are put away (and their draw/hide button locked); when the flight ends the input is given back.
// The weapons are not drawn again: the player draws them as usual. The melee form is for a hero with
// the melee combat input, the shooter form for one with the shooter-and-melee input; on a hero whose
// input is of another kind either works as plain soft flying.
#include "abilities/flying/zkSoftFlying.h"

class vControlAimCanvas;
class vDrawHideMeleeWeapons;
class vMeleeManager;
class vShooterManager;
class vThrowManager;
class zkDrawHideShooterWeapons;
class zkMeleeCombatInput;
class zkShooterMeleeInput;

class zkSoftFlyingMelee : public zkSoftFlying {
    ENGINE_COMPONENT(zkSoftFlyingMelee)
public:
    bool lockMeleeWeapon = true;  // hide the weapons and lock their draw/hide button while flying
    engine::Ref<zkMeleeCombatInput> meleeCombatInput;
    engine::Ref<vMeleeManager> meleeManager;
    engine::Ref<vDrawHideMeleeWeapons> drawHideWeapons;

    engine::Routine StartAbility() override;
    // The flight's frame, then the melee input locked again while a flight state holds.
    void Update() override;
    void EnterActionState(bool fromGround) override;
    void ExitActionState() override;
    // A weapon of the melee manager (the right one, else the left one) is shown.
    virtual bool HasWeapon();

private:
    void LockMeleeInput(bool locked) const;
};

class zkSoftFlyingShooter : public zkSoftFlying {
    ENGINE_COMPONENT(zkSoftFlyingShooter)
public:
    bool lockShooterWeapon = true;  // hide the weapons and lock their draw/hide button while flying
    engine::Ref<zkShooterMeleeInput> shooterMeleeInput;
    engine::Ref<vShooterManager> shooterManager;
    engine::Ref<zkDrawHideShooterWeapons> drawHideShooterWeapons;
    engine::Ref<vThrowManager> throwManager;
    engine::Ref<vControlAimCanvas> controlAimCanvas;

    engine::Routine StartAbility() override;
    // The flight's frame, then the melee input locked again while a flight state holds.
    void Update() override;
    // Also switches the throw manager and the aim canvas off for the flight, and back on after it.
    void EnterActionState(bool fromGround) override;
    void ExitActionState() override;
    // A gun of the shooter manager (the right one, else the left one) is shown.
    virtual bool HasWeapon();

private:
    void SetAimingObjectsActive(bool active) const;
};
