#pragma once
// What the wall run shares with the hero's animator controller: the integer its run state is kept in
// (the values of zkWallRun::WallRunStateType). Its speed goes to the pack's "AnimationSpeed".
#include <array>

#include "kits/third_person/character/vAnimatorParameters.h"

struct WallRunAnimator {
    static constexpr vAnimatorParameter WallRunState{"WallRunState", engine::AnimatorControllerParameterType::Int};
    static constexpr std::array kParameters{WallRunState};
};
