#pragma once
// The vehicle rider of a character with guns: besides the melee rider's work it puts the guns away
// or keeps them (lockShooterWeaponsOnBoard), moves the hands between the wheel and the gun, and
// switches to the vehicle's own weapons with its toggle button.
#include <string>

#include "engine/core/Ref.h"
#include "kits/third_person/input/GenericInput.h"
#include "vehicles/riding/zkVehicleRiderMelee.h"

class vShooterManager;
class zkDrawHideShooterWeapons;
class zkShooterMeleeInput;

class zkVehicleRiderShooter : public zkVehicleRiderMelee {
    ENGINE_COMPONENT(zkVehicleRiderShooter)
public:
    GenericInput toggleWeaponInput{"CapsLock", "", ""};
    bool lockShooterWeaponsOnBoard = false;  // the hand weapons stay locked while seated
    std::string ikAdjustRiding = "CarRiding";
    std::string ikAdjustRidingAiming = "CarRidingAiming";
    bool oldUseLeftIK = false;  // the manager's hand IK, as boarding found it
    bool oldUseRightIK = false;
    engine::Ref<zkShooterMeleeInput> shooterMeleeInput;
    engine::Ref<vShooterManager> shooterManager;
    engine::Ref<zkDrawHideShooterWeapons> drawHideShooterWeapons;
    bool oldThrowManagerVisible = false;

    // The head's yaw from the character's facing, as the animator's "RotationMagnitude".
    virtual float RotationMagnitude() const;
    virtual void SetRotationMagnitude(float value);
    // The head's place for the head's yaw: up from the character's feet by the seated height.
    engine::Vector3 HeadPoint() const;

    // A gun (the right one, else the left one) is in hand.
    bool HasWeapon() const override;
    void Update() override;
    void OnIK(int layerIndex) override;
    void EnterEntry() override;
    void ExitActionState(bool byRagdoll) override;
    void Interrupt() override;

    // The hand that does not hold the gun stays on the wheel.
    virtual void OnIKHandsShooting(engine::Animator& animator);
    virtual void ToggleWeaponInput();
    // The head's yaw toward head tracking's look from the character's facing, within its limits.
    virtual void UpdateHeadTrackAngle();

protected:
    engine::Routine StartupRoutine() override;

private:
    bool HoldsLeftHandWeapon() const;
    void RestoreHandIK();
    void SetLockShooterWeapons(bool value);
};
