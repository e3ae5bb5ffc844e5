#include "scenes/world/HeroAnimator.h"

#include "abilities/flying/zkSoftFlying.h"
#include "engine/animation/AnimatorController.h"
#include "kits/third_person/character/vAnimatorTag.h"

namespace scenes::world {

namespace {

constexpr const char* kFloats[] = {"InputHorizontal", "InputVertical",      "InputMagnitude", "GroundDistance",
                                   "GroundAngle",     "VerticalVelocity",   "AnimationSpeed", "HorizontalInput",
                                   "VerticalInput",   "HorizontalVelocity", "MoveSet_ID"};
constexpr const char* kBools[] = {"IsGrounded", "IsCrouching",   "IsStrafing",    "IsSprinting",   "IsSliding",
                                  "isDead",     "IgnoreFalling", "IgnoreGravity", "FlipAnimation", "IsFreeClimb"};
constexpr const char* kInts[] = {"ReactionID", "FlyingState"};

void AddParameters(engine::AnimatorController& controller) {
    for (const char* name : kFloats) controller.AddFloat(name);
    for (const char* name : kBools) controller.AddBool(name);
    for (const char* name : kInts) controller.AddInt(name);
    controller.AddTrigger("TriggerReaction");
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

using Flight = zkSoftFlying::FlyingAnimatorState;

void WhenFlight(engine::AnimatorState& from, const char* to, Flight flight) {
    from.AddTransition(to)
        .When("FlyingState", engine::AnimatorConditionMode::Equals, static_cast<float>(flight))
        .duration = 0.1f;
}

// The flight fades into "JumpToFlying" (from the ground) or "SoftFlying" (from the air) and, after a
// soft crash near the ground, into "LandHard"; the other states follow "FlyingState", and every
// flight state has a way out for each state its flight can turn into. The ready-to-boost clip
// starts the boost.
void AddFlying(engine::AnimatorControllerLayer& base) {
    engine::AnimatorState& liftOff = base.AddState("JumpToFlying", 0.8f);
    WhenFlight(liftOff, "SoftFlying", Flight::Flying);
    WhenFlight(liftOff, "AirBrake", Flight::AirBrake);
    WhenFlight(liftOff, "FlyLanding", Flight::Landing);
    WhenFlight(liftOff, "FlyFalling", Flight::Falling);
    WhenFlight(liftOff, "Free Locomotion", Flight::None);
    engine::AnimatorState& flying = base.AddState("SoftFlying", 1.0f, true);
    WhenFlight(flying, "ReadyToBoost", Flight::ReadyToBoost);
    WhenFlight(flying, "AirBrake", Flight::AirBrake);
    WhenFlight(flying, "FlyLanding", Flight::Landing);
    WhenFlight(flying, "FlyFalling", Flight::Falling);
    WhenFlight(flying, "Free Locomotion", Flight::None);
    engine::AnimatorState& ready = base.AddState("ReadyToBoost", 0.4f);
    ready.AddEvent(0.5f, "StartBoost");
    WhenFlight(ready, "SoftFlying", Flight::Flying);
    WhenFlight(ready, "AirBrake", Flight::AirBrake);
    WhenFlight(ready, "FlyLanding", Flight::Landing);
    WhenFlight(ready, "FlyFalling", Flight::Falling);
    WhenFlight(ready, "Free Locomotion", Flight::None);
    engine::AnimatorState& brake = base.AddState("AirBrake", 1.0f, true);
    WhenFlight(brake, "SoftFlying", Flight::Flying);
    WhenFlight(brake, "FlyLanding", Flight::Landing);
    WhenFlight(brake, "FlyFalling", Flight::Falling);
    WhenFlight(brake, "Free Locomotion", Flight::None);
    for (const char* descent : {"FlyLanding", "FlyFalling"})
        WhenFlight(base.AddState(descent, 1.0f, true), "Free Locomotion", Flight::None);
    base.AddState("LandHard", 0.5f).AddTransition("Free Locomotion").hasExitTime = true;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MakeHeroAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>("Hero");
    AddParameters(*controller);
    engine::AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    base.ikPass = true;  // the climbing hands
    AddLocomotion(base);
    AddFlying(base);
    return controller;
}

}  // namespace scenes::world
