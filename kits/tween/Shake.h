#pragma once
// The random points of a shake: offsets from the start value that a shake runs through in equal
// steps, starting and ending at no offset. Internal to the kit.
#include <cstdint>

#include "kits/tween/TweenNode.h"

namespace tween::detail {

void InitShake(ShakeState& shake, float duration, const engine::Vector3& strength, int vibrato, float randomness,
               bool snapping, bool fadeOut, std::uint32_t seed);

// The offset at `progress` (0..1) of the shake.
engine::Vector3 ShakeOffset(ShakeState& shake, float progress);

}  // namespace tween::detail
