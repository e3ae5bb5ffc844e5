/*
 * Checks rotations by what they do to vectors and by comparing them with rotations built another
 * way. Angles go in and come out in degrees, and Euler angles apply roll about z, then pitch about
 * x, then yaw about y. A quaternion and its negation turn vectors alike, so tests that care about
 * the rotation use SameRotation, while those that care about a fallback value use EXPECT_EQ.
 * Degenerate input, such as a zero direction or a zero quaternion, has to give identity.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using testing::Near;
using testing::SameAngle;
using testing::SameRotation;

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{0, 90, 0}, {0, 90, 0}},       {{0, 180, 0}, {0, 180, 0}},
        {{0, 270, 0}, {0, 270, 0}},       {{0, -90, 0}, {0, 270, 0}},     {{0, 450, 0}, {0, 90, 0}},
        {{-30, 0, 0}, {330, 0, 0}},       {{0, 0, -45}, {0, 0, 315}},     {{30, 45, 60}, {30, 45, 60}},
        {{10, -20, -30}, {10, 340, 330}}, {{-89, 200, 5}, {271, 200, 5}}, {{89.5f, 10, 20}, {89.5f, 10, 20}},
        {{90, 30, 0}, {90, 30, 0}},       {{-90, 0, 0}, {270, 0, 0}},
    };
    // The range is checked apart from the value, because the angle has to be wrapped as well as
    // equivalent: -20 has to come back as 340, and 450 as 90.
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        SCOPED_TRACE(c.in.ToString() + " read back as " + e.ToString());
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(e[axis], 0.0f);
            EXPECT_LT(e[axis], 360.0f);
            EXPECT_TRUE(SameAngle(e[axis], c.out[axis]));
        }
    }
}

TEST(Quaternion, EulerAnglesAtGimbalLockStillGiveTheRotation) {
    // At pitch 90 the roll axis points straight down, so roll acts as yaw the other way. Yaw 30
    // with roll 20 is the same rotation as yaw 10 with roll 0, which is why z reads back as 0 and
    // the angles are compared as a rotation.
    const Quaternion q = Quaternion::Euler(90.0f, 30.0f, 20.0f);
    const Vector3 e = q.eulerAngles();
    EXPECT_TRUE(SameAngle(e.x, 90.0f));
    EXPECT_TRUE(SameAngle(e.z, 0.0f));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q));
}

TEST(Quaternion, EulerAppliesRollThenPitchThenYaw) {
    // In a product the right factor acts first, so roll stands last and yaw first.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(30.0f, 45.0f, 60.0f),
                             Quaternion::AngleAxis(45.0f, Vector3::up) * Quaternion::AngleAxis(30.0f, Vector3::right) *
                                 Quaternion::AngleAxis(60.0f, Vector3::forward)));
    // Orders that would differ: roll 90 takes up to left, then yaw 90 takes left to forward.
    EXPECT_TRUE(Near(Quaternion::Euler(0.0f, 90.0f, 90.0f) * Vector3::up, Vector3::forward));
    // Pitch 90 leaves right alone, then yaw 90 takes right to back.
    EXPECT_TRUE(Near(Quaternion::Euler(90.0f, 90.0f, 0.0f) * Vector3::right, Vector3::back));
}

TEST(Quaternion, RotatesVectorsClockwiseAboutTheAxis) {
    struct Case {
        Quaternion rotation;
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {Quaternion::Euler(0, 90, 0), Vector3::forward, Vector3::right},
        {Quaternion::Euler(0, -90, 0), Vector3::forward, Vector3::left},
        {Quaternion::Euler(0, 180, 0), Vector3::right, Vector3::left},
        {Quaternion::Euler(90, 0, 0), Vector3::forward, Vector3::down},
        {Quaternion::Euler(0, 0, 90), Vector3::right, Vector3::up},
        {Quaternion::AngleAxis(90, {0, 5, 0}), {0, 0, 2}, {2, 0, 0}},  // the axis need not be unit length
        {Quaternion::identity, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(c.rotation * c.in, c.out)) << c.rotation.ToString();
    // Applying a product equals applying its right factor and then its left. Here the pitch takes
    // forward to down, which the yaw leaves alone; the opposite order would end at right.
    EXPECT_TRUE(Near((Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0)) * Vector3::forward,
                     Quaternion::Euler(0, 90, 0) * (Quaternion::Euler(90, 0, 0) * Vector3::forward)));
}

TEST(Quaternion, LookRotation) {
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward * 3.0f), Quaternion::identity));
    // A positive pitch looks down, so a direction falling as fast as it advances is a pitch of 45
    // degrees.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0, -1, 1}), Quaternion::Euler(45, 0, 0)));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    // A direction this short counts as zero, so it yields identity rather than a rotation built
    // from noise.
    EXPECT_EQ(Quaternion::LookRotation({0.0f, 9e-6f, 0.0f}), Quaternion::identity);

    const Vector3 direction{1.0f, 2.0f, -3.0f};
    const Quaternion look = Quaternion::LookRotation(direction, Vector3::up);
    EXPECT_TRUE(Near(look * Vector3::forward, direction.normalized()));
    EXPECT_NEAR(Vector3::Dot(look * Vector3::right, Vector3::up), 0.0f, 1e-5f);  // no roll
    // Zero roll alone would also allow an upside-down result; this rules that out.
    EXPECT_GT((look * Vector3::up).y, 0.0f);

    // A custom up rolls the result; an up along the direction still faces the direction.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up, Vector3::right));
    // Here the direction runs along the default up, so their cross product vanishes and gives no
    // right axis. The roll is then arbitrary, and the test asks just for the facing.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down, Vector3::down) * Vector3::forward, Vector3::down));
}

TEST(Quaternion, FromToRotationTurnsOneDirectionIntoAnother) {
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    // The last three pairs are opposite directions, whose cross product is zero, so some
    // perpendicular axis has to be picked for the half turn. The up pair differs in length alone,
    // which must not affect the result.
    const Case cases[] = {{Vector3::forward, Vector3::right}, {{1, 2, 3}, {-3, 0.5f, 2}},
                          {Vector3::up, Vector3::up * 4.0f},  {Vector3::right, Vector3::left},
                          {Vector3::forward, Vector3::back},  {{1, 1, 0}, {-1, -1, 0}}};
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized())) << c.from.ToString() << " -> " << c.to.ToString();
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
}

TEST(Quaternion, AnglesBetweenRotations) {
    const Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, yaw90), 90.0f, 1e-3f);
    // Exactly 0 is required, so rounding in the dot product must not show up as a small angle.
    EXPECT_EQ(Quaternion::Angle(yaw90, yaw90), 0.0f);
    // Negating all four components flips the sign of the dot product, so the angle has to ignore
    // that sign.
    const Quaternion negated{-yaw90.x, -yaw90.y, -yaw90.z, -yaw90.w};
    EXPECT_EQ(Quaternion::Angle(yaw90, negated), 0.0f);  // the same rotation
    EXPECT_FALSE(yaw90 == negated);                      // but not equal as quaternions
    // The dot products of these two yaws with yaw90 fall short of 1 by about 9.5e-8 and 9.5e-6.
    // Equality has to accept the first and reject the second.
    EXPECT_TRUE(yaw90 == Quaternion::Euler(0.0f, 90.05f, 0.0f));
    EXPECT_FALSE(yaw90 == Quaternion::Euler(0.0f, 90.5f, 0.0f));

    float angle = 0.0f;
    Vector3 axis;
    // The angle is reported as positive, so -120 degrees about up reads back as 120 about down.
    Quaternion::AngleAxis(-120.0f, Vector3::up).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::down));
    // A zero turn has no axis of its own; right is the agreed answer, and it overwrites the axis
    // left from the call before.
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::right);
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(10.0f, 200.0f, -35.0f);
    const Vector3 v{1.0f, -2.0f, 5.0f};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
    // A zero quaternion has no inverse and no unit form, so both calls give identity instead of
    // dividing by zero.
    EXPECT_EQ(Quaternion::Inverse({0, 0, 0, 0}), Quaternion::identity);
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
    EXPECT_EQ(Quaternion{}, Quaternion::identity);
}

TEST(Quaternion, InterpolationTakesTheShortWay) {
    const Quaternion from = Quaternion::Euler(0, 10, 0);
    const Quaternion to = Quaternion::Euler(0, 350, 0);
    // From 10 to 350 the short way is 20 degrees through 0, with its middle at 0; the long way
    // would pass 180. By half angles the two quaternions have a negative dot product, so one has
    // to be negated before blending.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 3.0f), to));  // t clamped
    // Without the clamp, t = 2 carries on past the target: twice 30 degrees is 60.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity, Quaternion::Euler(0, 30, 0), 2.0f),
                             Quaternion::Euler(0, 60, 0)));
    // A spherical blend turns at an even rate, so a third of 90 is 30 degrees. A normalised linear
    // blend would give about 29.3.
    const Quaternion slerped = Quaternion::Slerp(Quaternion::identity, Quaternion::Euler(0, 90, 0), 1.0f / 3.0f);
    EXPECT_TRUE(SameRotation(slerped, Quaternion::Euler(0, 30, 0)));

    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, Quaternion::Euler(0, 90, 0), 30.0f),
                             Quaternion::Euler(0, 30, 0)));
    // The target is 20 degrees away, less than the step of 30, so the turn ends on it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, Quaternion::Euler(0, 20, 0), 30.0f),
                             Quaternion::Euler(0, 20, 0)));
}

}  // namespace
}  // namespace engine
