/*
 * Pins down the edge behaviour of small value, math, screen and transform helpers: which bounds
 * are inclusive, how ties round, and what touching or empty ranges give. The value and math tests
 * work on plain numbers and run without a fixture. The screen and transform tests use the engine
 * fixture, since they need a screen centre and live scene objects. Expected values mostly sit
 * exactly on a limit, so changing a comparison from strict to inclusive, or back, fails a test.
 */
#include <gtest/gtest.h>

#include "abilities/core/ZRKMath.h"
#include "abilities/core/ZRKTransform.h"
#include "abilities/core/ZRKVorl.h"
#include "abilities/core/zkValueTypes.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"

using engine::Vector2;
using engine::Vector3;

namespace {

TEST(PackValueTypes, RangesIncludeTheirBoundsAndOriginsStartAtTheOrigin) {
    zkFloatMinMax range(1, 3, 2);
    EXPECT_TRUE(range.IsInRange(1));
    EXPECT_TRUE(range.IsInRange(3));
    EXPECT_FALSE(range.IsInRange(3.001f));
    EXPECT_FLOAT_EQ(zkFloatOrigin(1.2f, 0).current, 1.2f);
    zkIntOrigin jumps(3, 0);
    EXPECT_EQ(jumps.origin, 3);
    EXPECT_EQ(jumps.current, 0);
}

TEST(ZRKMathTest, CircaZeroIsStrict) {
    EXPECT_FALSE(ZRKMath::IsCircaZero(0.0001f));
    EXPECT_FALSE(ZRKMath::IsCircaZero(-0.0001f));
    EXPECT_TRUE(ZRKMath::IsCircaZero(0.00009f));
    // Both components have to be near zero; in the next check a single component of 0.0002 is
    // enough to fail.
    EXPECT_TRUE(ZRKMath::IsCircaZero(Vector2(0.00005f, -0.00005f)));
    EXPECT_FALSE(ZRKMath::IsCircaZero(Vector3(0, 0.0002f, 0)));
}

TEST(ZRKMathTest, RoundsHalvesToEvenAndRemapsWithoutClamping) {
    // 0.125 is exact in binary, so scaling by 100 gives a true tie at 12.5, which goes to the even
    // 12; 37.5 goes to the even 38.
    EXPECT_FLOAT_EQ(ZRKMath::Round(0.125f, 2), 0.12f);
    EXPECT_FLOAT_EQ(ZRKMath::Round(0.375f, 2), 0.38f);
    // With one digit 0.125 becomes 1.25, which is no tie and gives 0.1, while -1.25 becomes -12.5
    // and goes to the even -12.
    EXPECT_EQ(ZRKMath::Round(Vector3(0.125f, 2.5f, -1.25f), 1), Vector3(0.1f, 2.5f, -1.2f));
    EXPECT_FLOAT_EQ(ZRKMath::Remap(5, 0, 10, 100, 200), 150);
    // 20 lies two input lengths from the start, so the result is 100 + 2 * 100, beyond the output
    // range.
    EXPECT_FLOAT_EQ(ZRKMath::Remap(20, 0, 10, 100, 200), 300);
    // An empty input range cannot be divided by: everything goes to the start of the output range.
    EXPECT_FLOAT_EQ(ZRKMath::Remap(5, 2, 2, 100, 200), 100);
}

TEST(ZRKMathTest, SpheresTouchingABoxIntersectIt) {
    ZRKAABB box = ZRKAABB::FromBounds(engine::Bounds(Vector3::zero, Vector3(2, 2, 2)));
    EXPECT_EQ(box.min, Vector3(-1, -1, -1));
    EXPECT_EQ(ZRKMath::ClosestPointToAABB(Vector3(5, 0.5f, -3), box), Vector3(1, 0.5f, -1));
    // The closest point of the box is (1, 0, 0), at distance 2, equal to the radius; at 3.01 the
    // distance is 2.01 and the sphere misses.
    EXPECT_TRUE(ZRKMath::SphereAABBIntersection(Vector3(3, 0, 0), 2, box));
    EXPECT_FALSE(ZRKMath::SphereAABBIntersection(Vector3(3.01f, 0, 0), 2, box));
}

class ScreenHelpers : public engine::testing::EngineTest {};

TEST_F(ScreenHelpers, OnScreenBoundsAreStrict) {
    EXPECT_TRUE(ZRKVorl::IsOnScreen(Vector3(10, 10, 1)));
    EXPECT_FALSE(ZRKVorl::IsOnScreen(Vector3(0, 10, 1)));
    EXPECT_FALSE(ZRKVorl::IsOnScreen(Vector3(10, 0, 1)));
    EXPECT_FALSE(ZRKVorl::IsOnScreen(Vector3(10, 10, 0)));
    EXPECT_FALSE(ZRKVorl::IsOnScreen(Vector3(1920, 10, 1)));
    // The second argument is a layer index, not a mask: bit 4 is set in 1 << 4, bit 5 is not.
    EXPECT_TRUE(ZRKVorl::LayerMaskContains(1 << 4, 4));
    EXPECT_FALSE(ZRKVorl::LayerMaskContains(1 << 4, 5));
}

TEST_F(ScreenHelpers, AnIndicatorStraightAboveSitsOnTheTopEdgeLoweredByTheMargin) {
    const Vector3& c = ZRKVorl::ScreenCenter();
    // The angle is written through a reference; starting from 1 shows that the 0 below really was
    // stored.
    float angle = 1;
    Vector3 p = ZRKVorl::GetOffScreenPosition(Vector3(c.x, c.y + 5000, 1), angle, 0.1f);
    EXPECT_FLOAT_EQ(angle, 0);
    EXPECT_FLOAT_EQ(p.x, c.x);
    EXPECT_FLOAT_EQ(p.y, c.y + c.y - c.y * 0.1f);
    // Far to the right: the right edge, at the height of the slope.
    Vector3 right = ZRKVorl::GetOffScreenPosition(Vector3(c.x + 10000, c.y, 1), angle, 0);
    EXPECT_FLOAT_EQ(right.x, 2 * c.x);
    EXPECT_NEAR(right.y, c.y, 1e-2f);
    // Behind the camera the point is mirrored: a point up and behind reads as down.
    Vector3 behind = ZRKVorl::GetOffScreenPosition(Vector3(c.x, c.y + 5000, -1), angle, 0);
    EXPECT_FLOAT_EQ(behind.y, 0);
}

TEST_F(ScreenHelpers, TransformShortcutsKeepTheOtherComponents) {
    auto& parent = Create("parent");
    auto& child = Create("child");
    parent.transform().SetPosition(Vector3(5, 0, 0));
    child.transform().SetLocalScale(Vector3(2, 3, 4));
    // Parenting also resets the local values: the scale of (2, 3, 4) becomes one and the child
    // lands on its parent.
    ZRKTransform::SetLocalParent(child.transform(), parent.transform());
    EXPECT_EQ(child.transform().position(), Vector3(5, 0, 0));
    EXPECT_EQ(child.transform().localScale(), Vector3::one);
    child.transform().SetLocalEulerAngles(Vector3(10, 20, 30));
    ZRKTransform::SetLocalEulerX(child.transform(), 45);
    EXPECT_NEAR(child.transform().localEulerAngles().x, 45, 1e-3f);
    EXPECT_NEAR(child.transform().localEulerAngles().y, 20, 1e-3f);
    ZRKTransform::SetLocalScaleZ(child.transform(), 7);
    EXPECT_EQ(child.transform().localScale(), Vector3(1, 1, 7));
}

}  // namespace
