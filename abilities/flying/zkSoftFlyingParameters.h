#pragma once
// The animator parameters and states soft flying writes and plays (besides the pack's own ids), and
// the capsule axes it switches between.
#include "engine/animation/AnimatorHash.h"

namespace zkSoftFlyingParameters {

inline constexpr int InputHorizontal = engine::AnimatorHash("InputHorizontal");
inline constexpr int InputVertical = engine::AnimatorHash("InputVertical");
inline constexpr int VerticalVelocity = engine::AnimatorHash("VerticalVelocity");
inline constexpr int GroundDistance = engine::AnimatorHash("GroundDistance");
inline constexpr int IsGrounded = engine::AnimatorHash("IsGrounded");

inline constexpr int JumpToFlyingState = engine::AnimatorHash("JumpToFlying");
inline constexpr int SoftFlyingState = engine::AnimatorHash("SoftFlying");
inline constexpr int LandHardState = engine::AnimatorHash("LandHard");
inline constexpr float kCrossFadeSeconds = 0.25f;

inline constexpr int kUprightAxis = 1;  // Y: standing
inline constexpr int kLyingAxis = 2;    // Z: lying along the flight

}  // namespace zkSoftFlyingParameters
