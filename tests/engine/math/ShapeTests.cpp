/*
 * Checks the geometric helpers: boxes, rectangles, planes, rays and colours. The box tests share
 * one constant box and compare containment, closest point and distance against each other, so the
 * three have to agree about the border. Distances along a ray are in world units, whatever the
 * length of the direction given. Borders differ by type: a box includes its faces, while a
 * rectangle leaves out its far edges.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using testing::Near;

// A box from (-1, 0, 2) to (3, 2, 6).
const Bounds kBox{{1.0f, 1.0f, 4.0f}, {4.0f, 2.0f, 4.0f}};

TEST(Bounds, ClosestPointAndDistance) {
    struct Case {
        Vector3 point;
        Vector3 closest;
        float sqrDistance;
    };
    // Clamping each coordinate to the box gives the closest point, and the differences give the
    // squared distance. Off the edge that is 3 * 3 + 4 * 4 = 25; off the corner it is 1 + 1 + 4 =
    // 6.
    const Case cases[] = {
        {{1.0f, 1.0f, 4.0f}, {1.0f, 1.0f, 4.0f}, 0.0f},     // the centre
        {{2.5f, 0.5f, 5.0f}, {2.5f, 0.5f, 5.0f}, 0.0f},     // inside
        {{-1.0f, 2.0f, 6.0f}, {-1.0f, 2.0f, 6.0f}, 0.0f},   // on a corner
        {{5.0f, 1.0f, 4.0f}, {3.0f, 1.0f, 4.0f}, 4.0f},     // off one face
        {{-4.0f, 6.0f, 4.0f}, {-1.0f, 2.0f, 4.0f}, 25.0f},  // off an edge
        {{4.0f, -1.0f, 0.0f}, {3.0f, 0.0f, 2.0f}, 6.0f},    // off a corner
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kBox.ClosestPoint(c.point), c.closest) << c.point.ToString();
        EXPECT_FLOAT_EQ(kBox.SqrDistance(c.point), c.sqrDistance) << c.point.ToString();
        // Contains has to agree with a distance of 0, so the corner point counts as inside.
        EXPECT_EQ(kBox.Contains(c.point), c.sqrDistance == 0.0f) << c.point.ToString();
    }
}

TEST(Bounds, GrowsAndOverlaps) {
    // A box of zero size is still a point that counts: the origin stays enclosed. The second box
    // spans x from -4 to -2, so the union runs from -4 to 2.
    Bounds b{Vector3::zero, Vector3::zero};
    b.Encapsulate(Vector3{2.0f, -1.0f, 0.0f});
    b.Encapsulate(Bounds{{-3.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}});
    EXPECT_EQ(b.min(), Vector3(-4.0f, -1.0f, -1.0f));
    EXPECT_EQ(b.max(), Vector3(2.0f, 1.0f, 1.0f));
    // The amount is added to the full size, 1 on each side, so (6, 2, 2) becomes (8, 4, 4).
    b.Expand(2.0f);
    EXPECT_EQ(b.size(), Vector3(8.0f, 4.0f, 4.0f));

    EXPECT_TRUE(kBox.Intersects(Bounds{{4.0f, 1.0f, 4.0f}, {2.0f, 2.0f, 2.0f}}));  // touching a face
    EXPECT_FALSE(kBox.Intersects(Bounds{{4.1f, 1.0f, 4.0f}, {2.0f, 2.0f, 2.0f}}));
}

TEST(Bounds, IntersectRay) {
    struct Case {
        Ray ray;
        bool hits;
        float distance;
    };
    // The last ray reaches the corner (-1, 0, 2) after moving 2 along each axis, a length of
    // sqrt(12). The direction of length 2 has to report 4 units travelled, not 2 multiples of
    // itself.
    const Case cases[] = {
        {Ray{{1.0f, 1.0f, -4.0f}, Vector3::forward}, true, 6.0f},
        {Ray{{1.0f, 1.0f, -4.0f}, Vector3::back}, false, 0.0f},      // the box is behind
        {Ray{{1.0f, 1.0f, 4.0f}, Vector3::right}, true, 0.0f},       // starting inside
        {Ray{{1.0f, 5.0f, -4.0f}, Vector3::forward}, false, 0.0f},   // parallel, above
        {Ray{{-5.0f, 1.0f, 4.0f}, {2.0f, 0.0f, 0.0f}}, true, 4.0f},  // the direction is normalised
        {Ray{{-3.0f, -2.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}, true, std::sqrt(12.0f)},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that a miss writes 0 rather than leaving the variable alone.
        float distance = -1.0f;
        EXPECT_EQ(kBox.IntersectRay(c.ray, distance), c.hits) << c.ray.ToString();
        EXPECT_NEAR(distance, c.distance, 1e-4f) << c.ray.ToString();
    }
}

TEST(Rect, ContainsIsHalfOpenAndOverlapsNeedsArea) {
    // This covers x from 10 to 110 and y from 20 to 70. The near edges belong to it and the far
    // ones do not, so adjoining rectangles never both contain a point of their common edge.
    const Rect r{10.0f, 20.0f, 100.0f, 50.0f};
    EXPECT_EQ(r.center(), Vector2(60.0f, 45.0f));
    EXPECT_TRUE(r.Contains(Vector2{10.0f, 20.0f}));
    EXPECT_FALSE(r.Contains(Vector2{110.0f, 30.0f}));
    EXPECT_FALSE(r.Contains(Vector2{50.0f, 70.0f}));
    EXPECT_TRUE(r.Overlaps(Rect{100.0f, 60.0f, 20.0f, 20.0f}));
    EXPECT_FALSE(r.Overlaps(Rect{110.0f, 20.0f, 10.0f, 10.0f}));
    EXPECT_EQ(Rect::MinMaxRect(1.0f, 2.0f, 4.0f, 8.0f), Rect(1.0f, 2.0f, 3.0f, 6.0f));
}

TEST(Plane, DistancesAndRaycasts) {
    // The normal is given with length 3 and has to be normalised; otherwise the point at height 7
    // would measure 15 instead of 5.
    const Plane ground{Vector3::up * 3.0f, Vector3{0.0f, 2.0f, 0.0f}};
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({5.0f, 7.0f, 1.0f}), 5.0f);
    EXPECT_FALSE(ground.GetSide({0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(ground.ClosestPointOnPlane({4.0f, -3.0f, 1.0f}), Vector3(4.0f, 2.0f, 1.0f));

    float enter = 0.0f;
    EXPECT_TRUE(ground.Raycast(Ray{{0.0f, 10.0f, 0.0f}, Vector3::down}, enter));
    EXPECT_FLOAT_EQ(enter, 8.0f);
    // The plane lies behind this ray: the call reports no hit but still stores the signed
    // distance. A parallel ray, below, stores 0.
    EXPECT_FALSE(ground.Raycast(Ray{{0.0f, 10.0f, 0.0f}, Vector3::up}, enter));
    EXPECT_FLOAT_EQ(enter, -8.0f);
    EXPECT_FALSE(ground.Raycast(Ray{{0.0f, 10.0f, 0.0f}, Vector3::right}, enter));
    EXPECT_EQ(enter, 0.0f);

    // Three points seen running clockwise from below: the normal faces down.
    EXPECT_TRUE(Near(Plane(Vector3::zero, Vector3::right, Vector3::forward).normal, Vector3::down));
}

TEST(Color, LerpAndBytes) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 4.0f), Color::white);
    EXPECT_FALSE(Color::gray == Color(0.5f, 0.5f, 0.5f, 0.999999f));  // exact comparison
    // Components are clamped to 0 to 1 before scaling; 0.5 gives 127.5, which rounds to 128.
    EXPECT_EQ(Color32(Color(1.5f, 0.5f, -1.0f, 1.0f)), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color32(Color(0.01f, 0.0f, 0.0f, 0.0f)).r, 3);  // 2.55 rounds up
    // Colours compare exactly, so 51 / 255 has to come out as the same float as 0.2f.
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(Color::red.ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
}

}  // namespace
}  // namespace engine
