#pragma once
// What the landing roll shares with the hero's animator controller: the state it cross-fades into,
// whose clip calls FinishAction at its end, and the length of that cross-fade.
#include <array>

#include "kits/third_person/character/vAnimatorParameters.h"

struct LandingRollAnimator {
    static constexpr vAnimatorStateName LandingRoll{"LandingRoll"};
    static constexpr std::array kStates{LandingRoll};

    static constexpr float kCrossFadeSeconds = 0.2f;
};
