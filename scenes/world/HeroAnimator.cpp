#include "scenes/world/HeroAnimator.h"

#include "engine/animation/AnimatorController.h"
#include "kits/third_person/character/vAnimatorTag.h"

namespace scenes::world {

namespace {

constexpr const char* kFloats[] = {"InputHorizontal", "InputVertical", "InputMagnitude", "GroundDistance",
                                   "GroundAngle", "VerticalVelocity", "AnimationSpeed", "HorizontalInput",
                                   "VerticalInput", "HorizontalVelocity"};
constexpr const char* kBools[] = {"IsGrounded", "IsCrouching", "IsStrafing", "IsSprinting", "IsSliding", "isDead",
                                  "IgnoreFalling", "IgnoreGravity", "FlipAnimation", "IsFreeClimb"};
constexpr const char* kInts[] = {"MoveSet_ID", "ReactionID"};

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

}  // namespace

std::shared_ptr<engine::AnimatorController> MakeHeroAnimator() {
    auto controller = std::make_shared<engine::AnimatorController>("Hero");
    AddParameters(*controller);
    AddLocomotion(controller->AddLayer("Base Layer"));
    return controller;
}

}  // namespace scenes::world
