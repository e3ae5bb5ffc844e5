/*
 * Chooses which conditions allow an immediate draw: those without the input lock during a vehicle
 * ride, the kit's full set otherwise, including when no input or controller is set.
 */
#include "abilities/core/zkDrawHideShooterWeapons.h"

bool zkDrawHideShooterWeapons::DrawShooterWeaponImmediateConditions() {
    const zkShooterMeleeInput* input = shooterInput.get();
    const zkThirdPersonController* controller = input ? input->cc.get() : nullptr;
    if (controller && controller->IsVehicleRiderOnAction()) return DrawImmediateConditionsBesidesInputLock();
    return vDrawHideShooterWeapons<zkShooterMeleeInput>::DrawShooterWeaponImmediateConditions();
}
