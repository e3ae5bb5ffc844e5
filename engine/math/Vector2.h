/*
 * Provides a two-float vector whose simple arithmetic is constexpr and inline, while operations
 * that need roots or trigonometry are mostly defined elsewhere. Functions return new values; only
 * Set, Normalize, the compound operators and the writable index change a vector in place.
 * SmoothDamp also writes to the velocity passed in, which the caller keeps between steps.
 */
#pragma once

#include <string>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // These are only declared here because the struct is still incomplete inside its own body; the
    // constexpr definitions follow it.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    // Component by index (0 x, 1 y); a bad index reads 0 and drops writes.
    constexpr float operator[](int i) const {
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            default:
                return 0.0f;
        }
    }
    float& operator[](int i) {
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            default:
                return detail::DiscardedComponent();
        }
    }

    constexpr void Set(float x_, float y_) {
        x = x_;
        y = y_;
    }
    // Comparing this with a squared limit avoids the square root, as ClampMagnitude and
    // MoveTowards do.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit length copy; zero when the length is 1e-5 or less.
    Vector2 normalized() const;
    // A vector of length 1e-5 or less becomes zero, so the result is not certain to have unit
    // length.
    void Normalize() { *this = normalized(); }
    std::string ToString() const;

    // The compound operators build the whole new value before assigning it, so v += v reads both
    // old components.
    constexpr Vector2& operator+=(const Vector2& v) { return *this = {x + v.x, y + v.y}; }
    constexpr Vector2& operator-=(const Vector2& v) { return *this = {x - v.x, y - v.y}; }
    // The scalar is passed by value, so v *= v.x scales both components by the old x.
    constexpr Vector2& operator*=(float s) { return *this = {x * s, y * s}; }
    constexpr Vector2& operator/=(float s) { return *this = {x / s, y / s}; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    // t outside 0..1 runs past the ends: from 2 to 6, t = 1.5 gives 8.
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Works on each component separately, so the result may equal neither input: (1, 5) and (3, 2)
    // give (1, 2). Taking Min and Max over a set of points yields the corners of its bounding box.
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    // The normal must have unit length, or the reflected part is scaled by its squared length. For
    // direction (1, -1) and normal (0, 1), the dot is -1, k is 2 and the result is (1, 1).
    static constexpr Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
        const float k = -2.0f * Dot(normal, direction);
        return {k * normal.x + direction.x, k * normal.y + direction.y};
    }
    // Unsigned angle in degrees; 0 when the product of the lengths is below 1e-15.
    static float Angle(const Vector2& from, const Vector2& to);
    // Angle in degrees, positive counter-clockwise from `from` to `to`.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // Shortens a vector that is too long and keeps its direction; a shorter one is returned
    // unchanged.
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Critically damped approach to target, never past it; see Mathf::SmoothDamp.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // An infinite maxSpeed makes the clamp inside the spring let the full distance through.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                              float deltaTime) {
        return SmoothDamp(current, target, velocity, smoothTime, Mathf::Infinity, deltaTime);
    }
};

// inline lets every source file that includes this header share one definition of each constant.
inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
// Suits the start of a running Min, as negativeInfinity suits a running Max: the first finite
// point replaces it.
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(const Vector2& v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, const Vector2& v) { return {v.x * s, v.y * s}; }
// There is no zero check: dividing by 0 gives infinities or NaN, which is why normalized() tests
// the length first.
constexpr Vector2 operator/(const Vector2& v, float s) { return {v.x / s, v.y / s}; }
// Equal when the squared difference is below 1e-10.
constexpr bool operator==(const Vector2& a, const Vector2& b) { return (a - b).sqrMagnitude() < 1e-10f; }

}  // namespace engine
