#pragma once
// The pack's animator parameters, each with its id (the animator's hash of its name) and its type,
// and the table a controller builder adds.
#include <array>

#include "kits/third_person/character/vAnimatorParameters.h"

struct zkAnimatorParameters {
    using Type = engine::AnimatorControllerParameterType;
    static constexpr vAnimatorParameter AnimationSpeed{"AnimationSpeed", Type::Float};
    static constexpr vAnimatorParameter HorizontalInput{"HorizontalInput", Type::Float};
    static constexpr vAnimatorParameter VerticalInput{"VerticalInput", Type::Float};
    static constexpr vAnimatorParameter MoveSet_ID{"MoveSet_ID", Type::Float};
    static constexpr vAnimatorParameter HorizontalVelocity{"HorizontalVelocity", Type::Float};
    static constexpr vAnimatorParameter IgnoreFalling{"IgnoreFalling", Type::Bool};
    static constexpr vAnimatorParameter IgnoreGravity{"IgnoreGravity", Type::Bool};
    static constexpr vAnimatorParameter FlipAnimation{"FlipAnimation", Type::Bool};
    static constexpr std::array kDeclared{AnimationSpeed,     HorizontalInput, VerticalInput, MoveSet_ID,
                                          HorizontalVelocity, IgnoreFalling,   IgnoreGravity, FlipAnimation};
};
