#pragma once
// Reading and writing the value a tween animates, by its kind. Internal to the kit.
#include "kits/tween/TweenNode.h"

namespace tween::detail {

// Reads the start value (and works out the end rotation). False when the tween's getter failed; the
// failure is logged.
bool ReadStart(Node& node);
// Writes the value at `eased` progress (0 at the start value, 1 exactly at the end value). A target
// destroyed meanwhile is skipped. False when the tween's setter failed; the failure is logged.
bool WriteValue(Node& node, float eased);

}  // namespace tween::detail
