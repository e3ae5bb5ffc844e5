// The grappling rope's aim: which abilities it may start from, and the aim point under the crosshair.
#include "abilities/core/ChainedActions.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/grappling/zkGrapplingRope.h"

using engine::Vector3;

namespace {

// The abilities a rope may find running when it is aimed (and ends when its pull starts).
constexpr ChainRule<zkGrapplingRope> kChainedActions[] = {
    {ChainedAbilities::VehicleRider, &zkGrapplingRope::allowFromVehicleRider},
    {ChainedAbilities::Motorcycle, &zkGrapplingRope::allowFromMotorcycle},
    {ChainedAbilities::WallRun, &zkGrapplingRope::allowFromWallRun},
    {ChainedAbilities::FreeClimb, &zkGrapplingRope::allowFromFreeClimb},
};

}  // namespace

bool zkGrapplingRope::GrapplingRopeAimingCondition() {
    if (isAiming || isThrowing) return false;
    const zkThirdPersonController* motor = Motor();
    return motor && MayStartFrom(*this, *motor, kChainedActions);
}

bool zkGrapplingRope::GrapplingRopeThrowCondition() { return isAiming && isValidTarget && !isThrowing; }

void zkGrapplingRope::CheckChainedAction() {
    if (zkThirdPersonController* motor = Motor()) EndChained(*this, *motor, kChainedActions);
}

void zkGrapplingRope::UpdateAimPosition() { aimPosition = AimPoint(); }
