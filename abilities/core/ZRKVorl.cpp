/*
 * Answers layer-mask questions and works in screen pixels: whether a projected point is visible
 * and, if not, where its edge indicator goes. The indicator is worked out relative to the cached
 * centre and shifted back to pixels at the end.
 */
#include "abilities/core/ZRKVorl.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"

using engine::Mathf;
using engine::Screen;
using engine::Vector3;

const Vector3& ZRKVorl::ScreenCenter() {
    static const Vector3 centre(Screen::width() * 0.5f, Screen::height() * 0.5f, 0);
    return centre;
}

bool ZRKVorl::LayerMaskContains(int mask, int layer) {
    // Shifting a 32-bit value by a negative count or by 32 and more is undefined, so such layers
    // are turned away first.
    if (layer < 0 || layer > 31) return false;
    const auto bits = static_cast<unsigned>(mask);
    return bits == (bits | (1u << layer));
}

bool ZRKVorl::IsOnScreen(const Vector3& p) {
    return p.z > 0 && p.x > 0 && p.x < static_cast<float>(Screen::width()) && p.y > 0 &&
           p.y < static_cast<float>(Screen::height());
}

Vector3 ZRKVorl::GetOffScreenPosition(Vector3 p, float& angle, float border) {
    const Vector3& c = ScreenCenter();
    // A point behind the camera projects mirrored, so it is flipped on both axes to point the
    // right way.
    if (p.z < 0) {
        p.x = static_cast<float>(Screen::width()) - p.x;
        p.y = static_cast<float>(Screen::height()) - p.y;
    }
    const float dx = p.x - c.x;
    const float dy = p.y - c.y;
    // Measured from straight up: a point directly above the centre gives 0, one directly to the
    // right gives -PI/2.
    angle = std::atan2(dy, dx) - Mathf::PI / 2;
    const float s = std::sin(angle);
    const float k = std::cos(angle);
    // The slope dy/dx of the line from the centre to the point, recovered from the turned angle.
    const float m = k / -s;
    const float b = border < 0 ? 0 : Mathf::Min(border, 1.0f);
    const float margin = Mathf::Min(c.x, c.y) * b;
    const float hx = c.x - margin;
    const float hy = c.y - margin;
    // Meets the top or bottom edge first, then falls back to a side if that lands too far out. On
    // a 1920x1080 screen with border 0, the point (2880, 1080) has slope 0.28125: y 540 gives x
    // 1920, beyond 960, so x becomes 960 and y 270, which returns (1920, 810).
    float y = k > 0 ? hy : -hy;
    float x = y / m;
    if (x > hx) {
        x = hx;
        y = m * hx;
    } else if (x < -hx) {
        x = -hx;
        y = m * -hx;
    }
    return {x + c.x, y + c.y, c.z};
}
