#pragma once
// The lock-on's forms by the hero's input. The basic one adds nothing. The melee one, while the hero
// attacks, locks the third-person camera on the current target and turns the hero to face it; the
// shooter one also, while the hero aims, locks the camera on the target's character (and an attack
// without aiming ends the frame without a camera lock). HasWeapon tells whether a weapon is in hand.
#include "abilities/lockon/zkLockOn.h"

class vMeleeManager;
class vShooterManager;
class zkMeleeCombatInput;
class zkShooterMeleeInput;

class zkLockOnBasic : public zkLockOn {
    ENGINE_COMPONENT(zkLockOnBasic)
public:
    engine::Routine StartAbility() override;
    bool HasWeapon() const override { return false; }
};

class zkLockOnMelee : public zkLockOn {
    ENGINE_COMPONENT(zkLockOnMelee)
public:
    bool rotateTowardsTarget = true;
    float lockCameraSpeed = 5;
    engine::Ref<zkMeleeCombatInput> meleeCombatInput;
    engine::Ref<vMeleeManager> meleeManager;

    engine::Routine StartAbility() override;
    // Nothing at all (not even the plain lock-on's steps) until the melee input is there and enabled.
    void Update() override;
    // A melee weapon in hand.
    bool HasWeapon() const override;

private:
    void FaceTargetWhileAttacking();
};

class zkLockOnShooter : public zkLockOnMelee {
    ENGINE_COMPONENT(zkLockOnShooter)
public:
    engine::Ref<zkShooterMeleeInput> shooterMeleeInput;
    engine::Ref<vShooterManager> shooterManager;

    engine::Routine StartAbility() override;
    // The melee form's frame, then the aiming lock: its decision is the one that stands.
    void Update() override;
    // A gun in hand, else the melee answer.
    bool HasWeapon() const override;
};
