/*
 * Checks each listed easing curve at its two ends, at a quarter and at half of its progress, and
 * once beyond the end.
 */
#include <gtest/gtest.h>

#include "kits/tween/Ease.h"

namespace {

using tween::Ease;

TEST(Ease, EveryCurveStartsAtZeroPassesItsMiddleAndEndsAtOne) {
    struct Case {
        Ease ease;
        float quarter;
        float half;
    };
    // InQuad at a quarter is 0.25 * 0.25 = 0.0625, and OutCubic is 1 - 0.75^3 = 0.578125. The
    // elastic and back curves may leave the range 0 to 1, hence the negative quarter of InOutBack.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f},           {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},       {Ease::InOutQuad, 0.125f, 0.5f},
        {Ease::OutCubic, 0.578125f, 0.875f},   {Ease::InOutSine, 0.146447f, 0.5f},
        {Ease::OutExpo, 0.823223f, 0.96875f},  {Ease::OutElastic, 0.911612f, 1.015625f},
        {Ease::InOutElastic, 0.011969f, 0.5f}, {Ease::OutBack, 0.817410f, 1.087697f},
        {Ease::InOutBack, -0.099682f, 0.5f},   {Ease::OutBounce, 0.472656f, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(tween::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_NEAR(tween::Evaluate(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(tween::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_EQ(tween::Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_EQ(tween::Evaluate(c.ease, 1.5f), 1.0f);  // progress is clamped
    }
}

}  // namespace
