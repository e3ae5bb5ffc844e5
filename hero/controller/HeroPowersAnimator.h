#pragma once
// What the hero's power controller shares with the hero's animator controller: the states of the
// punch combo, each ending in the animation event that ends the strike (DisableHandAndFootCollider),
// and the clips of the other powers with the events that run them.
#include <array>

#include "kits/third_person/character/vAnimatorParameters.h"

struct HeroPowersAnimator {
    static constexpr vAnimatorStateName PushBackPunch{"PushBackPunch"};
    static constexpr vAnimatorStateName PushUpPunch{"PushUpPunch"};
    static constexpr vAnimatorStateName PushBackKick{"PushBackKick"};
    static constexpr vAnimatorStateName PushupKick{"PushupKick"};
    static constexpr vAnimatorStateName PushRollPunch{"PushRollPunch"};
    static constexpr std::array kStates{PushBackPunch, PushUpPunch, PushBackKick, PushupKick, PushRollPunch};

    // The vehicle is lifted while "Pick" holds: the lift's clip puts it into the hand.
    static constexpr vAnimatorParameter Pick{"Pick", engine::AnimatorControllerParameterType::Bool};
    // The gorilla body walks by this and yells when it has stood still a while.
    static constexpr vAnimatorParameter IsWalking{"isWalking", engine::AnimatorControllerParameterType::Bool};
    static constexpr std::array kParameters{Pick, IsWalking};
    static constexpr vAnimatorStateName PickVehicle{"PickVehicle"};

    // A power's clip: its length and the events it calls, at normalized times.
    struct ClipEvent {
        float at;
        const char* call;
    };
    struct Clip {
        const char* state;
        float seconds;
        std::array<ClipEvent, 3> events;  // those with no call are none
    };
    static constexpr std::array kClips{
        Clip{"AreaRage", 1.2f, {{{0.1f, "StartJumpEvent"}, {0.7f, "StopJumpEvent"}, {0.75f, "StartGroundHitParticle"}}}},
        Clip{"Clap", 1.0f, {{{0.5f, "ApplyForwardForceToObjectsInArea"}, {}, {}}}},
        Clip{"GroundHit", 1.0f, {{{0.5f, "ForceAppliedUpwardDirection"}, {}, {}}}},
        Clip{"PickStone", 0.6f, {}},
        Clip{"ThrowStone", 0.5f, {}},
        Clip{"Yell", 1.5f, {}},
    };
    static constexpr float kPickVehicleSeconds = 1.0f;
    static constexpr float kPickVehicleAttach = 0.6f;  // normalized time the vehicle reaches the hand
};
