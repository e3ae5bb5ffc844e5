#pragma once
// The rider the hero carries when it rides with guns: the melee rider's rules for the hands (the left
// one also free while reloading), hip fire while riding, and a vehicle-weapon mode in which the hero's
// own weapons are put away and locked and the bike's gun and rocket launchers fire from their buttons
// instead. Leaving the bike ends the vehicle-weapon mode, so the hero's weapons work again on foot.
#include "kits/third_person/input/GenericInput.h"
#include "vehicles/motorcycle/zkMotorcycleRiderMelee.h"

class vShooterManager;
class zkMotorcycle;
class zkDrawHideShooterWeapons;
class zkShooterMeleeInput;

class zkMotorcycleRiderShooter : public zkMotorcycleRiderMelee {
    ENGINE_COMPONENT(zkMotorcycleRiderShooter)
public:
    GenericInput toggleWeaponInput{"CapsLock", "", ""};  // switches the vehicle-weapon mode
    GenericInput gunInput{"Mouse0", "", ""};             // the bike's gun, while held
    GenericInput rocketInput{"Mouse1", "", ""};          // the bike's rockets, while held
    bool isVehicleWeaponMode = false;
    bool useHipFireOnRiding = true;  // the hero's guns fire from the hip while riding outside the mode
    engine::Ref<zkShooterMeleeInput> shooterMeleeInput;
    engine::Ref<vShooterManager> shooterManager;
    engine::Ref<zkDrawHideShooterWeapons> drawHideShooterWeapons;
    bool oldUseLeftIK = false, oldUseRightIK = false, oldHipFireShot = false;  // saved while riding

    // The melee start, then the shooter input, manager and draw-and-hide of the hero.
    engine::Routine StartRider() override;
    // Getting on and off; while riding, the capsule and the weapon buttons.
    void Update() override;
    bool HasLeftHandWeapon() const override;
    bool HasRightHandWeapon() const override;
    // Seated, then the shooter manager's hand IK off and (with useHipFireOnRiding) hip fire on.
    void EnterActionState() override;
    // Off, the vehicle-weapon mode ended, and the shooter manager's settings back.
    void ExitActionState(bool byRagdoll) override;
    virtual void ToggleWeaponInput();
    virtual void GunLaunchInput();
    virtual void RocketLaunchInput();

protected:
    // The left hand is free while reloading too.
    bool LeftHandFree() const override;

private:
    // The bike under the rider while riding it, or null.
    zkMotorcycle* RiddenBike() const;
    void SetVehicleWeaponMode(bool on);
};
