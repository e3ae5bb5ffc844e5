#include "scenes/world/HeroAnimator.h"

#include <string>
#include <string_view>

#include "abilities/core/FreeClimbAnimator.h"
#include "abilities/core/zkAnimatorParameters.h"
#include "abilities/flying/SoftFlyingAnimator.h"
#include "abilities/flying/zkSoftFlying.h"
#include "engine/animation/AnimatorController.h"
#include "kits/third_person/character/vAnimatorParameters.h"
#include "kits/third_person/character/vAnimatorTag.h"
#include "kits/third_person/combat/vMeleeAttackControl.h"
#include "kits/third_person/combat/vMeleeCombatAnimator.h"
#include "vehicles/motorcycle/MotorcycleRiderAnimator.h"
#include "vehicles/motorcycle/zkMotorcycleRider.h"

namespace scenes::world {

namespace {

// The vocabulary of every layer the hero plays, each declared by its layer.
void AddParameters(engine::AnimatorController& controller) {
    AddAnimatorParameters(controller, vAnimatorParameters::Declared());
    AddAnimatorParameters(controller, vCharacterAnimatorParameters::kDeclared);
    AddAnimatorParameters(controller, zkAnimatorParameters::kDeclared);
    AddAnimatorParameters(controller, FreeClimbAnimator::kParameters);
    AddAnimatorParameters(controller, SoftFlyingAnimator::kParameters);
    AddAnimatorParameters(controller, MotorcycleRiderAnimator::kParameters);
    AddAnimatorParameters(controller, vMeleeCombatAnimator::kParameters);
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

using Flight = zkSoftFlying::FlyingAnimatorState;

void WhenFlight(engine::AnimatorState& from, std::string_view to, Flight flight) {
    from.AddTransition(std::string(to))
        .When(std::string(SoftFlyingAnimator::FlyingState.name), engine::AnimatorConditionMode::Equals,
              static_cast<float>(flight))
        .duration = 0.1f;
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

using Riding = zkMotorcycleRider::MotorcycleRidingState;

void WhenRider(engine::AnimatorState& from, std::string_view to, Riding state) {
    from.AddTransition(std::string(to))
        .When(std::string(MotorcycleRiderAnimator::RiderState.name), engine::AnimatorConditionMode::Equals,
              static_cast<float>(state))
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

}  // namespace

std::shared_ptr<engine::AnimatorController> MakeHeroAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>("Hero");
    AddParameters(*controller);
    engine::AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    base.ikPass = true;  // the climbing hands, the rider's hands and feet
    AddLocomotion(base);
    AddMeleeAttacks(base);
    AddFlying(base);
    AddMotorcycleRiding(base);
    return controller;
}

}  // namespace scenes::world
