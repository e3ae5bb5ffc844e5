#pragma once
// What swimming shares with the hero's animator controller: the two integers its mode and state are
// written to (the values of zkSwimming::SwimModeAnimatorState and SwimStateAnimatorState), the states
// it cross-fades into, and the lengths of those cross-fades. The state names are the defaults of the
// component's animation fields and of the diving spot's. The floats it writes are the kit's and the
// pack's.
#include <array>

#include "kits/third_person/character/vAnimatorParameters.h"

struct SwimmingAnimator {
    static constexpr vAnimatorParameter SwimMode{"SwimMode", engine::AnimatorControllerParameterType::Int};
    static constexpr vAnimatorParameter SwimState{"SwimState", engine::AnimatorControllerParameterType::Int};
    static constexpr std::array kParameters{SwimMode, SwimState};

    static constexpr vAnimatorStateName AboveWaterIdle{"AboveWater_Idle"};
    static constexpr vAnimatorStateName AboveWaterSwim{"AboveWater_Swim"};
    static constexpr vAnimatorStateName UnderWaterIdle{"UnderWater_Idle"};
    static constexpr vAnimatorStateName UnderWaterSwim{"UnderWater_Swim"};
    static constexpr vAnimatorStateName DivingAboveWater{"DivingAboveWater"};  // the dive from standing
    static constexpr vAnimatorStateName DivingStart{"Diving_Start"};           // the diving spot's jump
    static constexpr vAnimatorStateName SwimDashUp{"SwimDash_U"};
    static constexpr vAnimatorStateName SwimDashForwardAboveWater{"SwimDash_FAboveWater"};
    static constexpr vAnimatorStateName SwimDashForwardUnderWater{"SwimDash_FUnderWater"};
    static constexpr vAnimatorStateName SwimDashDown{"SwimDash_D"};
    static constexpr vAnimatorStateName SwimDeath{"SwimDeath"};
    static constexpr std::array kStates{AboveWaterIdle,
                                        AboveWaterSwim,
                                        UnderWaterIdle,
                                        UnderWaterSwim,
                                        DivingAboveWater,
                                        DivingStart,
                                        SwimDashUp,
                                        SwimDashForwardAboveWater,
                                        SwimDashForwardUnderWater,
                                        SwimDashDown,
                                        SwimDeath};

    static constexpr float kCrossFadeSeconds = 0.25f;  // into the swim, idle and dive states
    static constexpr float kDashFadeSeconds = 0.2f;    // into a dash and into drowning
};
