#pragma once
// The animator states soft flying plays (the parameters it shares with the body are the kit's and the
// pack's ids), and the capsule axes it switches between.
#include "engine/animation/AnimatorHash.h"

namespace zkSoftFlyingParameters {

inline constexpr int JumpToFlyingState = engine::AnimatorHash("JumpToFlying");
inline constexpr int SoftFlyingState = engine::AnimatorHash("SoftFlying");
inline constexpr int LandHardState = engine::AnimatorHash("LandHard");
inline constexpr float kCrossFadeSeconds = 0.25f;

inline constexpr int kUprightAxis = 1;  // Y: standing
inline constexpr int kLyingAxis = 2;    // Z: lying along the flight

}  // namespace zkSoftFlyingParameters
