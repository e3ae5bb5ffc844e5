#include "abilities/core/ChainedActions.h"

#include "abilities/core/zkFreeClimb.h"
#include "abilities/core/zkThirdPersonMotor.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/wallrun/zkWallRun.h"
#include "vehicles/motorcycle/zkMotorcycleRider.h"
#include "vehicles/riding/zkVehicleRider.h"

using Motor = zkThirdPersonMotor;

constinit const ChainedAbility ChainedAbilities::VehicleRider{
    [](const Motor& motor) { return motor.IsVehicleRiderOnAction(); },
    [](Motor& motor) { motor.zrkVehicleRider->Interrupt(); }};

constinit const ChainedAbility ChainedAbilities::GrapplingHook{
    [](const Motor& motor) { return motor.IsGrapplingHookOnAction(); },
    [](Motor& motor) { motor.zrkGrapplingHook->Interrupt(); }};

constinit const ChainedAbility ChainedAbilities::GrapplingRope{
    [](const Motor& motor) { return motor.IsGrapplingRopeOnAction(); },
    [](Motor& motor) { motor.zrkGrapplingRope->Interrupt(); }};

constinit const ChainedAbility ChainedAbilities::GrapplingRopeOrItsPull{
    [](const Motor& motor) { return motor.IsGrapplingRopeOnAction() || motor.IsGrapplingRopeOnMoveAction(); },
    [](Motor& motor) {
        if (motor.IsGrapplingRopeOnAction()) motor.zrkGrapplingRope->Interrupt();
    }};

constinit const ChainedAbility ChainedAbilities::Motorcycle{[](const Motor& motor) { return motor.IsRiderOnAction(); },
                                                            [](Motor& motor) { motor.zrkRider->ExitByForce(false); }};

constinit const ChainedAbility ChainedAbilities::SoftFlying{
    [](const Motor& motor) { return motor.IsSoftFlyingOnAction(); },
    [](Motor& motor) { motor.zrkSoftFlying->ExitActionState(); }};

constinit const ChainedAbility ChainedAbilities::Swimming{[](const Motor& motor) { return motor.IsSwimOnAction(); },
                                                          [](Motor& motor) { motor.zrkSwimming->ExitWater(); }};

constinit const ChainedAbility ChainedAbilities::WallRun{
    [](const Motor& motor) { return motor.IsWallRunOnAction(); },
    [](Motor& motor) { motor.zrkWallRun->ExitActionState(false); }};

constinit const ChainedAbility ChainedAbilities::FreeClimb{
    [](const Motor& motor) { return motor.IsVFreeClimbOnAction(); },
    [](Motor& motor) { motor.vzrkFreeClimb->Interrupt(); }};
