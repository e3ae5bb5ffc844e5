/*
 * Checks the 4x4 matrix type by its effect on points, directions and single elements, with most
 * matrices built from a position, a rotation and a scale. The tests share no state, and expected
 * values come from vector and quaternion arithmetic or from formulas written out beside them.
 * Elements are addressed as (row, column), with the translation in column 3. Products read right
 * to left: the rightmost factor acts on a point first.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using testing::Near;

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    const Vector3 position{1.0f, 2.0f, 3.0f};
    const Quaternion rotation = Quaternion::Euler(0.0f, 90.0f, 0.0f);
    const Vector3 scale{2.0f, 3.0f, 4.0f};
    const Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    // The scale makes this point (2, 3, 4), the yaw of 90 degrees turns that into (4, 3, -2), and
    // the move ends at (5, 5, 1).
    const Vector3 point{1.0f, 1.0f, 1.0f};
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(point), position + rotation * Vector3::Scale(scale, point)));
    EXPECT_TRUE(Near(trs.MultiplyPoint(point), trs.MultiplyPoint3x4(point)));
    // A direction takes the scale and the rotation but not the position: forward is stretched to
    // length 4, then turned to the right.
    EXPECT_TRUE(Near(trs.MultiplyVector(Vector3::forward), Vector3::right * 4.0f));
    EXPECT_EQ(trs.GetPosition(), position);
    EXPECT_EQ(trs, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale));
    EXPECT_EQ(trs(1, 3), 2.0f);
    EXPECT_EQ(trs.GetRow(3), Vector4(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST(Matrix4x4, InverseRoundTripsAPose) {
    struct Case {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    const Case cases[] = {{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                          {{5, -3, 12}, {30, 45, 60}, {1, 1, 1}},
                          {{-2, 7, 0.5f}, {-80, 190, 10}, {0.5f, 2, 3}},
                          {{100, 0, -100}, {0, 0, 0}, {-1, 1, 1}}};
    for (const Case& c : cases) {
        const Matrix4x4 pose = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        const Matrix4x4 inverse = pose.inverse();
        const Matrix4x4 product = inverse * pose;
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[i], Matrix4x4::identity.m[i], 1e-5f) << i;
        const Vector3 point{3.0f, -1.0f, 2.0f};
        EXPECT_TRUE(Near(inverse.MultiplyPoint3x4(pose.MultiplyPoint3x4(point)), point, 1e-4f));
        // A rotation has determinant 1, so the product of the scales remains: 0.5 * 2 * 3 = 3 for
        // the third pose, and -1 for the mirrored fourth one.
        EXPECT_NEAR(pose.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-4f);
    }
}

TEST(Matrix4x4, SingularMatricesInvertToZero) {
    // A flattened axis makes the determinant 0; the result is then the zero matrix instead of a
    // division by zero.
    EXPECT_EQ(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).inverse(), Matrix4x4::zero);
    EXPECT_EQ(Matrix4x4::zero.inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, TransposeSwapsRowsAndColumns) {
    Matrix4x4 m = Matrix4x4::identity;
    m(0, 3) = 5.0f;
    m(2, 1) = -2.0f;
    const Matrix4x4 t = m.transpose();
    EXPECT_EQ(t(3, 0), 5.0f);
    EXPECT_EQ(t(1, 2), -2.0f);
    EXPECT_EQ(t.transpose(), m);
    EXPECT_EQ(m(4, 0), 0.0f);  // bad indexes read 0 and change nothing
    m(0, -1) = 9.0f;
    m.SetColumn(4, Vector4::one);
    // t was taken before the bad writes, so transposing it back gives m as it was then.
    EXPECT_EQ(m, t.transpose());
}

TEST(Matrix4x4, PerspectiveMapsTheViewVolumeToClipSpace) {
    const float fov = 60.0f;
    const float aspect = 16.0f / 9.0f;
    const Matrix4x4 projection = Matrix4x4::Perspective(fov, aspect, 0.3f, 1000.0f);
    const float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    // With near n, far f and depth z, this is ((f + n) * z - 2 * f * n) / ((f - n) * z). At depth
    // 10 it gives 9403 / 9997, about 0.94.
    const float depthAt10 = (1000.3f * 10.0f - 2.0f * 1000.0f * 0.3f) / (999.7f * 10.0f);
    struct Case {
        Vector3 view;
        Vector3 ndc;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, 0.3f}, {0.0f, 0.0f, -1.0f}},
        {{0.0f, 0.0f, 1000.0f}, {0.0f, 0.0f, 1.0f}},
        {{0.0f, halfHeight * 10.0f, 10.0f}, {0.0f, 1.0f, depthAt10}},
        {{-halfHeight * aspect * 10.0f, 0.0f, 10.0f}, {-1.0f, 0.0f, depthAt10}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(projection.MultiplyPoint(c.view), c.ndc)) << c.view.ToString();
    EXPECT_FLOAT_EQ((projection * Vector4(0.0f, 0.0f, 7.0f, 1.0f)).w, 7.0f);  // clip w is the depth
}

TEST(Matrix4x4, LookAtPlacesAndAimsAnObject) {
    const Matrix4x4 pose = Matrix4x4::LookAt({0.0f, 0.0f, -5.0f}, Vector3::zero, Vector3::up);
    EXPECT_TRUE(Near(pose.MultiplyPoint3x4(Vector3::forward * 5.0f), Vector3::zero));
    EXPECT_TRUE(Near(pose.MultiplyVector(Vector3::up), Vector3::up));
}

}  // namespace
}  // namespace engine
