/*
 * Implements the larger scalar helpers: rounding and saturation for the int conversions, one step
 * of the damped spring, and 2D gradient noise. Nothing is stored between calls; the spring's
 * velocity belongs to the caller, and the noise hashes its cell coordinates instead of reading a
 * table.
 */
#include "engine/math/Mathf.h"

#include <cstdint>

#include "engine/math/SmoothDamp.h"

namespace engine {

double Mathf::RoundHalfToEven(double d) {
    // An infinity minus its own floor would be NaN and spoil the fraction tests below.
    if (!std::isfinite(d)) return d;
    const double below = std::floor(d);
    const double fraction = d - below;
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1.0;
    // An exact half: -2.5 has below = -3, which is odd, so the result is -2.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

int Mathf::SaturatedInt(double d) {
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(d)) return 0;
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

float detail::SmoothDampSpring(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                               float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const SmoothDampRate rate(smoothTime, deltaTime);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Mathf::Clamp(current - target, -maxChange, maxChange);
    // The spring pulls toward a nearer, speed-limited target: from 0 to 100 with maxChange 5,
    // change is -5 and the target becomes 5. The real one stays in originalTarget for the
    // overshoot test.
    target = current - change;
    const float temp = (velocity + rate.omega * change) * deltaTime;
    velocity = (velocity - rate.omega * temp) * rate.decay;
    float output = target + (change + temp) * rate.decay;
    // Equal answers mean that the step crossed or reached the target from the side it started on.
    // Velocity is cleared too, or the next step would carry the value past it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

namespace {

// Its first and second derivatives are zero at 0 and 1, so the noise joins smoothly across cell
// borders.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The integer lattice coordinate of a cell, wrapped into 32 bits so that any finite float has one.
std::uint32_t LatticeCell(double cell) {
    // The detour through a signed 64-bit integer makes negative cells defined: -1 becomes
    // 4294967295, and adding 1u to that wraps to 0, the true neighbour.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(cell, 4294967296.0)));
}

std::uint32_t HashCell(std::uint32_t x, std::uint32_t y) {
    std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// Dot of the corner's diagonal gradient (+-1, +-1) with the offset from that corner.
float CornerGradient(std::uint32_t hash, float dx, float dy) {
    return ((hash & 1u) ? -dx : dx) + ((hash & 2u) ? -dy : dy);
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const double cellX = std::floor(static_cast<double>(x));
    const double cellY = std::floor(static_cast<double>(y));
    const float fx = static_cast<float>(x - cellX);
    const float fy = static_cast<float>(y - cellY);
    const std::uint32_t ix = LatticeCell(cellX);
    const std::uint32_t iy = LatticeCell(cellY);

    const float n00 = CornerGradient(HashCell(ix, iy), fx, fy);
    const float n10 = CornerGradient(HashCell(ix + 1u, iy), fx - 1.0f, fy);
    const float n01 = CornerGradient(HashCell(ix, iy + 1u), fx, fy - 1.0f);
    const float n11 = CornerGradient(HashCell(ix + 1u, iy + 1u), fx - 1.0f, fy - 1.0f);

    const float u = Fade(fx);
    const float v = Fade(fy);
    const float noise = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    // Noise spans -1..1 before this mapping; at whole-number inputs it is 0, so the result is 0.5.
    return Clamp01(0.5f + 0.5f * noise);
}

}  // namespace engine
