/*
 * Drops a four-wheeled car onto flat ground and checks how its wheels carry, drive, brake and
 * steer it. The fixture builds the car anew for each test; a test gives its commands through
 * Drive, lets simulated time pass with StepSeconds, then reads the body and the wheels. Commands
 * stay on the wheels until the next Drive. The last test needs no car and evaluates a friction
 * curve directly.
 */
#include <array>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

// A 1000 kg car on four wheels over a flat ground. The wheels' suspensions reach 0.3 m below their
// objects and rest half way, so the car settles with its wheel objects 0.5 m above the ground.
class Car : public PhysicsTest {
protected:
    // The first two places are the front wheels (z 1.4), the last two the rear ones; Drive tells
    // them apart by index, so this order must stay. The car starts at y 1, above its resting
    // height, and needs time to settle.
    Car() {
        Box("ground", {0, -0.5f, 0}, {400, 1, 400});
        SceneObject& car = At("car", {0, 1, 0});
        car.AddComponent<BoxCollider>().SetSize({2, 0.5f, 4});
        body = &Body(car, 1000.0f, true);
        const Vector3 places[] = {{-0.9f, 0, 1.4f}, {0.9f, 0, 1.4f}, {-0.9f, 0, -1.4f}, {0.9f, 0, -1.4f}};
        for (int i = 0; i < 4; ++i) {
            SceneObject& w = Create(i < 2 ? "front wheel" : "rear wheel", &car.transform());
            w.transform().SetLocalPosition(places[i]);
            wheels[static_cast<std::size_t>(i)] = &w.AddComponent<WheelCollider>();
            wheels[static_cast<std::size_t>(i)]->SetRadius(0.35f);
        }
    }
    // Rear wheels push, front wheels steer, all four brake. Each call overwrites all three
    // settings, so a zero clears what an earlier call left.
    void Drive(float motor, float brake, float steer) {
        for (std::size_t i = 0; i < 4; ++i) {
            wheels[i]->SetMotorTorque(i >= 2 ? motor : 0.0f);
            wheels[i]->SetBrakeTorque(brake);
            wheels[i]->SetSteerAngle(i < 2 ? steer : 0.0f);
        }
    }
    // Signed, and without sideways motion: rolling backwards gives a negative speed.
    float ForwardSpeed() const { return Vector3::Dot(body->velocity(), body->transform().forward()); }

    RigidBody* body = nullptr;
    std::array<WheelCollider*, 4> wheels{};
};

TEST_F(Car, RestsOnItsSprings) {
    StepSeconds(3);
    EXPECT_NEAR(body->position().y, 0.5f, 0.01f);
    EXPECT_LT(body->velocity().magnitude(), 0.01f);
    for (WheelCollider* wheel : wheels) {
        ASSERT_TRUE(wheel->isGrounded());
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->gameObject().name(), "ground");
        // Each wheel bears a quarter of the weight, 2452.5 N.
        EXPECT_NEAR(hit.force, 1000.0f / 4.0f * 9.81f, 30.0f);
        EXPECT_TRUE(hit.normal == Vector3::up);
        Vector3 position;
        Quaternion rotation;
        wheel->GetWorldPose(position, rotation);
        EXPECT_NEAR(position.y, 0.35f, 0.01f);  // the wheel stands on the ground
        EXPECT_NEAR(wheel->sprungMass(), 250.0f, 1e-3f);
    }
}

TEST_F(Car, AcceleratesUnderTorqueStopsUnderBrakeAndTurnsUnderSteer) {
    StepSeconds(1);
    Drive(600, 0, 0);
    StepSeconds(3);
    // 600 N m on two wheels of 0.35 m push about 3400 N: close to 3.4 m/s2 for 3 s.
    EXPECT_GT(ForwardSpeed(), 8.0f);
    // Without losses the speed would be 2 * 600 / 0.35 / 1000 * 3 = 10.3 m/s, so the bound sits
    // just above that.
    EXPECT_LT(ForwardSpeed(), 10.5f);
    EXPECT_GT(body->position().z, 3.0f);
    EXPECT_NEAR(body->position().x, 0.0f, 0.05f);
    EXPECT_GT(wheels[2]->rpm(), 0.0f);
    WheelHit hit;
    ASSERT_TRUE(wheels[2]->GetGroundHit(hit));
    EXPECT_LT(hit.forwardSlip, 0.0f);  // driving

    Drive(0, 5000, 0);
    StepSeconds(3);
    EXPECT_LT(std::fabs(ForwardSpeed()), 0.05f);
    // A braked car must also hold its place, not creep on slowly.
    const float stoppedAt = body->position().z;
    StepSeconds(1);
    EXPECT_NEAR(body->position().z, stoppedAt, 0.02f);

    Drive(600, 0, 25);
    StepSeconds(3);
    const float heading = body->transform().eulerAngles().y;
    EXPECT_GT(heading, 20.0f);  // turned right
    // Rules out a left turn that reads as a large angle, such as 340 for -20.
    EXPECT_LT(heading, 180.0f);
    EXPECT_GT(body->position().x, 0.5f);
}

TEST_F(Car, DisabledWheelsDropTheCar) {
    StepSeconds(1);
    for (WheelCollider* wheel : wheels) wheel->SetEnabled(false);
    StepSeconds(1);
    EXPECT_FALSE(wheels[0]->isGrounded());
    // Half the box's height of 0.5.
    EXPECT_NEAR(body->position().y, 0.25f, 0.03f);  // resting on its own box
}

// The curve peaks at slip 0.4 with 1.0 and levels off from slip 0.8 at 0.5; the last number scales
// both, giving 2.0 and 1.0. The sign of the slip does not matter. Between these points only the
// order of values is held, not the curve's exact shape.
TEST(WheelFriction, TheCurveRisesToTheExtremumAndSettlesOnTheAsymptote) {
    const WheelFrictionCurve curve{0.4f, 1.0f, 0.8f, 0.5f, 2.0f};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.4f), 2.0f);
    EXPECT_GT(curve.Evaluate(0.2f), curve.Evaluate(0.1f));
    EXPECT_FLOAT_EQ(curve.Evaluate(0.8f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(5.0f), 1.0f);
    EXPECT_LT(curve.Evaluate(0.6f), 2.0f);
    EXPECT_GT(curve.Evaluate(0.6f), 1.0f);
}

}  // namespace
