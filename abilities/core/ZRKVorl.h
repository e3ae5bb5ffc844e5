#pragma once
// The pack's layer and screen helpers.
#include "engine/math/Vector3.h"

class ZRKVorl {
public:
    // The centre of the screen in pixels, taken once when first asked and kept after a resize.
    static const engine::Vector3& ScreenCenter();

    static bool LayerMaskContains(int mask, int layer);
    // In front of the camera and strictly inside the screen.
    static bool IsOnScreen(const engine::Vector3& screenPosition);
    // Where an indicator for an off-screen point sits on a rectangle inside the screen edges (kept
    // `border` of the shorter half size away from them), and its angle in radians.
    static engine::Vector3 GetOffScreenPosition(engine::Vector3 screenPosition, float& angle, float border);
};
