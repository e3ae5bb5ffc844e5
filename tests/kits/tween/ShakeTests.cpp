/*
 * Runs position and rotation shakes frame by frame and checks their limits, their fading and their
 * exact return to the start. The shakes draw on the engine's shared Random, so a test that needs a
 * repeatable run sets the seed before it makes the tween.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "engine/math/Random.h"

namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using tween::Ease;

class Shakes : public tween::testing::TweenTest {
protected:
    // The local positions of one position shake, frame by frame, from a given seed of the engine's Random.
    std::vector<Vector3> PositionTrace(std::uint32_t seed, const Vector3& start) {
        // Seeding comes before the tween is made, and each trace has a new element, so two calls
        // with the same seed and start can be compared value by value.
        engine::Random::InitState(seed);
        SceneObject& element = Element();
        element.transform().SetLocalPosition(start);
        tween::ShakePosition(element.transform(), 1, 5, 10, 90).SetEase(Ease::Linear);
        std::vector<Vector3> trace;
        // One frame more than the 60 of a one-second shake, so the last entry is the resting
        // position.
        for (int frame = 0; frame < 61; ++frame) {
            Step();
            trace.push_back(element.transform().localPosition());
        }
        return trace;
    }
};

TEST_F(Shakes, APositionShakeIsSeededStaysWithinItsStrengthFadesAndEndsAtItsStart) {
    const Vector3 start{30, -20, 0};
    const std::vector<Vector3> trace = PositionTrace(7, start);
    EXPECT_EQ(trace, PositionTrace(7, start));
    EXPECT_NE(trace, PositionTrace(8, start));

    float early = 0;  // the largest offset on any axis in the first and the last fifth
    float late = 0;
    for (std::size_t frame = 0; frame < trace.size(); ++frame) {
        const Vector3 offset = trace[frame] - start;
        // The strength limits each axis by itself, so the offset's length may exceed 5.
        const float largest = std::max({std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)});
        EXPECT_LE(largest, 5.0f + 1e-4f) << frame;
        if (frame < 12) early = std::max(early, largest);
        if (frame >= 48) late = std::max(late, largest);
    }
    EXPECT_GT(early, 1.0f);
    EXPECT_LT(late, early / 2);
    EXPECT_EQ(trace.back().x, start.x);  // exactly, not nearly
    EXPECT_EQ(trace.back().y, start.y);
    EXPECT_EQ(trace.back().z, start.z);
}

TEST_F(Shakes, ARestartingRotationShakeSwingsOnItsAxisAndReturnsExactlyEachCycle) {
    engine::Random::InitState(3);
    SceneObject& element = Element();
    int cycles = 0;
    bool exactAtEachCycle = true;
    float widest = 0;
    tween::ShakeRotation(element.transform(), 0.5f, {0, 0, 25}, 10, 90)
        .SetLoops(-1)
        .OnStepComplete([&] {
            ++cycles;
            const Quaternion& q = element.transform().localRotation();
            // Once false, the flag stays false, so a single inexact cycle is enough to fail the
            // test.
            exactAtEachCycle = exactAtEachCycle && q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1;
        })
        .OnUpdate([&] {
            const Vector3 euler = element.transform().localEulerAngles();
            // Euler angles are read as 0 to 360, so a swing of -10 degrees arrives as 350 and is
            // turned back before it is measured.
            const float roll = euler.z > 180 ? euler.z - 360 : euler.z;
            widest = std::max(widest, std::abs(roll));
            EXPECT_NEAR(euler.x, 0, 1e-3f);
            EXPECT_NEAR(euler.y, 0, 1e-3f);
        });
    // Cycles of 0.5 s end at 0.5, 1.0 and 1.5 s, which makes three within 1.6 s.
    Play(1.6f);
    EXPECT_EQ(cycles, 3);
    EXPECT_TRUE(exactAtEachCycle);
    EXPECT_GT(widest, 5.0f);
    EXPECT_LE(widest, 25.0f + 1e-3f);
}

TEST_F(Shakes, SnappingKeepsAShakenPositionOnWholeUnits) {
    SceneObject& element = Element();
    element.transform().SetLocalPosition({10, 10, 10});
    tween::ShakePosition(element.transform(), 1, 6, 10, 90, true);
    // Stops about halfway through the shake, so the checks see moving positions and not the
    // whole-numbered start it returns to.
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        const Vector3 p = element.transform().localPosition();
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
        EXPECT_EQ(p.z, std::round(p.z));
    }
}

}  // namespace
