#pragma once
// What the vehicle rider shares with the character's animator controller: the parameters it writes
// (it reads the motorcycle rider's "RiderState" too), and the enter and exit states it plays by name: one per
// EnterAnimation value but None, then one per ExitAnimation value but None, in the values' order. The states of an
// entry's match targets are the scene's own.
#include <array>
#include <string_view>

#include "kits/third_person/character/vAnimatorParameters.h"
#include "vehicles/riding/zkVehicleEntry.h"

struct VehicleRiderAnimator {
    using Type = engine::AnimatorControllerParameterType;
    static constexpr vAnimatorParameter VehicleRidingMode{"VehicleRidingMode", Type::Float};  // a VehicleRidingMode
    static constexpr vAnimatorParameter VehicleRiderState{"VehicleRiderState", Type::Int};    // a VehicleRidingState
    static constexpr vAnimatorParameter RotationMagnitude{"RotationMagnitude", Type::Float};  // the head's yaw
    static constexpr std::array kParameters{VehicleRidingMode, VehicleRiderState, RotationMagnitude};

    static constexpr int kAnimationCount = 12;  // values of each enumeration but None
    static constexpr std::array kStates{
        vAnimatorStateName{"Low_Enter_L"},    vAnimatorStateName{"Low_Enter_NoDoor_L"},
        vAnimatorStateName{"Low_Enter_R"},    vAnimatorStateName{"Low_Enter_NoDoor_R"},
        vAnimatorStateName{"Step_Enter_L"},   vAnimatorStateName{"Step_Enter_NoDoor_L"},
        vAnimatorStateName{"Step_Enter_R"},   vAnimatorStateName{"Step_Enter_NoDoor_R"},
        vAnimatorStateName{"Bus_Enter"},      vAnimatorStateName{"Bend_Enter"},
        vAnimatorStateName{"Bend_Run_Enter"}, vAnimatorStateName{"Stand_Enter"},
        vAnimatorStateName{"Low_Exit_L"},     vAnimatorStateName{"Low_Exit_NoDoor_L"},
        vAnimatorStateName{"Low_Exit_R"},     vAnimatorStateName{"Low_Exit_NoDoor_R"},
        vAnimatorStateName{"Step_Exit_L"},    vAnimatorStateName{"Step_Exit_NoDoor_L"},
        vAnimatorStateName{"Step_Exit_R"},    vAnimatorStateName{"Step_Exit_NoDoor_R"},
        vAnimatorStateName{"Bus_Exit"},       vAnimatorStateName{"Bend_Exit"},
        vAnimatorStateName{"Bend_Run_Exit"},  vAnimatorStateName{"Stand_Exit"},
    };

    // The state of a value; empty for None.
    static constexpr std::string_view Name(EnterAnimation animation) { return At(static_cast<int>(animation) - 1); }
    static constexpr std::string_view Name(ExitAnimation animation) {
        return animation == ExitAnimation::None ? std::string_view{}
                                                : At(kAnimationCount + static_cast<int>(animation) - 1);
    }
    static constexpr bool IsEnterState(int index) { return index < kAnimationCount; }

private:
    static constexpr std::string_view At(int index) {
        return index < 0 || index >= static_cast<int>(kStates.size()) ? std::string_view{} : kStates[index].name;
    }
};
