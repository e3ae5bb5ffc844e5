#pragma once
// What soft flying shares with the hero's animator controller: the integer its state is written to
// (the values of zkSoftFlying::FlyingAnimatorState), the states it cross-fades into, and the length
// of those cross-fades. The parameters it shares with the body are the kit's and the pack's.
#include <array>

#include "kits/third_person/character/vAnimatorParameters.h"

struct SoftFlyingAnimator {
    static constexpr vAnimatorParameter FlyingState{"FlyingState", engine::AnimatorControllerParameterType::Int};
    static constexpr std::array kParameters{FlyingState};

    static constexpr vAnimatorStateName JumpToFlying{"JumpToFlying"};  // the lift-off from the ground
    static constexpr vAnimatorStateName SoftFlying{"SoftFlying"};      // a start from the air
    static constexpr vAnimatorStateName LandHard{"LandHard"};          // a soft crash near the ground
    static constexpr std::array kStates{JumpToFlying, SoftFlying, LandHard};

    static constexpr float kCrossFadeSeconds = 0.25f;
};
