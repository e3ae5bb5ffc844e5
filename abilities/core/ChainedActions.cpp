/*
 * Fills in, for each ability, how to tell that it runs, how to stop it and which component takes
 * the hold for it. The rule templates call these through plain function pointers: MayStartFrom
 * asks running, EndChained asks running and then calls stop, and RunsBeside compares holder with
 * the current holder. The stops use the motor's component pointers without a null test, so running
 * has to be asked first. Being constinit, the entries are ready before any dynamic initializer
 * runs.
 */
#include "abilities/core/ChainedActions.h"

#include "abilities/core/zkFreeClimb.h"
#include "abilities/core/zkLadderAction.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/wallrun/zkWallRun.h"
#include "vehicles/motorcycle/zkMotorcycleRider.h"
#include "vehicles/riding/zkVehicleRider.h"

using Motor = zkThirdPersonMotor;

namespace {

// The component, while the hero's hold holds it.
bool Holds(const Motor& motor, const engine::Component* holder) {
    // The hold belongs to the controller, so a motor of another type gives false, as does a
    // missing component.
    const auto* controller = dynamic_cast<const zkThirdPersonController*>(&motor);
    return holder && controller && controller->hold.Holds(*holder);
}

// An ability's component on the motor, as the hold knows its takers.
template <class Ability, engine::Ref<Ability> Motor::*field>
const engine::Component* HolderOf(const Motor& motor) {
    // The field is a template argument, so each instance fits a plain function pointer without
    // captures. A motor without the component gives null, which never matches the holder in
    // RunsBeside.
    return (motor.*field).get();
}

}  // namespace

constinit const ChainedAbility ChainedAbilities::VehicleRider{
    [](const Motor& motor) { return motor.IsVehicleRiderOnAction(); },
    [](Motor& motor) { motor.zrkVehicleRider->Interrupt(); },
    HolderOf<zkVehicleRider, &Motor::zrkVehicleRider>};

// From the throw on, before the hook flies.
constinit const ChainedAbility ChainedAbilities::GrapplingHook{
    [](const Motor& motor) { return motor.IsGrapplingHookOnAction() || Holds(motor, motor.zrkGrapplingHook.get()); },
    [](Motor& motor) { motor.zrkGrapplingHook->Interrupt(); },
    HolderOf<zkGrapplingHook, &Motor::zrkGrapplingHook>};

// A rope that only pulls does not count as running here, so a rule with this entry neither blocks
// a start during the pull nor ends it.
constinit const ChainedAbility ChainedAbilities::GrapplingRope{
    [](const Motor& motor) { return motor.IsGrapplingRopeOnAction(); },
    [](Motor& motor) { motor.zrkGrapplingRope->Interrupt(); },
    HolderOf<zkGrapplingRope, &Motor::zrkGrapplingRope>};

// The pull counts as running too, so a rule whose switch is off also prevents a start during it.
constinit const ChainedAbility ChainedAbilities::GrapplingRopeOrItsPull{
    [](const Motor& motor) { return motor.IsGrapplingRopeOnAction() || motor.IsGrapplingRopeOnMoveAction(); },
    [](Motor& motor) {
        // Asked again because running is also true for a pull alone, and in that case stop does
        // nothing.
        if (motor.IsGrapplingRopeOnAction()) motor.zrkGrapplingRope->Interrupt();
    },
    HolderOf<zkGrapplingRope, &Motor::zrkGrapplingRope>};

// Seated, and also while getting on or off.
constinit const ChainedAbility ChainedAbilities::Motorcycle{
    [](const Motor& motor) { return motor.IsRiderOnAction() || Holds(motor, motor.zrkRider.get()); },
    [](Motor& motor) { motor.zrkRider->ExitByForce(false); }, HolderOf<zkMotorcycleRider, &Motor::zrkRider>};

// Running rests on the motor's state alone, without asking the hold as the hook and motorcycle
// entries do.
constinit const ChainedAbility ChainedAbilities::SoftFlying{
    [](const Motor& motor) { return motor.IsSoftFlyingOnAction(); },
    [](Motor& motor) { motor.zrkSoftFlying->ExitActionState(); }, HolderOf<zkSoftFlying, &Motor::zrkSoftFlying>};

constinit const ChainedAbility ChainedAbilities::Swimming{[](const Motor& motor) { return motor.IsSwimOnAction(); },
                                                          [](Motor& motor) { motor.zrkSwimming->ExitWater(); },
                                                          HolderOf<zkSwimming, &Motor::zrkSwimming>};

constinit const ChainedAbility ChainedAbilities::WallRun{
    [](const Motor& motor) { return motor.IsWallRunOnAction(); },
    [](Motor& motor) { motor.zrkWallRun->ExitActionState(false); }, HolderOf<zkWallRun, &Motor::zrkWallRun>};

constinit const ChainedAbility ChainedAbilities::FreeClimb{
    [](const Motor& motor) { return motor.IsVFreeClimbOnAction(); },
    [](Motor& motor) { motor.vzrkFreeClimb->Interrupt(); }, HolderOf<zkFreeClimb, &Motor::vzrkFreeClimb>};

constinit const ChainedAbility ChainedAbilities::Ladder{
    [](const Motor& motor) { return motor.IsLadderOnAction(); },
    [](Motor& motor) { motor.ladderAction->ExitLadder(); }, HolderOf<zkLadderAction, &Motor::ladderAction>};
