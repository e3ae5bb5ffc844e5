#pragma once
// Stand-in for the third-person controller package: the shooter-and-melee input, on top of a melee
// input: melee with the gun holstered or equipped (as the shooter manager's switches allow), aiming,
// shooting, reloading, the camera side, the scope view and the aiming camera states. Member
// definitions are in vShooterMeleeInputImpl.h.
// Inserting a layer after it: docs/inserting-a-layer.md.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/input/GenericInput.h"

class vControlAimCanvas;
class vShooterManager;

template <class Base>
class vShooterMeleeInput : public Base {
public:
    GenericInput aimInput{"Mouse1", "LT", "LT"};
    GenericInput shotInput{"Mouse0", "RT", "RT"};
    GenericInput reloadInput{"R", "LB", "LB"};
    GenericInput switchCameraSideInput{"V", "RightStickClick", "SwitchCameraSide"};
    GenericInput scopeViewInput{"Z", "RB", "RB"};

    bool lockShooterInput = false;
    bool isAimingByInput = false;
    float aimTimming = 0;  // seconds a hip-fire shot keeps the character aiming
    float hipFireAimTime = 1.0f;
    bool isUsingScopeView = false;
    int shotCounter = 0;  // shots since the aim began
    engine::Ref<vShooterManager> shooterManager;
    engine::Ref<vControlAimCanvas> controlAimCanvas;
    // The hand-IK adjustment the weapons' hand offsets come from, named by the scene (a rider at a
    // wheel sets its own); empty: the weapon's own.
    std::string customIKAdjustState;
    // The hands let go of the weapon's IK (headless, only the switch stands).
    bool ignoreIK = false;

    void Start() override;
    void InputHandle() override;
    // "Aiming" or "CrouchingAiming" (or the weapon's own names) while aiming, else the melee input's choice.
    void UpdateCameraStates() override;

    virtual void AimInput();
    virtual void ShotInput();
    virtual void ReloadInput();
    virtual void SwitchCameraSideInput();
    virtual void ScopeViewInput();
    void SetLockShooterInput(bool value);
    void SetCustomIKAdjustState(std::string_view state) {
        if (customIKAdjustState != state) customIKAdjustState = state;
    }
    void ResetCustomIKAdjustState() { customIKAdjustState.clear(); }
    // Aiming off and the animator's "IsAiming" back to false.
    virtual void ResetShooterAnimations();

    bool IsAiming() const { return isAimingByInput || aimTimming > 0; }
    bool CurrentWeaponInHand() const;

protected:
    // Aiming by input, aim timing, scope view and the aim canvas all off.
    void StopAiming();
    void MeleeInputs(bool weak, bool strong, bool block);
    void WriteAiming(bool aiming);
    // Where a shot goes: along the camera's view, else the character's forward.
    engine::Vector3 AimPoint() const;
};
