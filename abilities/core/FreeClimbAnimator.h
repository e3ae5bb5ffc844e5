#pragma once
// What the free climb shares with the hero's animator controller: the bool it keeps while the hero
// holds a wall.
#include <array>

#include "kits/third_person/character/vAnimatorParameters.h"

struct FreeClimbAnimator {
    static constexpr vAnimatorParameter IsFreeClimb{"IsFreeClimb", engine::AnimatorControllerParameterType::Bool};
    static constexpr std::array kParameters{IsFreeClimb};
};
