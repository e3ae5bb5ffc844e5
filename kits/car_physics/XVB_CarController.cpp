/*
 * Turns pedal and steering inputs into wheel torques and angles once per physics step. A step
 * settles the direction first, then the gear and engine speed, and only then the torque, because
 * each stage reads what the one before it stored. Drag is added to the body afterwards, and a car
 * that has lain overturned long enough is set upright. Shifting and limiting go by the signed
 * speed along the car's nose, while the speed readout is the full velocity.
 */
#include "kits/car_physics/XVB_CarController.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "kits/car_physics/XVB_InputNames.h"
#include "kits/car_physics/XVB_Settings.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kMetresPerSecondToKmh = 3.6f;
constexpr float kStandstill = 1.0f;       // km/h under which the brake selects reverse
constexpr float kPedalPressed = 0.1f;     // an input above this counts as pressed
constexpr float kRevLimitFade = 500.0f;   // rpm below the limit over which the torque fades out
constexpr float kLimiterBand = 2.0f;      // km/h around the top speed over which the limiter closes
constexpr float kOverturnedUp = 0.3f;     // the car's up against world up below which it lies overturned
constexpr float kOverturnedStill = 5.0f;  // km/h under which an overturned car counts as still
constexpr float kResetLift = 1.0f;        // metres an overturned car is lifted when it is put back
constexpr float kGravity = 9.81f;         // m/s2, for the rolling resistance

// Code may write anything into an input; the car uses a finite value in range.
float Clamped(float value, float min, float max) { return std::isfinite(value) ? Mathf::Clamp(value, min, max) : 0.0f; }

}  // namespace

bool XVB_CarController::isGrounded() const {
    for (const XVB_Wheel& wheel : wheels)
        if (wheel.wheelCollider && wheel.wheelCollider->enabled() && wheel.wheelCollider->isGrounded()) return true;
    return false;
}

void XVB_CarController::Start() {
    body_ = gameObject().GetComponent<engine::RigidBody>();
    if (!body_)
        engine::Log::Warning("XVB_CarController of \"{}\" has no RigidBody on its object; the car does not drive.",
                             gameObject().name());
    // The count is taken once and later divides the motor torque, so a driven wheel disabled
    // afterwards does not pass its share to the others. The first driven wheel's radius stands for
    // them all when road speed is converted to engine speed.
    poweredWheels_ = 0;
    for (const XVB_Wheel& wheel : wheels) {
        if (!wheel.power || !wheel.wheelCollider) continue;
        if (poweredWheels_++ == 0) drivenWheelRadius_ = wheel.wheelCollider->radius();
    }
    if (poweredWheels_ == 0)
        engine::Log::Warning("XVB_CarController of \"{}\" has no driven wheel collider; the engine moves nothing.",
                             gameObject().name());
}

// The gearbox may be changed at any time; one without gears gets a single direct one.
void XVB_CarController::EnsureGears() {
    // This runs before the gears are used in each step, since ShiftGears and DriveTorque index the
    // list without checking whether it is empty.
    if (!gearRatios.empty()) return;
    engine::Log::Warning("XVB_CarController of \"{}\" has no gear ratios; it gets one of 1.", gameObject().name());
    gearRatios.push_back(1.0f);
}

void XVB_CarController::PhysicsUpdate() {
    engine::RigidBody* body = body_.get();
    if (!body) return;
    EnsureGears();
    // Without player control the inputs keep their values, which is how a script drives the car.
    if (canControl) ReadPlayerInputs();
    const float forwardSpeed = Vector3::Dot(body->velocity(), transform().forward()) * kMetresPerSecondToKmh;
    speed_ = body->velocity().magnitude() * kMetresPerSecondToKmh;
    ChooseDirection(forwardSpeed);
    ShiftGears(forwardSpeed);
    const float throttle = Clamped(throttleInput, 0.0f, 1.0f);
    const float brake = Clamped(brakeInput, 0.0f, 1.0f);
    // In reverse the pedals swap roles: the brake input drives the car backward and the throttle
    // slows it.
    const float drive = reversing_ ? brake : throttle;
    const float braking = reversing_ ? throttle : brake;
    const float motor = engineRunning ? drive * DriveTorque(forwardSpeed) : 0.0f;
    ApplyToWheels(reversing_ ? -motor : motor, braking * brakeTorque, SteeringAngle(forwardSpeed));
    ApplyResistance(*body);
    ResetWhenOverturned(*body);
}

// Writes zeros once, as no later step will update the wheels while the controller is off;
// otherwise the last torques and steering angle would stay on them.
void XVB_CarController::OnDisable() { ApplyToWheels(0.0f, 0.0f, 0.0f); }

void XVB_CarController::ReadPlayerInputs() {
    throttleInput = engine::Input::GetAxis(XVB_InputNames::Throttle);
    brakeInput = engine::Input::GetAxis(XVB_InputNames::Brake);
    steerInput = engine::Input::GetAxis(XVB_InputNames::Steering);
}

// Braking from 50 km/h only brakes until the car is below 1 km/h, then the same held pedal selects
// reverse. A car already rolling backward switches at once. With both pedals pressed the direction
// stays as it is.
void XVB_CarController::ChooseDirection(float forwardSpeed) {
    const bool throttle = throttleInput > kPedalPressed;
    const bool brake = brakeInput > kPedalPressed;
    if (!reversing_ && brake && !throttle && forwardSpeed < kStandstill)
        reversing_ = true;
    else if (reversing_ && throttle && !brake && forwardSpeed > -kStandstill)
        reversing_ = false;
}

void XVB_CarController::ShiftGears(float forwardSpeed) {
    const int top = static_cast<int>(gearRatios.size()) - 1;
    if (reversing_) {
        currentGear_ = 0;
    } else {
        // The ratios may have been replaced by a shorter list since the last step, so the gear is
        // brought back into range before it is used as an index.
        currentGear_ = Mathf::Clamp(currentGear_, 0, top);
        // At most one shift happens per step, judged by road speed so that wheelspin cannot cause
        // one. With the defaults first gear shifts up near 58 km/h, where second turns at about
        // 3,185 rpm; second shifts down only near 42 km/h. Keep that gap when changing ratios or
        // thresholds, or the gearbox will hunt between gears.
        if (currentGear_ < top && EngineRPMAt(forwardSpeed, currentGear_) > gearShiftUpRPM)
            ++currentGear_;
        else if (currentGear_ > 0 && EngineRPMAt(forwardSpeed, currentGear_) < gearShiftDownRPM)
            --currentGear_;
    }
    // Spinning driven wheels rev the engine up to its limit, where the torque fades.
    const float ratio = gearRatios[static_cast<std::size_t>(currentGear_)] * finalDriveRatio;
    engineRPM_ = std::max(EngineRPMAt(forwardSpeed, currentGear_), DrivenWheelRPM() * ratio);
}

float XVB_CarController::DrivenWheelRPM() const {
    float fastest = 0.0f;
    for (const XVB_Wheel& wheel : wheels)
        if (wheel.power && wheel.wheelCollider) fastest = std::max(fastest, std::fabs(wheel.wheelCollider->rpm()));
    return fastest;
}

// Goes from km/h to metres per second, wheel turns per minute and then through the gearing. At 50
// km/h a 0.33 m wheel turns at about 402 rpm, which first gear (2.6 * 3.8 = 9.88) makes about
// 3,970. At a standstill the result is minEngineRPM.
float XVB_CarController::EngineRPMAt(float forwardSpeed, int gear) const {
    const float wheelRPM =
        std::fabs(forwardSpeed) / kMetresPerSecondToKmh / (2.0f * Mathf::PI * drivenWheelRadius_) * 60.0f;
    return std::max(minEngineRPM, wheelRPM * gearRatios[static_cast<std::size_t>(gear)] * finalDriveRatio);
}

// Relies on engineRPM_ and currentGear_ as ShiftGears left them in this step. At 6,250 rpm the rev
// limit halves the torque. The speed limiter gives full torque up to 179 km/h, half at 180 and
// none from 181. Below both limits, first gear yields 200 * 9.88 = 1,976 N m.
float XVB_CarController::DriveTorque(float forwardSpeed) const {
    const float revLimit = Mathf::Clamp01((maxEngineRPM - engineRPM_) / kRevLimitFade);
    const float limit = reversing_ ? maxReverseSpeed : maxSpeed;
    const float limiter = Mathf::Clamp01((limit - std::fabs(forwardSpeed)) / kLimiterBand + 0.5f);
    const float ratio = gearRatios[static_cast<std::size_t>(currentGear_)] * finalDriveRatio;
    return engineTorque * revLimit * limiter * ratio;
}

float XVB_CarController::SteeringAngle(float forwardSpeed) const {
    // At half the top speed the default lock is 21.5 degrees, midway between 35 and 8. A top speed
    // of zero or less selects the narrow angle and avoids a division by zero.
    const float atSpeed = maxSpeed > 0.0f ? std::fabs(forwardSpeed) / maxSpeed : 1.0f;
    return Clamped(steerInput, -1.0f, 1.0f) * Mathf::Lerp(steerAngle, highSpeedSteerAngle, atSpeed);
}

void XVB_CarController::ApplyToWheels(float motorTorque, float brake, float steering) {
    // Motor torque is shared between the driven wheels, so 1,976 N m gives two of them 988 each,
    // whereas the brake torque goes to each wheel in full.
    const float perDrivenWheel = poweredWheels_ > 0 ? motorTorque / static_cast<float>(poweredWheels_) : 0.0f;
    for (XVB_Wheel& wheel : wheels) {
        engine::WheelCollider* collider = wheel.wheelCollider.get();
        if (!collider) continue;
        collider->SetMotorTorque(wheel.power ? perDrivenWheel : 0.0f);
        collider->SetBrakeTorque(brake);
        if (wheel.steer) collider->SetSteerAngle(steering);
    }
}

void XVB_CarController::ApplyResistance(engine::RigidBody& body) const {
    const Vector3 velocity = body.velocity();
    const float speed = velocity.magnitude();
    // Multiplying the velocity by its own length makes the drag grow with the square of the speed:
    // 0.45 * 50 * 50 = 1,125 N at 180 km/h.
    Vector3 force = velocity * (-airDrag * speed);
    // The tyres' rolling resistance fades out below 1 m/s, so that it never pushes a car backward.
    if (isGrounded() && speed > 0.0f)
        force -= velocity / speed * (rollingResistance * body.mass() * kGravity * std::min(speed, 1.0f));
    body.AddForce(force);
}

void XVB_CarController::ResetWhenOverturned(engine::RigidBody& body) {
    const XVB_Settings& settings = XVB_Settings::Instance();
    // An up component under 0.3 means a lean of more than about 72 degrees. Righting itself or
    // moving faster, even for one step, restarts the count.
    if (!settings.autoReset || transform().up().y >= kOverturnedUp || speed_ >= kOverturnedStill) {
        overturnedTime_ = 0.0f;
        return;
    }
    overturnedTime_ += engine::Time::deltaTime();
    if (overturnedTime_ < settings.overturnResetTime) return;
    overturnedTime_ = 0.0f;
    // Flattening the forward direction keeps the car's compass heading while dropping its pitch
    // and roll. The lift makes room to turn it over, and clearing both velocities stops it from
    // tumbling on.
    const Vector3 heading = Vector3::ProjectOnPlane(transform().forward(), Vector3::up);
    transform().SetPositionAndRotation(transform().position() + Vector3::up * kResetLift,
                                       Quaternion::LookRotation(heading));
    body.SetVelocity(Vector3::zero);
    body.SetAngularVelocity(Vector3::zero);
}
