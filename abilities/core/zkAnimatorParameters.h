#pragma once
// The pack's animator parameter ids, each the animator's hash of its name.
#include "engine/animation/AnimatorHash.h"

struct zkAnimatorParameters {
    static constexpr int AnimationSpeed = engine::AnimatorHash("AnimationSpeed");
    static constexpr int HorizontalInput = engine::AnimatorHash("HorizontalInput");
    static constexpr int VerticalInput = engine::AnimatorHash("VerticalInput");
    static constexpr int MoveSet_ID = engine::AnimatorHash("MoveSet_ID");
    static constexpr int HorizontalVelocity = engine::AnimatorHash("HorizontalVelocity");
    static constexpr int IgnoreFalling = engine::AnimatorHash("IgnoreFalling");
    static constexpr int IgnoreGravity = engine::AnimatorHash("IgnoreGravity");
    static constexpr int FlipAnimation = engine::AnimatorHash("FlipAnimation");
};
