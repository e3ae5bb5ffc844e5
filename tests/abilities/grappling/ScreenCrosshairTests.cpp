// The rope's screen crosshair: validity events only on a change, the target mark back on the centre,
// and the mark over a world point.
#include <gtest/gtest.h>

#include "abilities/grappling/zkScreenCrosshair.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace engine;

// Builds a world with a main camera, a canvas and a crosshair with its two marks below it, then
// counts the validity events in valid_ and invalid_. GoogleTest makes a new fixture for each test,
// so both counts start at zero.
class CrosshairTest : public engine::testing::EngineTest {
protected:
    CrosshairTest() {
        Build([&](World& world) {
            SceneObject& view = world.CreateObject("Camera");
            view.SetTag("MainCamera");
            view.AddComponent<Camera>();
            SceneObject& canvas = world.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            SceneObject& object = world.CreateObject("zkScreenCrosshair", &canvas.transform());
            RectTransform::Of(object).SetAnchorMin({0, 0});
            RectTransform::Of(object).SetAnchorMax({1, 1});
            crosshair_ = &object.AddComponent<zkScreenCrosshair>();
            // Both marks are anchored at the middle of a parent stretched over the canvas, so an
            // anchored position of (0, 0) is the centre. The sizes differ, 20 and 40, so a reset
            // to the wrong one would show.
            for (auto [name, mark, size] : {std::tuple{"aimCenter", &center_, 20.0f}, {"aimTarget", &target_, 40.0f}}) {
                *mark = &RectTransform::Of(world.CreateObject(name, &object.transform()));
                (*mark)->SetAnchorMin({0.5f, 0.5f});
                (*mark)->SetAnchorMax({0.5f, 0.5f});
                (*mark)->SetSizeDelta({size, size});
            }
            crosshair_->aimCenter = center_;
            crosshair_->aimTarget = target_;
            crosshair_->scaleAimWithMovement = false;
        });
        Step();
        crosshair_->Init(nullptr);
        // Added after Init, so an event raised during Init is not counted.
        crosshair_->onCheckvalidAim.AddListener([this] { ++valid_; });
        crosshair_->onCheckInvalidAim.AddListener([this] { ++invalid_; });
    }

    zkScreenCrosshair* crosshair_ = nullptr;
    RectTransform* center_ = nullptr;
    RectTransform* target_ = nullptr;
    int valid_ = 0;
    int invalid_ = 0;
};

TEST_F(CrosshairTest, ValidityEventsComeOnlyOnAChangeAndTheTargetMarkGoesBackToTheCentre) {
    // Off centre and at a wrong size, so the reset below has something to undo.
    target_->SetAnchoredPosition({100, 50});
    target_->SetSizeDelta({90, 90});
    crosshair_->SetAimToCenter(true);  // valid since Init: no event
    EXPECT_EQ(valid_ + invalid_, 0);
    EXPECT_EQ(target_->anchoredPosition(), center_->anchoredPosition());
    EXPECT_EQ(target_->sizeDelta(), Vector2(40, 40));
    crosshair_->SetAimToCenter(false);
    // The repeated call brings no change of state, so invalid_ stays at 1.
    crosshair_->SetAimToCenter(false);
    EXPECT_EQ(invalid_, 1);
    crosshair_->SetAimToCenter(true);
    EXPECT_EQ(valid_, 1);
}

TEST_F(CrosshairTest, AValidWorldPointPutsTheTargetMarkOverItAndAnInvalidOneLeavesTheMarks) {
    crosshair_->SetAimToWordPosition({0, 0, 10}, true);  // straight ahead of the camera
    EXPECT_NEAR(target_->anchoredPosition().x, 0, 0.5f);
    EXPECT_NEAR(target_->anchoredPosition().y, 0, 0.5f);
    // 5 across at 10 ahead is about 27 degrees off the view axis.
    crosshair_->SetAimToWordPosition({5, 0, 10}, true);  // to the right
    const Vector2 right = target_->anchoredPosition();
    EXPECT_GT(right.x, 100);
    // This mirrored point would send the mark to the left if it were used. Being invalid, it
    // raises the event and the mark keeps its last valid position.
    crosshair_->SetAimToWordPosition({-5, 0, 10}, false);
    EXPECT_EQ(invalid_, 1);
    EXPECT_EQ(target_->anchoredPosition(), right);
}

}  // namespace
