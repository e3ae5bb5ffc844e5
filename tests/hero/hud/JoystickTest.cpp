// The on-screen stick: its axes follow the knob within its range, go back to 0 on release, and agree with
// the auto-run once the stick is let go.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/LogLevel.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "hero/hud/PalomirJoystick.h"

namespace {

using engine::VirtualInput;
using Axes = PalomirJoystick::AxisOption;

class Joystick : public engine::testing::EngineTest {
protected:
    // The stick's rest at (250, 220) pixels on a screen canvas.
    PalomirJoystick& MakeStick(Axes axes = Axes::Both) {
        Build([&](engine::World& world) {
            engine::SceneObject& canvas = world.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            engine::SceneObject& base = world.CreateObject("PlayerJoystick", &canvas.transform());
            engine::RectTransform::Of(base).SetAnchorMin({0, 0});
            engine::RectTransform::Of(base).SetAnchorMax({0, 0});
            engine::RectTransform::Of(base).SetAnchoredPosition({250, 220});
            engine::SceneObject& knob = world.CreateObject("JoystickKnob", &base.transform());
            engine::RectTransform::Of(knob).SetSizeDelta({120, 120});
            knob.AddComponent<engine::Image>();
            stick_ = &knob.AddComponent<PalomirJoystick>();
            stick_->axesToUse = axes;
        });
        Step(2);  // the axes are there from the end of the first frame
        return *stick_;
    }

    void Drag(float x, float y) {
        engine::UIEventSystem& ui = *engine::UIEventSystem::Current();
        ui.PointerDown({250, 220});
        ui.PointerDrag({x, y});
        Step();
    }
    void Release() {
        engine::UIEventSystem::Current()->PointerUp({250, 220});
        Step();
    }
    engine::Vector3 Knob() const { return stick_->transform().localPosition() - stick_->m_StartPos; }

    PalomirJoystick* stick_ = nullptr;
};

TEST_F(Joystick, TheAxesFollowTheKnobWithinItsRangeAndGoBackTo0OnRelease) {
    struct Row {
        float x, y;  // the pointer, pixels from the rest
        float horizontal, vertical;
    };
    MakeStick();
    for (const Row& row : {Row{30, 40, 0.3f, 0.4f}, Row{300, 400, 0.6f, 0.8f}, Row{-500, 0, -1, 0}}) {
        SCOPED_TRACE(row.x);
        Drag(250 + row.x, 220 + row.y);
        EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), row.horizontal, 1e-4f);
        EXPECT_NEAR(VirtualInput::GetAxis("Vertical"), row.vertical, 1e-4f);
        EXPECT_LE(Knob().magnitude(), 100.001f) << "the knob stays within its range";
        Release();
        EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0);
        EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 0);
        EXPECT_EQ(Knob(), engine::Vector3::zero);
    }
}

TEST_F(Joystick, AVerticalStickLeavesTheHorizontalAxisAloneAndSharesAnAxisThatExists) {
    VirtualInput::RegisterAxis("Vertical");
    VirtualInput::RegisterAxis("Horizontal");
    VirtualInput::SetAxis("Horizontal", 0.7f);
    MakeStick(Axes::OnlyVertical);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "PalomirJoystick: the virtual axis \"Vertical\" exists; the stick "
                                               "shares it."));
    Drag(250 + 50, 220 + 50);
    EXPECT_EQ(Knob().x, 0);
    EXPECT_NEAR(VirtualInput::GetAxis("Vertical"), 0.5f, 1e-4f);
    EXPECT_EQ(VirtualInput::GetAxis("Horizontal"), 0.7f);
}

// The auto-run pushes the axes fully forward; letting go of the stick ends it, axes and all.
TEST_F(Joystick, LettingGoEndsTheAutoRunSoThatTheStickAndItsAxesAgree) {
    PalomirJoystick& stick = MakeStick();
    stick.Run();
    EXPECT_TRUE(stick.RunBool);
    EXPECT_NEAR(VirtualInput::GetAxis("Vertical"), 1, 1e-4f);
    EXPECT_NEAR(VirtualInput::GetAxis("Horizontal"), 0, 1e-4f);
    Drag(250, 260);
    Release();
    EXPECT_FALSE(stick.RunBool);
    EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 0);
}

// Held fully forward for its delay, the stick asks for the sprint; a stick let go before asks nothing.
TEST_F(Joystick, HeldFullyForwardForItsDelayTheStickAsksForTheSprint) {
    PalomirJoystick& stick = MakeStick();
    Drag(250, 220 + 200);
    StepSeconds(1.9);
    EXPECT_FALSE(stick.isSprinting);
    StepSeconds(0.2);
    EXPECT_TRUE(stick.isSprinting);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "✅ Sprint Started Automatically"));
    Release();
    EXPECT_FALSE(stick.isSprinting);
    Drag(250, 220 + 200);
    StepSeconds(1);
    Release();
    StepSeconds(1.5);
    EXPECT_FALSE(stick.isSprinting);
}

TEST_F(Joystick, TheLockedRunWritesAxesWithinTheirRange) {
    PalomirJoystick& stick = MakeStick();
    stick.LockVehicleRun();
    EXPECT_LE(VirtualInput::GetAxis("Horizontal"), 1);
    EXPECT_LE(VirtualInput::GetAxis("Vertical"), 1);
    EXPECT_EQ(VirtualInput::GetAxis("Vertical"), 1);
}

}  // namespace
