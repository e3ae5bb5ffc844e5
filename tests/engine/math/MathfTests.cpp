/*
 * Checks the scalar maths helpers against worked values, from rounding, clamping and angle
 * wrapping to spring damping and noise. Infinities, NaN, values beyond the int range and zero time
 * steps are tried beside ordinary input. The damping functions carry their velocity from call to
 * call through a reference, so they are stepped over many frames as well as singly. One test
 * compares SmoothDamp bit by bit with the plain spring calculation.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/math/Mathf.h"
#include "engine/math/SmoothDamp.h"

namespace engine {
namespace {

TEST(Mathf, RoundsHalvesToEven) {
    struct Case {
        float in;
        float out;
    };
    // A half goes to its even neighbour, so 12.5 gives 12 and 37.5 gives 38. EXPECT_EQ treats 0
    // and -0 as equal, so the sign of the result for -0.5 is not checked.
    const Case cases[] = {{0.5f, 0.0f},
                          {1.5f, 2.0f},
                          {2.5f, 2.0f},
                          {3.5f, 4.0f},
                          {-0.5f, 0.0f},
                          {-1.5f, -2.0f},
                          {-2.5f, -2.0f},
                          {2.4999f, 2.0f},
                          {2.5001f, 3.0f},
                          // the loading percentage: 0.125 and 0.375 of 100
                          {0.125f * 100.0f, 12.0f},
                          {0.375f * 100.0f, 38.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    EXPECT_EQ(Mathf::RoundHalfToEven(12.5), 12.0);
}

TEST(Mathf, IntConversionsSaturateInsteadOfOverflowing) {
    // Casting a float beyond the int range is undefined in C++, so these must saturate at the int
    // limits, and NaN must give 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::TruncateToInt(8.9f), 8);
    EXPECT_EQ(Mathf::TruncateToInt(-8.9f), -8);
    EXPECT_EQ(Mathf::TruncateToInt(3e9f), std::numeric_limits<int>::max());
}

TEST(Mathf, ClampTestsTheLowerBoundFirst) {
    // With min > max a value below min gives min, any other value gives max.
    EXPECT_EQ(Mathf::Clamp(5.0f, 10.0f, 0.0f), 10.0f);
    // 20 is not below the lower bound 10, so the upper bound is tested next, and 20 is above 0.
    EXPECT_EQ(Mathf::Clamp(20.0f, 10.0f, 0.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(5, 10, 0), 10);
    EXPECT_EQ(Mathf::Clamp(-3, 0, 4), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
}

TEST(Mathf, MixedIntAndFloatArgumentsPickTheFloatOverload) {
    // The int overload would cut 0.5 down to 0, so the chosen return type is pinned at compile
    // time.
    static_assert(std::is_same_v<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
    static_assert(std::is_same_v<decltype(Mathf::Clamp(2, 0, 1)), int>);
    static_assert(std::is_same_v<decltype(Mathf::Max(1, 2.5f)), float>);
    EXPECT_EQ(Mathf::Clamp(0.5f, 0, 1), 0.5f);
    EXPECT_EQ(Mathf::Min(3, 2.5f), 2.5f);
    EXPECT_EQ(Mathf::Clamp(2.5, 0, 1), 1.0f);
}

TEST(Mathf, ApproximatelyUsesARelativeToleranceWithATinyFloor) {
    struct Case {
        float a;
        float b;
        bool equal;
    };
    // At 1e6 a gap of 0.5 passes and one of 2 fails, so the relative tolerance lies between 5e-7
    // and 2e-6. Against zero a relative test has nothing to scale by, and the floor lies between
    // 1e-44 and 1e-43.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false}, {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.0f, false},
        {0.0f, 1e-44f, true},       {0.0f, 1e-43f, false},   {0.0f, 0.0f, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
}

TEST(Mathf, WrapsAndInterpolatesAngles) {
    struct Case {
        const char* what;
        float actual;
        float expected;
    };
    // PingPong(3, 2) has climbed to 2 and come back to 1, while PingPong(5, 2) is on its second
    // climb. LerpAngle does not wrap its result: 350 + 0.5 * 20 gives 360, not 0. MoveTowardsAngle
    // returns the target itself once it is within reach, so a step of 50 from 350 gives 10, not
    // 370.
    const Case cases[] = {
        {"Repeat(370, 360)", Mathf::Repeat(370.0f, 360.0f), 10.0f},
        {"Repeat(-10, 360)", Mathf::Repeat(-10.0f, 360.0f), 350.0f},
        {"PingPong(3, 2)", Mathf::PingPong(3.0f, 2.0f), 1.0f},
        {"PingPong(5, 2)", Mathf::PingPong(5.0f, 2.0f), 1.0f},
        {"DeltaAngle(350, 10)", Mathf::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle(10, 350)", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle(0, 540)", Mathf::DeltaAngle(0.0f, 540.0f), 180.0f},
        {"LerpAngle(350, 10, 0.5)", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"LerpAngle(0, 90, 2) clamps", Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f},
        {"MoveTowardsAngle(350, 10, 5)", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"MoveTowardsAngle(350, 10, 50)", Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f},
        {"MoveTowards(9, 10, 3)", Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
        {"MoveTowards(0, -10, 3)", Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f},
        {"Lerp(0, 10, -1) clamps", Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f},
        {"LerpUnclamped(0, 10, 2)", Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f},
        {"InverseLerp(2, 2, 5)", Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f},
        {"InverseLerp(0, 10, 2.5)", Mathf::InverseLerp(0.0f, 10.0f, 2.5f), 0.25f},
        {"SmoothStep(0, 10, 0.5)", Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
        {"Sign(0)", Mathf::Sign(0.0f), 1.0f},
        {"Sign(-0.1)", Mathf::Sign(-0.1f), -1.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-4f) << c.what;
}

TEST(Mathf, SmoothDampReachesTheTargetWithoutOvershoot) {
    constexpr float dt = 1.0f / 60.0f;
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 180; ++frame) {
        // The velocity is the spring's memory between frames, so it is set once before the loop
        // and only the call changes it.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, dt);
        ASSERT_LE(value, 10.0f) << "frame " << frame;
        ASSERT_GE(value, previous) << "frame " << frame;
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // The closed form for one step from rest: omega = 2 / 0.3, x = omega * dt.
    velocity = 0.0f;
    const float omega = 2.0f / 0.3f;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // The step starts 10 below the target. Here x is about 0.111 and decay about 0.895, so the
    // expected value is 10 - 11.11 * 0.895, about 0.056.
    const float expected = 10.0f + (-10.0f + (omega * -10.0f) * dt) * decay;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(0.0f, 10.0f, velocity, 0.3f, dt), expected);
}

TEST(Mathf, SmoothDampHonoursMaxSpeedAndAPausedFrame) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, 1.0f / 60.0f);
    // Sixty frames of 1/60 make one second, so a top speed of 2 covers at most 2 units; the margin
    // takes up rounding.
    EXPECT_LE(value, 2.0f + 1e-3f);

    // A frame with no time (time scale 0) leaves the value and a settled velocity as they are.
    velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);
    // A velocity that is still moving must survive too; working it out by dividing by the zero
    // time step would lose it.
    velocity = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(4.0f, 5.0f, velocity, 0.3f, 0.0f), 4.0f);
    EXPECT_EQ(velocity, 3.0f);
}

// At rest on its target the damp answers at once; the answer is the spring's own, to the bit.
TEST(Mathf, SmoothDampAtRestOnItsTargetGivesTheSpringsOwnAnswer) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float current, target, velocity, smoothTime, maxSpeed, deltaTime;
    };
    // In each row current equals target and velocity is zero, the state of rest. Signed zeros,
    // infinities, a NaN and extreme sizes are where a direct answer could differ from the full
    // formula.
    const Case cases[] = {
        {5, 5, 0, 0.3f, inf, 1 / 60.0f},
        {0.0f, -0.0f, 0, 0.3f, inf, 1 / 60.0f},
        {-0.0f, 0.0f, -0.0f, 0.3f, inf, 1 / 60.0f},
        {-0.0f, -0.0f, -0.0f, 0, 0, 0.02f},
        {-3, -3, -0.0f, 1e-9f, 2, 100},
        {inf, inf, 0, 0.3f, inf, 1 / 60.0f},
        {7, 7, 0, 0.3f, inf, inf},
        {1e30f, 1e30f, 0, 1e-30f, std::nanf(""), 0.02f},
    };
    for (const Case& c : cases) {
        float fast = c.velocity, plain = c.velocity;
        const float a = Mathf::SmoothDamp(c.current, c.target, fast, c.smoothTime, c.maxSpeed, c.deltaTime);
        const float b = detail::SmoothDampSpring(c.current, c.target, plain, c.smoothTime, c.maxSpeed, c.deltaTime);
        // Comparing bits tells 0 from -0 and lets a NaN match an identical NaN, neither of which
        // == does.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(a), std::bit_cast<std::uint32_t>(b)) << c.current << " to " << c.target;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(fast), std::bit_cast<std::uint32_t>(plain)) << c.current;
    }
}

TEST(Mathf, SmoothDampAngleTakesTheShortWayRound) {
    float angle = 350.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 240; ++frame)
        angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.2f, 1.0f / 60.0f);
    // The short way from 350 to 10 is 20 degrees upwards, so the angle settles at 370 and is not
    // wrapped back to 10.
    EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

TEST(Mathf, IsPowerOfTwo) {
    struct Case {
        int value;
        bool power;
    };
    // The usual bit test, that n and n - 1 share no bits, would accept 0, so zero and negative
    // values need their own check.
    const Case cases[] = {{0, false},   {1, true},     {2, true},   {3, false},
                          {1024, true}, {1023, false}, {-8, false}, {std::numeric_limits<int>::min(), false}};
    for (const Case& c : cases) EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.power) << c.value;
}

TEST(Mathf, PerlinNoiseIsDeterministicSmoothAndInRange) {
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 400; ++i) {
        // x runs from -30 to about 39 in fractional steps, so cells on both sides of zero are
        // sampled.
        const float x = static_cast<float>(i) * 0.173f - 30.0f;
        const float y = static_cast<float>(i % 37) * 0.311f + 5.0f;
        const float n = Mathf::PerlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
        EXPECT_NEAR(n, Mathf::PerlinNoise(x + 1e-3f, y), 0.01f);
        // The spread is tracked because a constant 0.5 would pass each check inside the loop.
        lowest = Mathf::Min(lowest, n);
        highest = Mathf::Max(highest, n);
    }
    EXPECT_GT(highest - lowest, 0.3f) << "noise should vary";
    EXPECT_EQ(Mathf::PerlinNoise(3.0f, 7.0f), 0.5f);  // lattice points sit at the middle
    // Coordinates this large do not fit an int, so finding their lattice cell must not rest on a
    // plain cast; the result need only stay within 0 to 1.
    const float far = Mathf::PerlinNoise(3e20f, -7e25f);
    EXPECT_TRUE(far >= 0.0f && far <= 1.0f);
    EXPECT_EQ(Mathf::PerlinNoise(Mathf::Infinity, 0.0f), 0.5f);
}

}  // namespace
}  // namespace engine
