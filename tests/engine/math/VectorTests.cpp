/*
 * Checks the float and integer vector types: normalising, angles, projection, stepped and smoothed
 * motion, indexing, conversion and printing. Much of it pins the edge cases, where a length of
 * zero or near it must give a defined value instead of NaN. EXPECT_EQ on the float vectors goes
 * through their tolerant equality, so it allows tiny rounding differences; Near is used where an
 * error may be larger. Plain angles are in degrees, but the turning limit of RotateTowards is in
 * radians.
 */
#include <gtest/gtest.h>

#include "engine/math/MathFormat.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using testing::Near;

TEST(Vector, NormalisingAtOrBelowTheThresholdGivesZero) {
    // The threshold itself, 1e-5, still gives zero; twice that length is enough to normalise.
    EXPECT_EQ(Vector3(1e-5f, 0.0f, 0.0f).normalized(), Vector3::zero);
    EXPECT_EQ(Vector3(0.0f, 1e-6f, 0.0f).normalized(), Vector3::zero);
    EXPECT_TRUE(Near(Vector3(2e-5f, 0.0f, 0.0f).normalized(), Vector3::right));
    EXPECT_TRUE(Near(Vector3(3.0f, 0.0f, 4.0f).normalized(), {0.6f, 0.0f, 0.8f}));
    EXPECT_EQ(Vector2(0.0f, 5e-6f).normalized(), Vector2::zero);
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 1e-6f).normalized(), Vector4::zero);

    Vector3 v{0.0f, 0.0f, -7.0f};
    v.Normalize();
    EXPECT_EQ(v, Vector3::back);
}

TEST(Vector, EqualityIsASquaredDifferenceBelow1e10) {
    // The offsets are added to a component of 1, where floats lie about 1.2e-7 apart. That is fine
    // enough to keep 9e-6 and 1.1e-5 on their own sides of the limit of 1e-5.
    const Vector3 a{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(a == a + Vector3(9e-6f, 0.0f, 0.0f));     // 8.1e-11
    EXPECT_FALSE(a == a + Vector3(1.1e-5f, 0.0f, 0.0f));  // 1.21e-10
    EXPECT_TRUE(a != a + Vector3(0.0f, 0.0f, 1e-4f));
    EXPECT_TRUE(Vector2(1.0f, 1.0f) == Vector2(1.0f, 1.0f + 5e-6f));
}

TEST(Vector, AngleIsZeroWhenTheLengthsAreTooSmall) {
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    EXPECT_EQ(Vector3::Angle({1e-8f, 0.0f, 0.0f}, {0.0f, 1e-8f, 0.0f}), 0.0f);  // product 1e-16
    // These lengths multiply to 1e-14, which still yields a true angle, so the cut-off lies
    // between that and 1e-16.
    EXPECT_NEAR(Vector3::Angle({1e-7f, 0.0f, 0.0f}, {0.0f, 1e-7f, 0.0f}), 90.0f, 1e-3f);
    EXPECT_EQ(Vector2::Angle(Vector2::zero, Vector2::right), 0.0f);

    struct Case {
        Vector3 from;
        Vector3 to;
        float degrees;
    };
    const Case cases[] = {{Vector3::forward, Vector3::right, 90.0f},
                          {Vector3::forward, Vector3::back, 180.0f},
                          {Vector3::up, {1.0f, 1.0f, 0.0f}, 45.0f},
                          {{2.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}, 0.0f}};
    for (const Case& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.degrees, 1e-3f);
}

TEST(Vector, SignedAngleFollowsTheAxis) {
    // In a left-handed world, turning forward to right is clockwise seen from above: positive about up.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-3f);
    // Turning the axis round turns the sign round, for the same pair of directions.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::down), -90.0f, 1e-3f);
    // In two dimensions there is no axis to choose: counter-clockwise, from right to up, is
    // positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-3f);
}

TEST(Vector, ProjectionsGuardAZeroNormal) {
    const Vector3 v{3.0f, 4.0f, 5.0f};
    // With a zero normal nothing is removed here and nothing is kept below, so the two parts still
    // add up to v.
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero), v);
    EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
    // The normal has length 2, so the dot product has to be divided by its squared length: 8 / 4 =
    // 2, times the normal, removes 4 from y.
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, {0.0f, 2.0f, 0.0f}), {3.0f, 0.0f, 5.0f}));
    // The sign of the normal cancels out: -15 / 9 times -3 gives 5.
    EXPECT_TRUE(Near(Vector3::Project(v, {0.0f, 0.0f, -3.0f}), {0.0f, 0.0f, 5.0f}));
}

TEST(Vector, MoveTowardsNeverPassesTheTarget) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {10.0f, 0.0f, 0.0f}, 3.0f), Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero, {1.0f, 0.0f, 0.0f}, 3.0f), Vector3(1.0f, 0.0f, 0.0f));
    // Start and target coincide, so the direction would be 0 / 0 unless this case returns the
    // target first.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::one, Vector3::one, 0.0f), Vector3::one);
    EXPECT_EQ(Vector2::MoveTowards({0.0f, 0.0f}, {0.0f, 4.0f}, 1.0f), Vector2(0.0f, 1.0f));
}

TEST(Vector, ClampMagnitudeKeepsTheDirection) {
    // The length is 50, so the vector is scaled by 5 / 50. The next one is shorter than its limit
    // and stays as it is.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0.0f, 30.0f, 40.0f}, 5.0f), {0.0f, 3.0f, 4.0f}));
    EXPECT_EQ(Vector3::ClampMagnitude({1.0f, 1.0f, 0.0f}, 5.0f), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Vector2::ClampMagnitude({6.0f, 8.0f}, 1.0f), Vector2(0.6f, 0.8f));
}

TEST(Vector, SlerpAndRotateTowardsTurnAlongTheArc) {
    // Direction and length are blended separately: halfway between forward and right, with a
    // length halfway between 1 and 2.
    const Vector3 halfway = Vector3::Slerp(Vector3::forward, {2.0f, 0.0f, 0.0f}, 0.5f);
    EXPECT_TRUE(Near(halfway, Vector3(1.0f, 0.0f, 1.0f).normalized() * 1.5f));
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward, Vector3::right, 2.0f), Vector3::right));  // t clamped
    // Opposite directions turn about some perpendicular axis, keeping the length.
    const Vector3 across = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
    EXPECT_NEAR(across.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(across, Vector3::forward), 0.0f, 1e-5f);

    // The limit is in radians, so this is 45 degrees, as the check by Angle further down confirms.
    const float quarter = Mathf::PI * 0.25f;
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right, quarter, 0.0f),
                     Vector3(1.0f, 0.0f, 1.0f).normalized()));
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right * 3.0f, 10.0f, 0.5f),
                     Vector3::right * 1.5f));  // the angle stops at the target, the length moves 0.5
    // Opposite directions do not settle which way to turn, so the test looks at the length and the
    // angle turned, not at the direction reached.
    const Vector3 awayFromBack = Vector3::RotateTowards(Vector3::forward, Vector3::back, quarter, 0.0f);
    EXPECT_NEAR(awayFromBack.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(awayFromBack, Vector3::forward), 45.0f, 1e-3f);
}

TEST(Vector, SmoothDampReachesTheTargetWithoutOvershoot) {
    const Vector3 target{4.0f, -2.0f, 8.0f};
    Vector3 position = Vector3::zero;
    // The velocity is state that the caller keeps: each call reads it and writes it back for the
    // next frame. Resetting it inside the loop would break the smoothing.
    Vector3 velocity = Vector3::zero;
    float lastDistance = Vector3::Distance(position, target);
    // 240 frames of 1/60 s make 4 seconds, 16 times the smoothing time of 0.25.
    for (int frame = 0; frame < 240; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, 1.0f / 60.0f);
        const float distance = Vector3::Distance(position, target);
        ASSERT_LE(distance, lastDistance + 1e-6f) << "frame " << frame;
        // The walk starts at the origin and runs towards the target, so this dot product turns
        // negative once the position has passed it.
        ASSERT_GE(Vector3::Dot(target - position, target), -1e-4f) << "overshot at frame " << frame;
        lastDistance = distance;
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));

    Vector2 flat = Vector2::zero;
    Vector2 flatVelocity = Vector2::zero;
    for (int frame = 0; frame < 60; ++frame) {
        // At a speed of at most 3, these 60 frames make one second and cover no more than 3 of the
        // 100 units.
        flat = Vector2::SmoothDamp(flat, {100.0f, 0.0f}, flatVelocity, 0.1f, 3.0f, 1.0f / 60.0f);
    }
    EXPECT_LE(flat.x, 3.0f + 1e-3f);  // held to the maximum speed
}

TEST(Vector, OrthoNormalizeBuildsAFrame) {
    Vector3 normal{0.0f, 3.0f, 0.0f};
    // The part along the normal, y, is removed before normalising, which leaves right.
    Vector3 tangent{1.0f, 1.0f, 0.0f};
    // A zero binormal gives no direction to start from, so one has to be made up. Its sign is left
    // open; the test asks for unit length and right angles.
    Vector3 binormal{0.0f, 0.0f, 0.0f};
    Vector3::OrthoNormalize(normal, tangent, binormal);
    EXPECT_TRUE(Near(normal, Vector3::up));
    EXPECT_TRUE(Near(tangent, Vector3::right));
    EXPECT_NEAR(binormal.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(binormal, normal), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(binormal, tangent), 0.0f, 1e-5f);

    Vector3 along = Vector3::up * 2.0f;  // a tangent along the normal still gives a perpendicular one
    Vector3 up = Vector3::up;
    Vector3::OrthoNormalize(up, along);
    EXPECT_NEAR(along.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(along, up), 0.0f, 1e-5f);
}

TEST(Vector, ComponentsByIndexIgnoreBadIndexes) {
    Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_EQ(v[2], 3.0f);
    v[1] = 7.0f;
    // Writing through a bad index is allowed but must not reach any component.
    v[3] = 9.0f;
    v[-1] = 9.0f;
    EXPECT_EQ(v, Vector3(1.0f, 7.0f, 3.0f));
    // This reads 0, not the 9 written above, so a bad write must not show up in a later bad read
    // either.
    EXPECT_EQ(v[3], 0.0f);
    // A const vector exercises the read-only form of the index operator.
    const Vector3 c = v;
    EXPECT_EQ(c[5], 0.0f);
}

TEST(Vector, OperatorsAndConversions) {
    // This holds just while both Cross and the equality operator can be evaluated by the compiler.
    static_assert(Vector3::Cross(Vector3::right, Vector3::up) == Vector3::forward, "usable at compile time");
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f) * 2.0f - Vector3::one, Vector3(1.0f, 3.0f, 5.0f));
    EXPECT_EQ(Vector3::Scale({1.0f, 2.0f, 3.0f}, {2.0f, 0.5f, -1.0f}), Vector3(2.0f, 1.0f, -3.0f));
    EXPECT_EQ(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f)), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector2(Vector3(1.0f, 2.0f, 3.0f)), Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
    EXPECT_EQ(Vector3(Vector4(1.0f, 2.0f, 3.0f, 4.0f)), Vector3(1.0f, 2.0f, 3.0f));
    // Flooring goes down, not towards zero: -1.2 becomes -2.
    EXPECT_EQ(Vector3Int::FloorToInt({1.7f, -1.2f, 2.0f}), Vector3Int(1, -2, 2));
    // Halves round to the even neighbour, so 2.5 goes down to 2 while 3.5 goes up to 4.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, 3.5f}), Vector2Int(2, 4));
    EXPECT_FLOAT_EQ(Vector3Int::Distance({0, 0, 0}, {3, 4, 0}), 5.0f);
}

TEST(Vector, PrintsWithTwoDecimals) {
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f).ToString(), "(1.00, 2.00, 3.00)");
    // 0.125 is exact in binary, so it is a true tie between 0.12 and 0.13 and goes to the even
    // digit.
    EXPECT_EQ(Vector2(0.125f, -4.0f).ToString(), "(0.12, -4.00)");
    EXPECT_EQ(fmt::format("at {}", Vector3Int(1, -2, 3)), "at (1, -2, 3)");
}

}  // namespace
}  // namespace engine
