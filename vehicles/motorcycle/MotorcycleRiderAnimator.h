#pragma once
// What the motorcycle rider shares with the hero's animator controller: the integer its state is
// written to (the values of zkMotorcycleRider::MotorcycleRidingState), the get-on and get-off states it
// cross-fades into, and the state the controller plays while the hero sits on the bike. The floats
// of its steering and throttle are the kit's "InputHorizontal" and "InputVertical".
#include <array>

#include "kits/third_person/character/vAnimatorParameters.h"

struct MotorcycleRiderAnimator {
    static constexpr vAnimatorParameter RiderState{"RiderState", engine::AnimatorControllerParameterType::Int};
    static constexpr std::array kParameters{RiderState};

    static constexpr vAnimatorStateName GetOnNearLeft{"GetOnMotorcycle_L_Near"};
    static constexpr vAnimatorStateName GetOnNearRight{"GetOnMotorcycle_R_Near"};
    static constexpr vAnimatorStateName GetOnFarLeft{"GetOnMotorcycle_L_Far"};
    static constexpr vAnimatorStateName GetOnFarRight{"GetOnMotorcycle_R_Far"};
    static constexpr vAnimatorStateName GetOffLeft{"GetOffMotorcycle_L"};
    static constexpr vAnimatorStateName GetOffRight{"GetOffMotorcycle_R"};
    static constexpr vAnimatorStateName GetOnDummy{"GetOnMotorcycle_Dummy"};  // getting on without animation
    static constexpr vAnimatorStateName GetOffDummy{"GetOffMotorcycle_Dummy"};
    static constexpr vAnimatorStateName Riding{"MotorcycleRiding"};  // seated
    static constexpr std::array kStates{GetOnNearLeft, GetOnNearRight, GetOnFarLeft, GetOnFarRight, GetOffLeft,
                                        GetOffRight,   GetOnDummy,     GetOffDummy,  Riding};
};
