// The kit's car on a straight road: it reaches and holds its top speed, stops from 100 km/h within a
// car's distance, reverses when the brake is held at a standstill, steers both ways, and drives only
// while its engine runs.
#include <gtest/gtest.h>

#include <cmath>

#include "CarFixture.h"

namespace cartest {
namespace {

class Driving : public CarTest {
protected:
    Driving() {
        BuildRoad();
        car = &BuildCar();
        StepSeconds(0.5);  // settled on its springs
    }
    // Full throttle until the car passes `kmh`; false when it does not within `seconds`.
    bool AccelerateTo(float kmh, double seconds = 30) {
        Pedals(1, 0);
        for (double t = 0; t < seconds; t += 0.02)
            if (StepPhysics(1), ForwardSpeed(*car) >= kmh) return true;
        return false;
    }

    XVB_CarController* car = nullptr;
};

TEST_F(Driving, ReachesItsTopSpeedThroughTheGearsAndHoldsIt) {
    struct Case {
        float maxSpeed;  // km/h
        double seconds;  // enough to reach it
        int gear;        // the gear it holds it in
    };
    for (const Case c : {Case{180, 60, 5}, Case{80, 20, 1}}) {
        SCOPED_TRACE(c.maxSpeed);
        Pedals(0, 0);
        XVB_CarController& driven = BuildCar("Driven", {c.maxSpeed / 10, 0, 0});
        driven.maxSpeed = c.maxSpeed;
        StepSeconds(0.5);
        Pedals(1, 0);
        StepSeconds(c.seconds);
        EXPECT_NEAR(ForwardSpeed(driven), c.maxSpeed, 1.5f);
        EXPECT_NEAR(driven.speed(), c.maxSpeed, 1.5f);
        const float held = Position(driven).z;
        StepSeconds(2);
        EXPECT_NEAR(Position(driven).z - held, c.maxSpeed / 3.6f * 2, 2.0f);  // steady, not surging
        EXPECT_NEAR(Position(driven).x, c.maxSpeed / 10, 0.1f);               // straight
        EXPECT_EQ(driven.currentGear(), c.gear);
        EXPECT_LT(driven.engineRPM(), driven.maxEngineRPM);
        Destroy(driven.gameObject());
    }
}

TEST_F(Driving, PassesAHundredInAboutTenSeconds) {
    const double start = Time::timeAsDouble();
    ASSERT_TRUE(AccelerateTo(100));
    EXPECT_NEAR(Time::timeAsDouble() - start, 10.0, 1.5);
    EXPECT_GE(car->currentGear(), 2);
}

TEST_F(Driving, StopsFromAHundredWithinFiftyFiveMetresInAStraightLine) {
    ASSERT_TRUE(AccelerateTo(100));
    const Vector3 braking = Position(*car);
    Pedals(0, 1);
    for (int i = 0; i < 500 && ForwardSpeed(*car) > 0.1f; ++i) StepPhysics(1);
    const Vector3 stopped = Position(*car);
    EXPECT_GT(stopped.z - braking.z, 40.0f);
    EXPECT_LT(stopped.z - braking.z, 55.0f);
    EXPECT_NEAR(stopped.x, braking.x, 0.1f);
    EXPECT_TRUE(car->transform().up().y > 0.99f);  // no roll or dive left over
}

TEST_F(Driving, TheBrakeHeldAtAStandstillReversesAndTheThrottleDrivesForwardAgain) {
    Pedals(0, 1);
    StepSeconds(6);
    EXPECT_TRUE(car->isReversing());
    EXPECT_NEAR(ForwardSpeed(*car), -car->maxReverseSpeed, 1.5f);
    EXPECT_LT(Position(*car).z, -30.0f);
    EXPECT_EQ(car->currentGear(), 0);

    // The throttle first brakes the reversing car, then takes it forward.
    Pedals(1, 0);
    StepSeconds(0.5);
    EXPECT_TRUE(car->isReversing());
    EXPECT_GT(ForwardSpeed(*car), -car->maxReverseSpeed + 5);
    StepSeconds(4);
    EXPECT_FALSE(car->isReversing());
    EXPECT_GT(ForwardSpeed(*car), 20.0f);
}

TEST_F(Driving, SteersTheWayItIsToldWithATighterTurnWhenSlow) {
    struct Case {
        float steering;
        float side;  // the sign of the way it turns: + right
    };
    for (const Case c : {Case{1, 1}, Case{-1, -1}}) {
        SCOPED_TRACE(c.steering);
        XVB_CarController& turning = BuildCar("Turning", {c.side * 15, 0, 0});
        Pedals(0, 0);
        StepSeconds(0.5);
        Pedals(0.3f, 0, c.steering);
        StepSeconds(3);
        const float heading = Vector3::SignedAngle(Vector3::forward, turning.transform().forward(), Vector3::up);
        EXPECT_GT(heading * c.side, 45.0f);
        EXPECT_GT((Position(turning).x - c.side * 15) * c.side, 1.0f);
        Destroy(turning.gameObject());
    }
    // At speed the same steering turns the wheels far less.
    ASSERT_TRUE(AccelerateTo(150));
    Pedals(1, 0, 1);
    StepPhysics(2);
    EXPECT_LT(car->wheels[0].wheelCollider->steerAngle(), car->steerAngle * 0.5f);
    EXPECT_GT(car->wheels[0].wheelCollider->steerAngle(), car->highSpeedSteerAngle);
    EXPECT_FLOAT_EQ(car->wheels[2].wheelCollider->steerAngle(), 0.0f);  // the rear wheels do not steer
}

TEST_F(Driving, TheEngineDrivesTheWheelsOnlyWhileItRuns) {
    car->KillEngine();
    EXPECT_FALSE(car->engineRunning);
    Pedals(1, 0);
    StepSeconds(2);
    EXPECT_LT(car->speed(), 0.5f);

    car->StartEngine();
    EXPECT_TRUE(car->engineRunning);
    StepSeconds(2);
    EXPECT_GT(ForwardSpeed(*car), 15.0f);

    // Killed at speed, it rolls on and slows down.
    car->KillEngine();
    const float rolling = ForwardSpeed(*car);
    StepSeconds(2);
    EXPECT_GT(ForwardSpeed(*car), 0.5f * rolling);
    EXPECT_LT(ForwardSpeed(*car), rolling - 0.5f);
    EXPECT_FLOAT_EQ(car->wheels[0].wheelCollider->motorTorque(), 0.0f);
}

}  // namespace
}  // namespace cartest
