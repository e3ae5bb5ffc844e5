// Layers add their declared animator parameters to one controller: a name two layers share is held
// once, and a name declared with another type than the controller holds keeps the held type, with a
// warning.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/testing/EngineTest.h"
#include "kits/third_person/character/vAnimatorParameters.h"

namespace {

using Type = engine::AnimatorControllerParameterType;

class AnimatorParametersTest : public engine::testing::EngineTest {};

TEST_F(AnimatorParametersTest, ASharedNameIsHeldOnceAndAClashKeepsTheHeldTypeWithAWarning) {
    engine::AnimatorController controller("Hero");
    constexpr std::array first{vAnimatorParameter{"MoveSet_ID", Type::Float}, vAnimatorParameter{"Mode", Type::Int}};
    constexpr std::array second{vAnimatorParameter{"MoveSet_ID", Type::Float}, vAnimatorParameter{"Mode", Type::Bool},
                                vAnimatorParameter{"Dive", Type::Trigger}};
    AddAnimatorParameters(controller, first);
    EXPECT_EQ(log().Count(engine::LogLevel::Warning), 0);
    AddAnimatorParameters(controller, second);
    ASSERT_EQ(controller.parameters.size(), 3u);
    EXPECT_EQ(controller.parameters[0].name, "MoveSet_ID");
    EXPECT_EQ(controller.parameters[1].type, Type::Int);
    EXPECT_EQ(controller.parameters[2].type, Type::Trigger);
    ASSERT_EQ(log().Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log().entries().back().message,
              "The animator controller \"Hero\" holds \"Mode\" of type int; another layer declares it of type bool. "
              "It keeps type int.");
}

// A writer keeps the places of the layer's parameters and finds them again when the animator takes up
// another controller, whose parameters stand elsewhere; a parameter the controller lacks is not written,
// quietly, and one it holds with another type is reported as a write by id is.
TEST_F(AnimatorParametersTest, WritesFollowTheControllerTheAnimatorTakesUp) {
    using P = vAnimatorParameters;
    auto first = std::make_shared<engine::AnimatorController>("First");
    AddAnimatorParameters(*first, P::Declared());
    first->AddLayer("Base Layer").AddState("Idle", 1.0f, true);
    auto second = std::make_shared<engine::AnimatorController>("Second");
    second->AddFloat("IsGrounded");  // another type than the layer's
    second->AddBool(std::string(P::Name(P::IsDead)));
    second->AddFloat("Padding");
    second->AddFloat("InputMagnitude");
    second->AddLayer("Base Layer").AddState("Idle", 1.0f, true);

    engine::Animator& animator = Create("walker").AddComponent<engine::Animator>();
    animator.SetController(first);
    P parameters;
    parameters.Refresh(animator);
    parameters.WriteFloat(animator, P::InputMagnitude, 0.5f);
    parameters.WriteBool(animator, P::IsGrounded, true);
    EXPECT_FLOAT_EQ(animator.GetFloat(P::Hash(P::InputMagnitude)), 0.5f);
    EXPECT_TRUE(animator.GetBool(P::Hash(P::IsGrounded)));

    animator.SetController(second);
    parameters.Refresh(animator);
    EXPECT_FALSE(parameters.Has(P::InputVertical));
    EXPECT_TRUE(parameters.Has(P::IsGrounded));
    for (int i = 0; i < 2; ++i) {
        parameters.WriteDampedFloat(animator, P::InputMagnitude, 1.0f, 0.0f);
        parameters.WriteDampedFloat(animator, P::InputVertical, 1.0f, 0.1f);
        parameters.WriteBool(animator, P::IsDead, true);
        parameters.WriteBool(animator, P::IsGrounded, true);
    }
    EXPECT_FLOAT_EQ(animator.GetFloat("InputMagnitude"), 1.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Padding"), 0.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("IsGrounded"), 0.0f);
    EXPECT_TRUE(animator.GetBool(P::Hash(P::IsDead)));
    ASSERT_EQ(log().Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log().entries().back().message,
              "Animator on \"walker\": no bool parameter with id " + std::to_string(P::Hash(P::IsGrounded)) + ".");
}

}  // namespace
