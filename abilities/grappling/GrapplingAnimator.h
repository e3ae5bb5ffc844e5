#pragma once
// What the grappling hook and rope share with the hero's animator controller: the integers their
// states are written to (the values of zkGrapplingHook::GrapplingHookStateType and
// zkGrapplingRope::GrapplingRopeStateType), the hook's look angle, the states they cross-fade into by
// name, and their throw clips. Each throw clip calls two animation events: the first throws the line,
// the second starts the pull. A throw whose second event never comes is given up once it has lasted
// as long as its clip.
#include <array>

#include "kits/third_person/character/vAnimatorParameters.h"

struct GrapplingAnimator {
    using Type = engine::AnimatorControllerParameterType;
    static constexpr vAnimatorParameter GrapplingHookState{"GrapplingHookState", Type::Int};
    static constexpr vAnimatorParameter LookAngleH{"LookAngleH", Type::Float};
    static constexpr vAnimatorParameter GrapplingRopeState{"GrapplingRopeState", Type::Int};
    static constexpr std::array kParameters{GrapplingHookState, LookAngleH, GrapplingRopeState};

    // The hook's pull, one state per zkGrapplingHook::GrapplingAnimationType, named after it.
    static constexpr vAnimatorStateName GrapplingTwistFlip{"GrapplingTwistFlip"};
    static constexpr vAnimatorStateName GrapplingSwing{"GrapplingSwing"};
    static constexpr vAnimatorStateName GrapplingUp{"GrapplingUp"};
    static constexpr vAnimatorStateName GrapplingNormal{"GrapplingNormal"};
    static constexpr std::array kHookPullStates{GrapplingTwistFlip, GrapplingSwing, GrapplingUp, GrapplingNormal};
    // The rope's pull.
    static constexpr vAnimatorStateName GrapplingRopeMove{"GrapplingRopeMove"};
    // The throws and the rope's aiming pose, entered from the state integers.
    static constexpr vAnimatorStateName GrapplingHookThrow{"GrapplingHookThrow"};
    static constexpr vAnimatorStateName GrapplingRopeAiming{"GrapplingRopeAiming"};
    static constexpr vAnimatorStateName GrapplingRopeThrow{"GrapplingRopeThrow"};
    static constexpr std::array kStates{GrapplingTwistFlip,  GrapplingSwing,    GrapplingUp,
                                        GrapplingNormal,     GrapplingRopeMove, GrapplingHookThrow,
                                        GrapplingRopeAiming, GrapplingRopeThrow};

    static constexpr float kPullCrossFadeSeconds = 0.1f;  // fixed time

    // The throw clips: seconds, and the normalised times of their two events.
    static constexpr float kHookThrowSeconds = 0.8f;
    static constexpr float kHookThrowEvent = 0.25f;  // ThrowHook
    static constexpr float kHookReadyEvent = 0.6f;   // ReadyToGrapple
    static constexpr float kRopeThrowSeconds = 0.6f;
    static constexpr float kRopeThrowEvent = 0.2f;  // ThrowRope
    static constexpr float kRopeReadyEvent = 0.5f;  // ReadyToGrappleRope
};
