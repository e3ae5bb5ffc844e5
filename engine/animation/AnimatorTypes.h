#pragma once
// Small value types shared by the animator, its controller and the legacy animation component.
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

// How a transition condition tests its parameter: If / IfNot for bools and triggers, the others
// compare the value with the condition's threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// Normal follows scaled game time; UnscaledTime keeps animating while the game is paused.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

// The body part that target matching brings to the match position.
enum class AvatarTarget { Root, Body, LeftFoot, RightFoot, LeftHand, RightHand };

// Per world axis, how much of the position is matched; and how much of the rotation.
struct MatchTargetWeightMask {
    Vector3 positionXYZWeight = Vector3::one;
    float rotationWeight = 1.0f;
};

// A clip as the headless engine knows it: a name and a length in seconds.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
};

}  // namespace engine
