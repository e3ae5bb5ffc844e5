/*
 * Checks that anchors, pivots, size deltas, scale and rotation put elements at the expected screen
 * pixels. The tests place elements on a 1920 by 1080 canvas with the origin at the bottom left and
 * compare world positions, corners and hit tests with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

class Layout : public uitest::UITest {};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(Layout, ElementsOnAScreenCanvasStandAtTheirScreenPixels) {
    Canvas& canvas = MakeCanvas("canvas", 0);
    // The rect is measured from the pivot at the centre, hence the negative corner at half the
    // width and height.
    EXPECT_EQ(RectTransform::Of(canvas.gameObject()).rect(), Rect(-960, -540, 1920, 1080));

    // Anchored to the top-right corner, pivot at its own top-right corner, 10 pixels in.
    SceneObject& badge = Create("badge", &canvas.transform());
    auto& rect = RectTransform::Of(badge);
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({100, 50});
    rect.SetAnchoredPosition({-10, -10});
    // The anchor stands at (1920, 1080), so the pivot is at (1910, 1070). With the pivot in the
    // top-right corner, the 100 by 50 box reaches left and down to (1810, 1020).
    ExpectNear(rect.position(), {1910, 1070, 0});
    const auto corners = rect.GetWorldCorners();
    ExpectNear(corners[0], {1810, 1020, 0});
    ExpectNear(corners[2], {1910, 1070, 0});

    // Writing the world position moves the anchored position with it.
    badge.transform().SetPosition({1900, 1000, 0});
    // The distance from the anchor: 1900 - 1920 = -20 and 1000 - 1080 = -80.
    EXPECT_EQ(rect.anchoredPosition(), Vector2(-20, -80));
}

TEST_F(Layout, AScreenResizeKeepsEveryAnchoredPositionAndStretchedSize) {
    SceneObject* panel = nullptr;
    SceneObject* corner = nullptr;
    Build([&](World&) {
        Canvas& canvas = MakeCanvas("canvas", 0);
        panel = &Create("panel", &canvas.transform());
        auto& stretched = RectTransform::Of(*panel);  // the whole screen less a 20-pixel border
        stretched.SetAnchorMin({0, 0});
        stretched.SetAnchorMax({1, 1});
        stretched.SetSizeDelta({-40, -40});
        corner = &Create("corner", &panel->transform());
        auto& pinned = RectTransform::Of(*corner);
        pinned.SetAnchorMin({1, 0});
        pinned.SetAnchorMax({1, 0});
        pinned.SetAnchoredPosition({-5, 5});
    });
    // The panel's bottom-right corner is at (1900, 20), and the offset (-5, 5) is added to it.
    ExpectNear(corner->transform().position(), {1895, 25, 0});

    Screen::SetResolution(1280, 720);
    Step();
    // The size delta is relative to the anchors' span: 1280 - 40 = 1240 and 720 - 40 = 680. The
    // corner follows to 1280 - 20 - 5 = 1255.
    EXPECT_EQ(RectTransform::Of(*panel).rect().size(), Vector2(1240, 680));
    EXPECT_EQ(RectTransform::Of(*corner).anchoredPosition(), Vector2(-5, 5));
    ExpectNear(corner->transform().position(), {1255, 25, 0});
}

TEST_F(Layout, ScaleAndRotationComeFromTheTransform) {
    Canvas& canvas = MakeCanvas("canvas", 0);
    SceneObject& needle = MakeElement("needle", canvas.transform(), {500, 500, 100, 10});
    auto& rect = *needle.GetComponent<RectTransform>();
    // A z scale of 0 leaves the 3D matrix without an inverse, so the hit test cannot rely on one.
    needle.transform().SetLocalScale({2, 2, 0});
    needle.transform().SetRotation(Quaternion::Euler(0, 0, 90));
    // Pivot at the left end: the needle now points straight up, 200 long and 20 wide.
    EXPECT_TRUE(rect.ContainsScreenPoint({495, 650}));
    // This point lay inside the needle before the turn.
    EXPECT_FALSE(rect.ContainsScreenPoint({550, 505}));
    EXPECT_EQ(events().Raycast({495, 690}), &needle);
}

}  // namespace
