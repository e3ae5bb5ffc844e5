#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {

namespace detail {
// Mathf::SmoothDamp's spring, one step of it, for a positive deltaTime (SmoothDamp without its answer for
// a value at rest on its target).
float SmoothDampSpring(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                       float deltaTime);
}  // namespace detail

// Scalar helpers with the engine's numeric habits. Angles are in degrees unless a name says radians.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 57.29578f;
    // The smallest positive (denormal) float.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // Clamp tests the lower bound first, so a value below min gives min even when min > max.
    static constexpr float Clamp(float value, float min, float max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr int Clamp(int value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int i) { return i < 0 ? -i : i; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }

    // Calls that mix int and float arguments (Clamp(x, 0, 1)) resolve to the float overload
    // instead of being ambiguous; calls with only ints stay integral.
    template <class A, class B, class C>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B>&& std::is_arithmetic_v<C>) static constexpr auto Clamp(
        A value, B min, C max) {
        using T = Common<A, B, C>;
        return Clamp(static_cast<T>(value), static_cast<T>(min), static_cast<T>(max));
    }
    template <class A, class B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B>) static constexpr auto Min(A a, B b) {
        using T = Common<A, B>;
        return Min(static_cast<T>(a), static_cast<T>(b));
    }
    template <class A, class B>
    requires(std::is_arithmetic_v<A>&& std::is_arithmetic_v<B>) static constexpr auto Max(A a, B b) {
        using T = Common<A, B>;
        return Max(static_cast<T>(a), static_cast<T>(b));
    }

    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to 0..1; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Moves current toward target by at most maxDelta, never past it.
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float p) { return std::exp(p); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Rounds halves to the even neighbour, computed in double precision (2.5 -> 2, 3.5 -> 4).
    static float Round(float f) { return static_cast<float>(RoundHalfToEven(f)); }
    static double RoundHalfToEven(double d);
    // The int conversions saturate at the int range and give 0 for NaN.
    static int RoundToInt(float f) { return SaturatedInt(RoundHalfToEven(f)); }
    static int FloorToInt(float f) { return SaturatedInt(std::floor(static_cast<double>(f))); }
    static int CeilToInt(float f) { return SaturatedInt(std::ceil(static_cast<double>(f))); }
    // Drops the fraction, toward zero (8.9 -> 8, -8.9 -> -8), as an int cast does but defined for any float.
    static int TruncateToInt(float f) { return SaturatedInt(std::trunc(static_cast<double>(f))); }
    static int SaturatedInt(double d);

    // t wrapped into 0..length.
    static float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
    // t bouncing between 0 and length.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    // The shortest signed difference from current to target, in -180..180.
    static float DeltaAngle(float current, float target) {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }

    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Critically damped spring toward target (closed form); velocity is carried between calls.
    // maxSpeed limits the speed of approach; the result never overshoots the target.
    // A deltaTime of 0 or less leaves current and velocity as they are. At rest on the target the
    // spring's sums end in its overshoot check, which gives the target itself and a velocity of +0
    // whatever the times and the zeros' signs (a speed limit below 0 may pull the value off it): that
    // answer is given at once, inline, for most damped values are at rest.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
        if (!(deltaTime > 0.0f)) return current;
        if (current == target && velocity == 0.0f && !(maxSpeed < 0.0f)) {
            velocity = 0.0f;
            return target;
        }
        return detail::SmoothDampSpring(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    }
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, velocity, smoothTime, Infinity, deltaTime);
    }
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                                 float deltaTime) {
        return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
    }
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
        return SmoothDampAngle(current, target, velocity, smoothTime, Infinity, deltaTime);
    }

    // True for 1, 2, 4, ...; false for zero and negative values.
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

    // Deterministic 2D gradient noise in 0..1, the same on every machine.
    static float PerlinNoise(float x, float y);

private:
    template <class... Ts>
    using Common = std::conditional_t<(std::is_floating_point_v<Ts> || ...), float, int>;
};

namespace detail {

// Where a write through a bad component index lands: it is dropped, and reads through it give 0.
inline float& DiscardedComponent() {
    thread_local float sink = 0.0f;
    sink = 0.0f;
    return sink;
}

}  // namespace detail

}  // namespace engine
