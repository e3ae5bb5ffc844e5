#pragma once
// What the hero's power controller shares with the hero's animator controller: the states of the
// punch combo, each ending in the animation event that ends the strike (DisableHandAndFootCollider).
#include <array>

#include "kits/third_person/character/vAnimatorParameters.h"

struct HeroPowersAnimator {
    static constexpr vAnimatorStateName PushBackPunch{"PushBackPunch"};
    static constexpr vAnimatorStateName PushUpPunch{"PushUpPunch"};
    static constexpr vAnimatorStateName PushBackKick{"PushBackKick"};
    static constexpr vAnimatorStateName PushupKick{"PushupKick"};
    static constexpr vAnimatorStateName PushRollPunch{"PushRollPunch"};
    static constexpr std::array kStates{PushBackPunch, PushUpPunch, PushBackKick, PushupKick, PushRollPunch};
};
