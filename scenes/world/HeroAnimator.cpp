#include "scenes/world/HeroAnimator.h"

#include <string>
#include <string_view>

#include "abilities/core/FreeClimbAnimator.h"
#include "abilities/core/LandingRollAnimator.h"
#include "abilities/core/zkAnimatorParameters.h"
#include "abilities/flying/SoftFlyingAnimator.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/grappling/GrapplingAnimator.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "abilities/swimming/SwimmingAnimator.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/wallrun/WallRunAnimator.h"
#include "abilities/wallrun/zkWallRun.h"
#include "engine/animation/AnimatorController.h"
#include "hero/controller/HeroPowersAnimator.h"
#include "kits/third_person/character/vAnimatorParameters.h"
#include "kits/third_person/character/vAnimatorTag.h"
#include "kits/third_person/combat/vMeleeAttackControl.h"
#include "kits/third_person/combat/vMeleeCombatAnimator.h"
#include "vehicles/motorcycle/MotorcycleRiderAnimator.h"
#include "vehicles/motorcycle/zkMotorcycleRider.h"
#include "vehicles/riding/VehicleRiderAnimator.h"
#include "vehicles/riding/zkVehicleRider.h"

namespace scenes::world {

namespace {

// The vocabulary of every layer the hero plays, each declared by its layer.
void AddParameters(engine::AnimatorController& controller) {
    AddAnimatorParameters(controller, vAnimatorParameters::Declared());
    AddAnimatorParameters(controller, vCharacterAnimatorParameters::kDeclared);
    AddAnimatorParameters(controller, zkAnimatorParameters::kDeclared);
    AddAnimatorParameters(controller, FreeClimbAnimator::kParameters);
    AddAnimatorParameters(controller, SoftFlyingAnimator::kParameters);
    AddAnimatorParameters(controller, GrapplingAnimator::kParameters);
    AddAnimatorParameters(controller, WallRunAnimator::kParameters);
    AddAnimatorParameters(controller, SwimmingAnimator::kParameters);
    AddAnimatorParameters(controller, MotorcycleRiderAnimator::kParameters);
    AddAnimatorParameters(controller, vMeleeCombatAnimator::kParameters);
    AddAnimatorParameters(controller, VehicleRiderAnimator::kParameters);
    AddAnimatorParameters(controller, HeroPowersAnimator::kParameters);
}

void AddLocomotion(engine::AnimatorControllerLayer& base) {
    base.AddState("Free Locomotion", 1.0f, true);
    for (const char* name : {"Jump", "JumpMove", "Roll"})
        base.AddState(name, 0.5f).AddTransition("Free Locomotion").hasExitTime = true;
    base.AddState("Falling", 1.0f, true);
    base.AddState("Dead", 1.0f);
    engine::AnimatorState& action = base.AddState("Action", 0.5f);
    action.AddBehaviour<vAnimatorTag>(vAnimatorTag({"CustomAction"}));
    action.AddTransition("Free Locomotion").hasExitTime = true;
}

// A punch and a kick from standing or walking: each hits once, a little into its clip, and gives the
// way back to locomotion when it ends.
void AddMeleeAttacks(engine::AnimatorControllerLayer& base) {
    struct Attack {
        const vAnimatorStateName& state;
        const vAnimatorParameter& trigger;
        float length;      // s
        float multiplier;  // of the hit's damage
    };
    for (const Attack& attack :
         {Attack{vMeleeCombatAnimator::WeakAttackState, vMeleeCombatAnimator::WeakAttack, 0.6f, 1},
          Attack{vMeleeCombatAnimator::StrongAttackState, vMeleeCombatAnimator::StrongAttack, 0.9f, 2}}) {
        engine::AnimatorState& state = base.AddState(std::string(attack.state.name), attack.length);
        state.AddBehaviour<vAnimatorTag>(vAnimatorTag({vMeleeCombatAnimator::kAttackTag}));
        state.AddBehaviour<vMeleeAttackControl>(vMeleeAttackControl(0.4f, attack.multiplier));
        state.AddTransition("Free Locomotion").hasExitTime = true;
        base.FindState("Free Locomotion")
            ->AddTransition(std::string(attack.state.name))
            .When(std::string(attack.trigger.name), engine::AnimatorConditionMode::If)
            .duration = 0.05f;
    }
}

// Taken once the int parameter `state` equals `value`, over a tenth of a second.
engine::AnimatorStateTransition& WhenState(engine::AnimatorStateTransition& transition, const vAnimatorParameter& state,
                                           int value) {
    transition.When(std::string(state.name), engine::AnimatorConditionMode::Equals, static_cast<float>(value));
    transition.duration = 0.1f;
    return transition;
}

using Flight = zkSoftFlying::FlyingAnimatorState;

void WhenFlight(engine::AnimatorState& from, std::string_view to, Flight flight) {
    WhenState(from.AddTransition(std::string(to)), SoftFlyingAnimator::FlyingState, static_cast<int>(flight));
}

// The flight fades into "JumpToFlying" (from the ground) or "SoftFlying" (from the air) and, after a
// soft crash near the ground, into "LandHard"; the other states follow "FlyingState", and every
// flight state has a way out for each state its flight can turn into. The ready-to-boost clip
// starts the boost.
void AddFlying(engine::AnimatorControllerLayer& base) {
    constexpr std::string_view kLiftOff = SoftFlyingAnimator::JumpToFlying.name;
    constexpr std::string_view kFlying = SoftFlyingAnimator::SoftFlying.name;
    engine::AnimatorState& liftOff = base.AddState(std::string(kLiftOff), 0.8f);
    WhenFlight(liftOff, kFlying, Flight::Flying);
    WhenFlight(liftOff, "AirBrake", Flight::AirBrake);
    WhenFlight(liftOff, "FlyLanding", Flight::Landing);
    WhenFlight(liftOff, "FlyFalling", Flight::Falling);
    WhenFlight(liftOff, "Free Locomotion", Flight::None);
    engine::AnimatorState& flying = base.AddState(std::string(kFlying), 1.0f, true);
    WhenFlight(flying, "ReadyToBoost", Flight::ReadyToBoost);
    WhenFlight(flying, "AirBrake", Flight::AirBrake);
    WhenFlight(flying, "FlyLanding", Flight::Landing);
    WhenFlight(flying, "FlyFalling", Flight::Falling);
    WhenFlight(flying, "Free Locomotion", Flight::None);
    engine::AnimatorState& ready = base.AddState("ReadyToBoost", 0.4f);
    ready.AddEvent(0.5f, "StartBoost");
    WhenFlight(ready, kFlying, Flight::Flying);
    WhenFlight(ready, "AirBrake", Flight::AirBrake);
    WhenFlight(ready, "FlyLanding", Flight::Landing);
    WhenFlight(ready, "FlyFalling", Flight::Falling);
    WhenFlight(ready, "Free Locomotion", Flight::None);
    engine::AnimatorState& brake = base.AddState("AirBrake", 1.0f, true);
    WhenFlight(brake, kFlying, Flight::Flying);
    WhenFlight(brake, "FlyLanding", Flight::Landing);
    WhenFlight(brake, "FlyFalling", Flight::Falling);
    WhenFlight(brake, "Free Locomotion", Flight::None);
    for (const char* descent : {"FlyLanding", "FlyFalling"})
        WhenFlight(base.AddState(descent, 1.0f, true), "Free Locomotion", Flight::None);
    base.AddState(std::string(SoftFlyingAnimator::LandHard.name), 0.5f).AddTransition("Free Locomotion").hasExitTime =
        true;
}

using Hook = zkGrapplingHook::GrapplingHookStateType;
using Rope = zkGrapplingRope::GrapplingRopeStateType;

// Leaves a grappling state for the body's locomotion once its ability is back to None.
void BackWhenNone(engine::AnimatorState& state, const vAnimatorParameter& parameter) {
    WhenState(state.AddTransition("Free Locomotion"), parameter, 0);
}

engine::AnimatorState& AddThrow(engine::AnimatorControllerLayer& base, const vAnimatorStateName& name, float seconds,
                                float throwEvent, const char* throwCall, float readyEvent, const char* readyCall) {
    engine::AnimatorState& state = base.AddState(std::string(name.name), seconds);
    state.AddEvent(throwEvent, throwCall);
    state.AddEvent(readyEvent, readyCall);
    return state;
}

// The hook's throw follows "GrapplingHookState" 1 from anywhere; the hook cross-fades into its pull's
// state itself. The rope aims at 1, throws at 2 and cross-fades into its pull.
void AddGrappling(engine::AnimatorControllerLayer& base) {
    using A = GrapplingAnimator;
    WhenState(base.AddAnyStateTransition(std::string(A::GrapplingHookThrow.name)), A::GrapplingHookState,
              static_cast<int>(Hook::Throw))
        .duration = 0;
    BackWhenNone(AddThrow(base, A::GrapplingHookThrow, A::kHookThrowSeconds, A::kHookThrowEvent, "ThrowHook",
                          A::kHookReadyEvent, "ReadyToGrapple"),
                 A::GrapplingHookState);
    for (const vAnimatorStateName& pull : A::kHookPullStates)
        BackWhenNone(base.AddState(std::string(pull.name), 1.0f, true), A::GrapplingHookState);

    WhenState(base.AddAnyStateTransition(std::string(A::GrapplingRopeAiming.name)), A::GrapplingRopeState,
              static_cast<int>(Rope::Aiming));
    engine::AnimatorState& aiming = base.AddState(std::string(A::GrapplingRopeAiming.name), 1.0f, true);
    WhenState(aiming.AddTransition(std::string(A::GrapplingRopeThrow.name)), A::GrapplingRopeState,
              static_cast<int>(Rope::Throw))
        .duration = 0;
    BackWhenNone(aiming, A::GrapplingRopeState);
    BackWhenNone(AddThrow(base, A::GrapplingRopeThrow, A::kRopeThrowSeconds, A::kRopeThrowEvent, "ThrowRope",
                          A::kRopeReadyEvent, "ReadyToGrappleRope"),
                 A::GrapplingRopeState);
    BackWhenNone(base.AddState(std::string(A::GrapplingRopeMove.name), 1.0f, true), A::GrapplingRopeState);
}

using WallRun = zkWallRun::WallRunStateType;

void WhenWallRun(engine::AnimatorStateTransition& transition, WallRun state) {
    WhenState(transition, WallRunAnimator::WallRunState, static_cast<int>(state));
}

// The run on either side and the jump across follow "WallRunState" from wherever the hero is; the
// jump's clip plays at "AnimationSpeed", so that it lasts as long as the flight to the other wall,
// and lets the hero go there at its end.
void AddWallRun(engine::AnimatorControllerLayer& base) {
    struct Run {
        const char* state;
        WallRun value;
    };
    for (const Run& run :
         {Run{"WallRunL", WallRun::RunL}, Run{"WallRunR", WallRun::RunR}, Run{"WallJump", WallRun::Jump}}) {
        engine::AnimatorState& state = base.AddState(run.state, 1.0f, run.value != WallRun::Jump);
        WhenWallRun(state.AddTransition("Free Locomotion"), WallRun::None);
        WhenWallRun(base.AddAnyStateTransition(run.state), run.value);
    }
    engine::AnimatorState& jump = *base.FindState("WallJump");
    jump.speedParameter = std::string(zkAnimatorParameters::AnimationSpeed.name);
    jump.AddEvent(1.0f, "FinishWallJump");
}

// The roll ends itself at the end of its clip.
void AddLandingRoll(engine::AnimatorControllerLayer& base) {
    engine::AnimatorState& roll = base.AddState(std::string(LandingRollAnimator::LandingRoll.name), 0.7f);
    roll.AddEvent(0.9f, "FinishAction");
    roll.AddTransition("Free Locomotion").hasExitTime = true;
}

// Each move of the punch combo ends the strike at the end of its clip.
void AddPunchCombo(engine::AnimatorControllerLayer& base) {
    for (const vAnimatorStateName& move : HeroPowersAnimator::kStates) {
        engine::AnimatorState& state = base.AddState(std::string(move.name), 1.0f);
        state.AddEvent(0.95f, "DisableHandAndFootCollider");
        state.AddTransition("Free Locomotion").hasExitTime = true;
    }
}

// The powers' clips, each back to locomotion at its end; the lift holds its last pose while "Pick" does.
void AddPowerClips(engine::AnimatorControllerLayer& base) {
    using A = HeroPowersAnimator;
    for (const A::Clip& clip : A::kClips) {
        engine::AnimatorState& state = base.AddState(clip.state, clip.seconds);
        for (const A::ClipEvent& event : clip.events)
            if (event.call) state.AddEvent(event.at, event.call);
        state.AddTransition("Free Locomotion").hasExitTime = true;
    }
    const std::string pick(A::PickVehicle.name);
    engine::AnimatorState& lift = base.AddState(pick, A::kPickVehicleSeconds);
    lift.AddEvent(A::kPickVehicleAttach, "PickUpNearestVehicle");
    base.AddAnyStateTransition(pick).When(std::string(A::Pick.name), engine::AnimatorConditionMode::If);
    lift.AddTransition("Free Locomotion").When(std::string(A::Pick.name), engine::AnimatorConditionMode::IfNot);
}

using SwimMode = zkSwimming::SwimModeAnimatorState;
using SwimState = zkSwimming::SwimStateAnimatorState;

engine::AnimatorStateTransition& WhenSwim(engine::AnimatorStateTransition& transition, SwimMode mode, SwimState state) {
    transition
        .When(std::string(SwimmingAnimator::SwimMode.name), engine::AnimatorConditionMode::Equals,
              static_cast<float>(mode))
        .When(std::string(SwimmingAnimator::SwimState.name), engine::AnimatorConditionMode::Equals,
              static_cast<float>(state))
        .duration = SwimmingAnimator::kCrossFadeSeconds;
    return transition;
}

// The idle and swim loops follow "SwimMode" and "SwimState" from wherever the hero is; the swim loops
// stroke (their clips' "SetSwimMovement" switch), the idle ones glide. A dash pushes off a third of
// the way into its clip; the drowning clip ends in "SetDead". Every swim state gives the way back to
// locomotion once the mode is None.
void AddSwimming(engine::AnimatorControllerLayer& base) {
    using A = SwimmingAnimator;
    struct Loop {
        const vAnimatorStateName& state;
        bool strokes;
        SwimMode mode;
        std::initializer_list<SwimState> states;
    };
    const Loop loops[] = {
        {A::AboveWaterIdle, false, SwimMode::AboveWater, {SwimState::None}},
        {A::AboveWaterSwim, true, SwimMode::AboveWater, {SwimState::Swim}},
        {A::UnderWaterIdle, false, SwimMode::UnderWater, {SwimState::None}},
        {A::UnderWaterSwim, true, SwimMode::UnderWater, {SwimState::Swim, SwimState::SwimUp, SwimState::SwimDown}},
    };
    for (const Loop& loop : loops) {
        const std::string name(loop.state.name);
        base.AddState(name, 1.0f, true).AddEvent(0.05f, "SetSwimMovement", loop.strokes);
        for (SwimState state : loop.states) WhenSwim(base.AddAnyStateTransition(name), loop.mode, state);
    }
    // Down from the surface strokes like under water.
    WhenSwim(base.AddAnyStateTransition(std::string(A::UnderWaterSwim.name)), SwimMode::AboveWater,
             SwimState::SwimDown);
    for (const vAnimatorStateName& dash :
         {A::SwimDashUp, A::SwimDashForwardAboveWater, A::SwimDashForwardUnderWater, A::SwimDashDown})
        base.AddState(std::string(dash.name), 1.2f).AddEvent(0.33f, "StartSwimDashAction");
    base.AddState(std::string(A::DivingAboveWater.name), 1.0f).AddEvent(0.05f, "SetSwimMovement", true);
    base.AddState(std::string(A::DivingStart.name), 1.0f, true);
    base.AddState(std::string(A::SwimDeath.name), 2.0f).AddEvent(1.0f, "SetDead");
    for (const vAnimatorStateName& state : A::kStates)
        base.FindState(state.name)
            ->AddTransition("Free Locomotion")
            .When(std::string(A::SwimMode.name), engine::AnimatorConditionMode::Equals,
                  static_cast<float>(SwimMode::None))
            .duration = A::kCrossFadeSeconds;
}

using Riding = zkMotorcycleRider::MotorcycleRidingState;

void WhenRider(engine::AnimatorState& from, std::string_view to, Riding state) {
    WhenState(from.AddTransition(std::string(to)), MotorcycleRiderAnimator::RiderState, static_cast<int>(state))
        .duration = 0.2f;
}

// The clips' lengths in seconds: getting on from near, from far, and getting off; the dummy states
// stand for getting on and off without animation.
struct RidingClip {
    vAnimatorStateName state;
    float length;
};
constexpr RidingClip kGetOnClips[] = {
    {MotorcycleRiderAnimator::GetOnNearLeft, 1.0f}, {MotorcycleRiderAnimator::GetOnNearRight, 1.0f},
    {MotorcycleRiderAnimator::GetOnFarLeft, 1.4f},  {MotorcycleRiderAnimator::GetOnFarRight, 1.4f},
    {MotorcycleRiderAnimator::GetOnDummy, 0.1f},
};
constexpr RidingClip kGetOffClips[] = {
    {MotorcycleRiderAnimator::GetOffLeft, 0.9f},
    {MotorcycleRiderAnimator::GetOffRight, 0.9f},
    {MotorcycleRiderAnimator::GetOffDummy, 0.1f},
};

// The rider cross-fades into a get-on or get-off state; "RiderState" takes the hero on to the seat,
// and back on foot once the rider is off (a forced exit leaves the seat or the get-on at once).
void AddMotorcycleRiding(engine::AnimatorControllerLayer& base) {
    const std::string riding(MotorcycleRiderAnimator::Riding.name);
    for (const RidingClip& getOn : kGetOnClips) {
        engine::AnimatorState& state = base.AddState(std::string(getOn.state.name), getOn.length);
        WhenRider(state, riding, Riding::Riding);
        WhenRider(state, "Free Locomotion", Riding::None);
    }
    WhenRider(base.AddState(riding, 1.0f, true), "Free Locomotion", Riding::None);
    for (const RidingClip& getOff : kGetOffClips)
        WhenRider(base.AddState(std::string(getOff.state.name), getOff.length), "Free Locomotion", Riding::None);
}

// Getting into a car ends seated; getting out ends on foot. The seat is left for the feet when the
// ride ends at once (an interrupt or a throw).
void AddVehicleRiding(engine::AnimatorControllerLayer& base) {
    constexpr const char* kSeated = "VehicleSeated";
    base.AddState(kSeated, 1.0f, true)
        .AddTransition("Free Locomotion")
        .When(std::string(VehicleRiderAnimator::VehicleRiderState.name), engine::AnimatorConditionMode::Equals,
              static_cast<float>(VehicleRidingState::None));
    for (int i = 0; i < static_cast<int>(VehicleRiderAnimator::kStates.size()); ++i) {
        const bool enter = VehicleRiderAnimator::IsEnterState(i);
        base.AddState(std::string(VehicleRiderAnimator::kStates[i].name), enter ? 1.2f : 1.0f)
            .AddTransition(enter ? kSeated : "Free Locomotion")
            .hasExitTime = true;
    }
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MakeHeroAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>("Hero");
    AddParameters(*controller);
    engine::AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    base.ikPass = true;  // the climbing hands, the rider's hands and feet
    AddLocomotion(base);
    AddMeleeAttacks(base);
    AddFlying(base);
    AddGrappling(base);
    AddWallRun(base);
    AddLandingRoll(base);
    AddSwimming(base);
    AddPunchCombo(base);
    AddPowerClips(base);
    AddMotorcycleRiding(base);
    AddVehicleRiding(base);
    return controller;
}

}  // namespace scenes::world
