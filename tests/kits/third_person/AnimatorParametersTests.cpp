// Layers add their declared animator parameters to one controller: a name two layers share is held
// once, and a name declared with another type than the controller holds keeps the held type, with a
// warning.
#include <gtest/gtest.h>

#include <array>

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

}  // namespace
