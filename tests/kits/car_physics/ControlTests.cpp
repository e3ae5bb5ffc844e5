// Who drives the kit's car and what is left of it: the player's axes only while it may be
// controlled, its wheels let go when it is disabled, every wheel disabled as on its death, its
// grounded report, the automatic reset of an overturned car, the global settings, and a car built
// without a body.
#include <gtest/gtest.h>

#include <cmath>

#include "CarFixture.h"
#include "engine/log/LogLevel.h"
#include "kits/car_physics/XVB_Settings.h"

namespace cartest {
namespace {

class Control : public CarTest {
protected:
    Control() {
        BuildRoad();
        car = &BuildCar();
        StepSeconds(0.5);
    }
    XVB_CarController* car = nullptr;
};

TEST_F(Control, ThePlayerDrivesOnlyWhileTheCarMayBeControlledOtherwiseItsInputsHoldWhatCodeWrote) {
    Pedals(0.5f, 0, -0.25f);
    StepPhysics(1);
    EXPECT_FLOAT_EQ(car->throttleInput, 0.5f);
    EXPECT_FLOAT_EQ(car->steerInput, -0.25f);

    car->canControl = false;
    car->throttleInput = 0;
    car->steerInput = 0;
    StepSeconds(1);
    EXPECT_LT(car->speed(), 0.5f);  // the axes no longer reach it

    car->throttleInput = 1;  // the game drives it
    StepSeconds(1);
    EXPECT_FLOAT_EQ(car->throttleInput, 1.0f);
    EXPECT_GT(ForwardSpeed(*car), 10.0f);

    // Inputs out of range or not numbers are taken as their nearest sensible value.
    car->throttleInput = std::nanf("");
    car->steerInput = 7;
    StepPhysics(1);
    EXPECT_FLOAT_EQ(car->wheels[0].wheelCollider->motorTorque(), 0.0f);
    EXPECT_NEAR(car->wheels[0].wheelCollider->steerAngle(), car->steerAngle, car->steerAngle * 0.2f);
    EXPECT_EQ(Count(LogLevel::Warning), 0);

    car->gearRatios.clear();  // a gearbox emptied by code gets one direct gear
    StepPhysics(2);
    EXPECT_TRUE(Logged(LogLevel::Warning, "XVB_CarController of \"Car\" has no gear ratios; it gets one of 1."));
    EXPECT_EQ(car->gearRatios.size(), 1u);
    EXPECT_EQ(car->currentGear(), 0);
}

TEST_F(Control, DisabledItLetsGoOfTheWheelsAndRollsOn) {
    Pedals(1, 0, 0.5f);
    StepSeconds(2);
    car->SetEnabled(false);
    const float rolling = car->speed();
    StepSeconds(1);
    for (const XVB_Wheel& wheel : car->wheels) {
        EXPECT_FLOAT_EQ(wheel.wheelCollider->motorTorque(), 0.0f);
        EXPECT_FLOAT_EQ(wheel.wheelCollider->brakeTorque(), 0.0f);
        EXPECT_FLOAT_EQ(wheel.wheelCollider->steerAngle(), 0.0f);
    }
    EXPECT_NEAR(car->speed(), rolling, 1.0f);

    car->SetEnabled(true);  // switched on again, it drives on
    StepSeconds(1);
    EXPECT_GT(car->speed(), rolling + 3);
}

// On a car's death every wheel collider of its controller is disabled, then the controller goes.
TEST_F(Control, WithEveryWheelDisabledItSitsOnItsShellAndNothingDrivesIt) {
    EXPECT_TRUE(car->isGrounded());
    Pedals(1, 0);
    StepSeconds(1);
    for (const XVB_Wheel& wheel : car->wheels) wheel.wheelCollider->SetEnabled(false);
    StepSeconds(3);
    EXPECT_FALSE(car->isGrounded());
    const XVB_CarSpec spec;
    EXPECT_NEAR(Position(*car).y, spec.RestHeight() - spec.groundClearance, 0.03f);  // down on the shell
    EXPECT_LT(car->speed(), 0.5f);  // the shell slides to a stop however the pedals stand

    Destroy(*car);
    StepSeconds(0.5);
    EXPECT_EQ(Count(LogLevel::Error), 0);
    EXPECT_EQ(Count(LogLevel::Warning), 0);
}

TEST_F(Control, ItReportsTheGroundOnlyWhileAWheelTouchesIt) {
    XVB_CarController& dropped = BuildCar("Dropped", {20, 3, 0});
    StepPhysics(1);
    EXPECT_FALSE(dropped.isGrounded());
    StepSeconds(2);
    EXPECT_TRUE(dropped.isGrounded());
}

TEST_F(Control, AnOverturnedCarIsPutBackOnItsWheelsOnlyWhenTheSettingsSaySo) {
    for (const bool autoReset : {true, false}) {
        SCOPED_TRACE(autoReset);
        XVB_Settings::Instance().autoReset = autoReset;
        XVB_CarController& flipped = BuildCar("Flipped", {autoReset ? 20.0f : -20.0f, 1.5f, 0});
        flipped.transform().SetRotation(Quaternion::Euler(0, 90, 180));
        StepSeconds(XVB_Settings::Instance().overturnResetTime + 1.0);
        EXPECT_EQ(flipped.transform().up().y > 0.99f, autoReset);
        StepSeconds(2);
        EXPECT_EQ(flipped.isGrounded(), autoReset);
        if (autoReset) {
            EXPECT_NEAR(Vector3::Angle(flipped.transform().forward(), Vector3::right), 0.0f, 2.0f);
        }
    }
}

TEST(XVBSettings, EachEngineStartsWithTheDefaultsAndTakesOnlyTheFourControlModes) {
    engine::testing::TestEngine first;
    XVB_Settings& settings = XVB_Settings::Instance();
    EXPECT_TRUE(settings.autoReset);
    EXPECT_EQ(settings.mobileController, XVB_MobileController::TouchScreen);
    struct Case {
        int index;
        bool taken;
        XVB_MobileController after;
    };
    for (const Case c :
         {Case{2, true, XVB_MobileController::SteeringWheel}, Case{4, false, XVB_MobileController::SteeringWheel},
          Case{-1, false, XVB_MobileController::SteeringWheel}, Case{3, true, XVB_MobileController::Joystick},
          Case{0, true, XVB_MobileController::TouchScreen}, Case{1, true, XVB_MobileController::Gyro}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(settings.SetMobileController(c.index), c.taken);
        EXPECT_EQ(settings.mobileController, c.after);
    }
    settings.autoReset = false;
    engine::testing::TestEngine second;
    EXPECT_TRUE(XVB_Settings::Instance().autoReset);
    EXPECT_EQ(XVB_Settings::Instance().mobileController, XVB_MobileController::TouchScreen);
}

TEST_F(Control, ACarWithoutABodyOrWheelsSaysSoAndTheFrameGoesOn) {
    Build([](World& world) { world.CreateObject("Bare").AddComponent<XVB_CarController>(); });
    StepSeconds(0.1);
    EXPECT_TRUE(Logged(LogLevel::Warning,
                       "XVB_CarController of \"Bare\" has no RigidBody on its object; the car does not drive."));
    EXPECT_TRUE(Logged(LogLevel::Warning,
                       "XVB_CarController of \"Bare\" has no driven wheel collider; the engine moves nothing."));
    EXPECT_EQ(Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace cartest
