// The car canvas: the control group of the current mobile control mode, pedals and buttons that
// hold the car's axes while pressed and let go when released or hidden, the steering wheel and the
// joystick dragged by the pointer, and the tilt in the gyro mode.
#include <gtest/gtest.h>

#include <string>

#include "CarFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "kits/car_physics/XVB_CarCanvas.h"
#include "kits/car_physics/XVB_Settings.h"
#include "kits/car_physics/XVB_UIControls.h"

namespace cartest {
namespace {

// Drives the canvas from both ends: pointer events go in through the event system, and the result
// is read from the input axes a car would use. No car is built, so nothing else acts on those
// axes.
class CarCanvas : public CarTest {
protected:
    CarCanvas() {
        Build([&](World& world) { canvas = &XVB_BuildCarCanvas(world.CreateObject("XVB_Canvas")); });
        Step();
    }
    void Mode(XVB_MobileController mode) {
        // The canvas takes up a changed setting on its next frame, hence the step after it.
        XVB_Settings::Instance().mobileController = mode;
        Step();
    }
    // The control's centre plus an offset, in pointer coordinates. The control must exist, because
    // the lookup is used unchecked.
    Vector2 At(const std::string& control, const Vector2& offset = Vector2::zero) {
        const Vector3 centre = RectTransform::Of(*world().Find(control)).position();
        return Vector2{centre.x, centre.y} + offset;
    }
    UIEventSystem& pointer() { return *UIEventSystem::Current(); }
    static float Axis(const char* name) { return Input::GetAxis(name); }

    XVB_CarCanvas* canvas = nullptr;
};

TEST_F(CarCanvas, ShowsOnlyTheControlGroupOfTheCurrentModeFromTheNextFrame) {
    const char* groups[] = {"TouchScreenControls", "GyroControls", "SteeringWheelControls", "JoystickControls"};
    const auto shown = [&](int group) { return canvas->controlGroups[static_cast<std::size_t>(group)]->activeSelf(); };
    int before = 0;
    // The mode number is also the index into controlGroups. The list begins with the mode already
    // in force, then visits the others out of order and returns to 0, so each group is seen both
    // shown and hidden.
    for (int mode : {0, 2, 3, 1, 0}) {
        SCOPED_TRACE(mode);
        XVB_Settings::Instance().SetMobileController(mode);
        // The setting alone changes nothing yet; the old group stays up until the frame below.
        EXPECT_TRUE(shown(before));
        Step();
        for (int group = 0; group < 4; ++group) EXPECT_EQ(shown(group), group == mode) << groups[group];
        before = mode;
    }
}

TEST_F(CarCanvas, PedalsAndButtonsHoldTheirAxisWhilePressedAndLetGoWhenReleasedOrHidden) {
    struct Case {
        const char* control;
        const char* axis;
        float held;
    };
    const Case cases[] = {{"Gas", XVB_InputNames::Throttle, 1},
                          {"Brake", XVB_InputNames::Brake, 1},
                          {"SteerLeft", XVB_InputNames::Steering, -1},
                          {"SteerRight", XVB_InputNames::Steering, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Taken once while the canvas is shown, and used again after it has been hidden.
        const Vector2 at = At(c.control);
        pointer().PointerDown(at);
        // Read without a step in between: the press itself writes the axis.
        EXPECT_FLOAT_EQ(Axis(c.axis), c.held);
        EXPECT_TRUE(world().Find(c.control)->GetComponent<XVB_UIController>()->pressed());
        pointer().PointerUp(at);
        EXPECT_FLOAT_EQ(Axis(c.axis), 0.0f);

        pointer().PointerDown(at);
        canvas->gameObject().SetActive(false);  // the game hides the car canvas with a pedal down
        // No pointer release has arrived yet, so hiding must let go of the axis itself, or the car
        // would go on driving with no pedal on screen.
        EXPECT_FLOAT_EQ(Axis(c.axis), 0.0f);
        // Ends the press in the event system too, so that the next control starts with the pointer
        // up.
        pointer().PointerUp(at);
        canvas->gameObject().SetActive(true);
        Step();
    }
    // An axis a script set is left alone by controls that are not touched.
    SetAxis(XVB_InputNames::Throttle, 0.7f);
    // Idle controls that wrote their resting 0 every frame would wipe out the 0.7 within this
    // time.
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Axis(XVB_InputNames::Throttle), 0.7f);
}

// The wheel adds up the angle the pointer travels round its centre, while the joystick reads the
// pointer's sideways distance from its own. Both stop at full lock and drop to 0 on release.
TEST_F(CarCanvas, TheWheelAndTheJoystickSteerAsTheyAreDraggedAndCentreWhenReleased) {
    Mode(XVB_MobileController::SteeringWheel);
    pointer().PointerDown(At("SteeringWheel", {0, 150}));  // the top of the wheel...
    pointer().PointerDrag(At("SteeringWheel", {106, 106}));
    pointer().PointerDrag(At("SteeringWheel", {150, 0}));  // ...turned a quarter clockwise
    const auto& wheel = *world().Find("SteeringWheel")->GetComponent<XVB_UISteeringWheel>();
    EXPECT_NEAR(wheel.wheelAngle(), 90.0f, 0.5f);
    EXPECT_NEAR(Axis(XVB_InputNames::Steering), 90.0f / wheel.maximumSteeringAngle, 0.01f);
    // A clockwise turn is negative about z, so 90 degrees of wheel reads as 270.
    EXPECT_NEAR(wheel.transform().localEulerAngles().z, 270.0f, 0.5f);
    // The pointer ends where it stood at 90 degrees, yet the axis must be at 1, so the angle has
    // to build up from drag to drag instead of being read from the last position.
    for (const Vector2 round : {Vector2{0, -150}, Vector2{-150, 0}, Vector2{0, 150}, Vector2{150, 0}})
        pointer().PointerDrag(At("SteeringWheel", round));  // a full turn more stops at the lock
    EXPECT_FLOAT_EQ(Axis(XVB_InputNames::Steering), 1.0f);
    pointer().PointerUp(At("SteeringWheel", {150, 0}));
    EXPECT_FLOAT_EQ(Axis(XVB_InputNames::Steering), 0.0f);
    EXPECT_FLOAT_EQ(wheel.wheelAngle(), 0.0f);

    Mode(XVB_MobileController::Joystick);
    pointer().PointerDown(At("Joystick"));
    EXPECT_FLOAT_EQ(Axis(XVB_InputNames::Steering), 0.0f);
    // An offset of 90 giving 0.5 puts full lock at 180, so the -400 below is well outside and is
    // held at -1.
    pointer().PointerDrag(At("Joystick", {90, 0}));  // half of its half width
    EXPECT_NEAR(Axis(XVB_InputNames::Steering), 0.5f, 1e-4f);
    pointer().PointerDrag(At("Joystick", {-400, 0}));
    EXPECT_FLOAT_EQ(Axis(XVB_InputNames::Steering), -1.0f);
    pointer().PointerUp(At("Joystick", {-400, 0}));
    EXPECT_FLOAT_EQ(Axis(XVB_InputNames::Steering), 0.0f);
}

TEST_F(CarCanvas, InTheGyroModeTheTiltSteersUntilTheModeChanges) {
    Mode(XVB_MobileController::Gyro);
    SetAxis(XVB_InputNames::Tilt, 0.25f);
    Step();
    // Below the limit the tilt is simply scaled by the sensitivity; the 0.9 that follows is cut
    // off at 1.
    EXPECT_FLOAT_EQ(Axis(XVB_InputNames::Steering), 0.25f * canvas->gyroSensitivity);
    SetAxis(XVB_InputNames::Tilt, 0.9f);
    Step();
    EXPECT_FLOAT_EQ(Axis(XVB_InputNames::Steering), 1.0f);
    Mode(XVB_MobileController::TouchScreen);
    // Leaving the mode has to clear the axis, or the last tilt would keep steering.
    EXPECT_FLOAT_EQ(Axis(XVB_InputNames::Steering), 0.0f);
    // A new tilt that is not zero, so that one still being read would show in the steering.
    SetAxis(XVB_InputNames::Tilt, -0.5f);
    Step();
    EXPECT_FLOAT_EQ(Axis(XVB_InputNames::Steering), 0.0f);
}

}  // namespace
}  // namespace cartest
