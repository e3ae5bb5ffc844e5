/*
 * Four component float arithmetic that treats w like any other component: it counts in lengths,
 * dot products, blends and comparisons. Vectors of two or three components convert in with the
 * rest zero unless w is given, and convert out by dropping the extra ones. There is no division by
 * w on the way out, so a caller with homogeneous coordinates must do that first.
 */
#pragma once

#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A plain value that starts at zero in all components; the operations return new vectors, except
// the compound assignments, Normalize and writes by index.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // w = 0.
    constexpr explicit Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    // Not explicit, unlike the constructor from a Vector3 alone, since here the caller states w.
    constexpr Vector4(const Vector3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // Both z and w keep their default of 0.
    constexpr explicit Vector4(const Vector2& v) : x(v.x), y(v.y) {}
    // Drop w (and z).
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;

    // Component by index (0 x .. 3 w); a bad index reads 0 and drops writes.
    constexpr float operator[](int i) const {
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
            default:
                return 0.0f;
        }
    }
    // A non-const vector picks this overload even for a read; the default case must return a
    // reference, so it can't simply return 0.
    float& operator[](int i) {
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
            default:
                return detail::DiscardedComponent();
        }
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit length copy; zero when the length is 1e-5 or less.
    Vector4 normalized() const {
        // The length includes w: (3, 0, 0, 4) has length 5 and becomes (0.6, 0, 0, 0.8), so the
        // xyz part alone isn't unit length.
        const float length = magnitude();
        return length > 1e-5f ? Vector4{x / length, y / length, z / length, w / length} : Vector4{};
    }
    void Normalize() { *this = normalized(); }
    std::string ToString() const;

    // The right side is built in full before it is assigned, so v may be this very vector.
    constexpr Vector4& operator+=(const Vector4& v) { return *this = {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4& operator-=(const Vector4& v) { return *this = {x - v.x, y - v.y, z - v.z, w - v.w}; }
    constexpr Vector4& operator*=(float s) { return *this = {x * s, y * s, z * s, w * s}; }
    constexpr Vector4& operator/=(float s) { return *this = {x / s, y / s, z / s, w / s}; }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // A t outside 0..1 runs past the ends: from 2 to 6 with t = 1.5 gives 8. Use Lerp to stay
    // between them.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Chosen per component, so the result can mix both inputs.
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
// A running Min can start from this value, since any finite component replaces it;
// negativeInfinity does the same for Max.
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(const Vector4& v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(const Vector4& v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, const Vector4& v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
// Divides without a check: a zero s gives infinities, or NaN for components that are zero.
constexpr Vector4 operator/(const Vector4& v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
// Equal when the squared difference is below 1e-10.
constexpr bool operator==(const Vector4& a, const Vector4& b) { return (a - b).sqrMagnitude() < 1e-10f; }

}  // namespace engine
