#pragma once
// Stand-in for the car-physics controller package: the car controller. A behaviour on a car's root
// object, beside its RigidBody, that drives the car through the engine's wheel colliders: an engine
// with a flat torque and a rev limit, an automatic gearbox, brakes, steering that narrows with speed,
// reverse by holding the brake at a standstill, a top-speed limiter, air drag and rolling resistance.
// While `canControl` is set it reads the player's axes (XVB_InputNames) every physics step; otherwise
// its inputs hold what code wrote last, so that the game can drive it. Disabled, it lets go of the
// wheels and adds no drag: the car rolls on its wheels alone. With XVB_Settings::autoReset it puts
// itself back on its wheels when it lies overturned.
//
// The defaults are a front-wheel-drive city car of 1,500 kg as XVB_BuildCar makes it: 0 to 100 km/h
// in about 10.5 s, a top speed of 180 km/h held in top gear (reached in under a minute), about 53 m
// to stop from 100 km/h (the brakes lock the wheels: there is no anti-lock), 35 km/h in reverse, a
// turning circle of about 8 m.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RigidBody;
class WheelCollider;
}  // namespace engine

struct XVB_Wheel {
    engine::Ref<engine::WheelCollider> wheelCollider;
    bool steer = false;  // turned by the steering
    bool power = false;  // driven by the engine
};

class XVB_CarController : public engine::Behaviour {
    ENGINE_COMPONENT(XVB_CarController)
public:
    std::vector<XVB_Wheel> wheels;  // read at start; a wheel disabled later simply drops out

    // control
    bool canControl = true;      // the player drives: inputs come from the axes
    bool engineRunning = true;   // the engine turns the driven wheels only while it runs
    float throttleInput = 0.0f;  // 0..1
    float brakeInput = 0.0f;     // 0..1
    float steerInput = 0.0f;     // -1 (left) .. 1 (right)

    // engine and gearbox
    float engineTorque = 200.0f;  // N m, from idle up to the rev limit
    float minEngineRPM = 800.0f;
    float maxEngineRPM = 6500.0f;  // the torque fades out over the last 500 rpm below it
    float gearShiftUpRPM = 4600.0f;
    float gearShiftDownRPM = 2300.0f;
    std::vector<float> gearRatios{2.6f, 1.8f, 1.35f, 1.05f, 0.87f, 0.75f};  // first gear first; reverse uses the first
    float finalDriveRatio = 3.8f;
    float maxSpeed = 180.0f;        // km/h: the limiter holds the car there
    float maxReverseSpeed = 35.0f;  // km/h

    // brakes, steering, resistance
    float brakeTorque = 1500.0f;       // N m on each wheel at full brake
    float steerAngle = 35.0f;          // degrees at the steered wheels, at a standstill
    float highSpeedSteerAngle = 8.0f;  // degrees at the steered wheels, at top speed
    float airDrag = 0.45f;             // newtons per (m/s) squared
    float rollingResistance = 0.015f;  // the tyres' drag on the road, as a share of the car's weight

    // Collisions dent the car when set. Nothing is dented headless: the switch is kept for the game
    // to read.
    bool useDamage = true;

    void StartEngine() { engineRunning = true; }
    // The engine stops: no torque reaches the wheels until it is started again.
    void KillEngine() { engineRunning = false; }

    // readouts, as of the last physics step
    float speed() const { return speed_; }            // km/h, whichever way the car moves
    int currentGear() const { return currentGear_; }  // 0 is first gear (and the gear used in reverse)
    bool isReversing() const { return reversing_; }
    float engineRPM() const { return engineRPM_; }  // the road's or the spinning driven wheels', the higher
    // At least one enabled wheel touches the ground.
    bool isGrounded() const;

    void Start() override;
    void PhysicsUpdate() override;
    void OnDisable() override;

private:
    void EnsureGears();
    void ReadPlayerInputs();
    // Holding the brake at a standstill selects reverse; the throttle at a standstill, forward.
    void ChooseDirection(float forwardSpeed);
    void ShiftGears(float forwardSpeed);
    // From the road speed: what the gearbox shifts by.
    float EngineRPMAt(float forwardSpeed, int gear) const;
    float DrivenWheelRPM() const;
    // The engine's torque at the driven wheels, all of them together.
    float DriveTorque(float forwardSpeed) const;
    float SteeringAngle(float forwardSpeed) const;
    void ApplyToWheels(float motorTorque, float brake, float steering);
    void ApplyResistance(engine::RigidBody& body) const;
    void ResetWhenOverturned(engine::RigidBody& body);

    engine::Ref<engine::RigidBody> body_;
    float speed_ = 0.0f;
    float engineRPM_ = 0.0f;
    float overturnedTime_ = 0.0f;  // seconds the car has lain overturned and still
    int currentGear_ = 0;
    int poweredWheels_ = 0;            // counted at start
    float drivenWheelRadius_ = 0.33f;  // metres, the first driven wheel's, at start
    bool reversing_ = false;
};
