/*
 * Checks curves made of keyframes: evaluation between and beyond the keys, the ready-made shapes,
 * key insertion and unusual input. Between two keys the value follows a cubic Hermite segment
 * whose slopes are scaled by the length of the interval, and beyond the ends it holds the nearest
 * key's value. Keys are kept in time order, and AddKey refuses a time that is already taken.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndClampsOutside) {
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 10.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    // Leaving the first key with slope 1 and arriving flat; the slope is per second, so a two-second
    // interval doubles its effect.
    const AnimationCurve bump{Keyframe{0.0f, 0.0f, 0.0f, 1.0f}, Keyframe{2.0f, 0.0f}};
    struct Case {
        const char* what;
        const AnimationCurve& curve;
        float time;
        float value;
    };
    // With t as the fraction of the interval, the ease gives 3t^2 - 2t^3, so at 0.25 it is 0.1875
    // - 0.03125 = 0.15625. For the bump only the first slope counts, giving (t^3 - 2t^2 + t) * 2,
    // so at time 1, where t is 0.5, it is 0.125 * 2 = 0.25.
    const Case cases[] = {
        {"linear midpoint", linear, 1.0f, 5.0f},
        {"linear quarter", linear, 0.5f, 2.5f},
        {"linear before the first key", linear, -1.0f, 0.0f},
        {"linear after the last key", linear, 3.0f, 10.0f},
        {"ease midpoint", ease, 0.5f, 0.5f},
        {"ease quarter", ease, 0.25f, 0.15625f},
        {"tangent scaled by the interval", bump, 1.0f, 0.25f},
        {"tangent at a quarter", bump, 0.5f, (0.015625f - 0.125f + 0.25f) * 2.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << c.what;
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(AnimationCurve{}.LastKeyTime(), 0.0f);
    const AnimationCurve single{Keyframe{1.0f, 7.0f, 3.0f, 3.0f}};
    for (float t : {-5.0f, 1.0f, 9.0f}) EXPECT_EQ(single.Evaluate(t), 7.0f);
    // Both ends lie at time 2, so only one key is kept.
    EXPECT_EQ(AnimationCurve::Linear(2.0f, 4.0f, 2.0f, 8.0f).length(), 1);
    EXPECT_EQ(AnimationCurve::Constant(0.0f, 3.0f, 6.0f).Evaluate(1.3f), 6.0f);
}

TEST(AnimationCurve, KeysStayInTimeOrder) {
    AnimationCurve curve{Keyframe{2.0f, 20.0f}, Keyframe{0.0f, 0.0f}};
    EXPECT_EQ(curve.keys.front().time, 0.0f);
    // AddKey returns the index at which the key lands, here between the keys at 0 and 2.
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
    EXPECT_EQ(curve.AddKey(3.0f, 30.0f), 3);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);  // a key already sits at that time
    EXPECT_EQ(curve.length(), 4);
    EXPECT_EQ(curve.keys[1].value, 10.0f);
    EXPECT_EQ(curve.LastKeyTime(), 3.0f);
    EXPECT_NEAR(curve.Evaluate(1.0f), 10.0f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(2.5f), 25.0f, 1e-5f);  // flat keys ease through the midpoint
}

TEST(AnimationCurve, InfiniteTangentsStepAndNaNTimesReadTheFirstKey) {
    const float infinity = std::numeric_limits<float>::infinity();
    const AnimationCurve stepped{Keyframe{0.0f, 1.0f, 0.0f, infinity}, Keyframe{1.0f, 5.0f}};
    // An infinite slope holds the first value right up to the next key, where the Hermite sum
    // would not stay finite.
    EXPECT_EQ(stepped.Evaluate(0.999f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
    EXPECT_EQ(stepped.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
}

}  // namespace
}  // namespace engine
