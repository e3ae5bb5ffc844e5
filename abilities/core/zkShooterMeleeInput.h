#pragma once
// The pack's shooter-and-melee input: the kit's, on the pack's melee input, with the pack's order of
// melee, aiming and shooting each frame. The camera states are the kit's.
#include "abilities/core/zkMeleeCombatInput.h"
#include "kits/third_person/combat/vShooterMeleeInput.h"

extern template class vShooterMeleeInput<zkMeleeCombatInput>;

class zkShooterMeleeInput : public vShooterMeleeInput<zkMeleeCombatInput> {
    ENGINE_COMPONENT(zkShooterMeleeInput)
public:
    bool LockShooterInput() const { return lockShooterInput; }

    // Dead or without a controller: the aim step only. Otherwise the basic inputs; melee with the
    // gun holstered (its _H switches); with the shooter input locked or no gun, aiming off; with
    // the gun in hand, melee by its _E switches (else blocking off); without the gun in hand or
    // while equipping, an aim in progress is dropped; else aim, shot, reload, camera side and scope.
    void InputHandle() override;

private:
    // Aiming off and its canvas off, the strafe the aim held left, a charge weapon's charge dropped.
    void DropAim();
};
