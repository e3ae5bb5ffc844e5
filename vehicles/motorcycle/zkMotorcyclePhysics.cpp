// The motorcycle's physics step: engine speed, the body's lean while the rigid body is held
// upright, each wheel's steering, brakes and motor torque under the speed limits, and the ground,
// slip and overturn checks.
#include <cmath>

#include "abilities/core/ZRKTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleRider.h"
#include "vehicles/motorcycle/zkMotorcycleWheel.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Motor torque just above a speed ceiling: a gentle hold back.
constexpr float kCeilingTorque = -10;

}  // namespace

void zkMotorcycle::UpdateMotor(float deltaTime) {
    if (!IsAvailable()) return;
    // Comes before the engine test, so a bike lying with its engine off still has isOverturned
    // brought up to date, which the rider's search for an entry point reads.
    CheckOverturned();
    if (!isEngineOn) return;
    CheckHealth();
    UpdateBoostStamina(deltaTime);
    // Must precede UpdateWheel: the lean and the speed ceilings there use the speed and
    // speedProportion measured here.
    UpdateEngine(deltaTime);
    for (const auto& wheel : wheelList)
        if (wheel) wheel->UpdateWheelCollider(deltaTime);
    UpdateWheel(deltaTime);
    CheckGround();
    CheckESP();
    UpdateDownForce();
    UpdateAirControl(deltaTime);
    StaminaRecovery(deltaTime);
}

void zkMotorcycle::UpdateEngine(float deltaTime) {
    velocityMagnitude = rb->velocity().magnitude();
    // From m/s to km/h: 10 m/s gives 36.
    maxSpeed.current = velocityMagnitude * 3.6f;
    localVelocityZ = transform().InverseTransformDirection(rb->velocity()).z;
    // The direction of travel picks the ceiling, not the gear. With the defaults, 15 km/h forward
    // is 15 / 30 = 0.5, while 15 km/h backward is 15 / 5 and clamps to 1.
    const float limit = localVelocityZ > 0 ? maxSpeed.max : maxSpeed.min;
    speedProportion = limit == 0 ? 0.0f : Mathf::Clamp01(maxSpeed.current / limit);
    if (isEngineOn) {
        const float throttle = throttleInputSmooth;
        // Throttle revs the engine in neutral too; in reverse it is the pull back that revs.
        float share = gear == -1 ? (throttle <= 0 ? -throttle : 0.0f) : (throttle >= 0 ? throttle : 0.0f);
        share = Mathf::Min(share, 1.0f);
        const float range = engineRPM.max - engineRPM.min;
        // With the default 800 to 8000 range, half throttle in drive gives 800 + 7200 * 0.5 = 4400
        // and an rpmProportion of 0.5.
        engineRPM.current = engineRPM.min + range * share;
        rpmProportion = range == 0 ? 0.0f : Mathf::Clamp01((engineRPM.current - engineRPM.min) / range);
    } else {
        // With the engine off the speed decays by a share of itself, and the proportion is
        // measured from zero instead of from idle, so it can run down to 0.
        engineRPM.current += (0 - engineRPM.current) * Mathf::Clamp01(engineRPMInertia * deltaTime);
        rpmProportion = engineRPM.max == 0 ? 0.0f : Mathf::Clamp01(engineRPM.current / engineRPM.max);
    }
}

void zkMotorcycle::UpdateWheel(float deltaTime) {
    // The lean grows with speed and goes against the steering sign: at half the top speed and 20
    // degrees of steering the target is -10, and a standing bike aims for 0.
    leaningAngle = Mathf::LerpAngle(leaningAngle, speedProportion * -steeringAngle.current, leaningSpeed * deltaTime);
    // A dead bike is no longer held upright, steered or driven from here.
    if (isDead) return;

    const float roll = transform().eulerAngles().z;
    // Past its side the bike is settled upside down instead of being spun back: a roll of 170 is
    // corrected by +10 to 180, a roll of 10 by -10 to 0.
    leaningRotate = roll > 90 && roll < 270 ? 180.0f : 0.0f;
    wheelieAngle.current = Mathf::Clamp(wheelieAngle.current, 0.0f, wheelieAngle.origin);
    // The physical bike never rolls: only its visible body leans.
    leaningRotateRigidbody = Quaternion::AngleAxis(leaningRotate - transform().localEulerAngles().z, Vector3::forward);
    rb->MoveRotation(rb->rotation() * leaningRotateRigidbody);
    leaningRotateBody =
        Quaternion::Euler(-wheelieAngle.current, 0, leaningAngle + leaningRotate - transform().localEulerAngles().z);
    bodyTransform->SetLocalRotation(leaningRotateBody);

    for (const auto& ref : wheelList) {
        zkMotorcycleWheel* wheel = ref.get();
        if (!wheel) continue;
        wheel->SetWheelColliderEnable(true);
        if (wheel->hasSteer)
            wheel->ApplySteering(input.x, steeringAngle.current, false);
        else
            wheel->ApplySteering(0, 0, false);
        wheel->UpdateWheelAlignment(deltaTime);

        const bool held = handBrakeInput && wheel->hasHandbrake;
        if (held) wheel->ApplyBrakeTorque(maxBrakeTorque);
        // The hand brake takes precedence, and foot braking below 0.2 counts as none. An input of
        // 0.5 applies 2500 of the default 5000 N m.
        const bool braked = !held && brakeInput >= 0.2f && wheel->hasBrake;
        if (braked) wheel->ApplyBrakeTorque(brakeInput * maxBrakeTorque);
        if (wheel->hasBrake && (held || braked)) {
            // Motor torque is cleared so that the engine does not push against the brake.
            if (wheel->hasPower) wheel->ApplyMotorTorque(0);
            continue;
        }
        // The hand brake holds only a wheel that also has a foot brake: this releases it at once.
        wheel->ApplyBrakeTorque(0);
        if (!wheel->hasPower) continue;
        if (held)
            wheel->ApplyMotorTorque(0);
        else
            ApplyDriveRule(*wheel, deltaTime);
    }
    RefreshCenterOfMass();
}

// Picks one wheel's motor torque from gear, speed and boost. With the defaults, 35 km/h in drive
// without boost is over the limit of 30, so the motor is cut and the bike is eased back. With
// boost the ceiling is 50, and a rear wheel at full throttle gets 1 * 2 * 2500 = 5000 N m.
void zkMotorcycle::ApplyDriveRule(zkMotorcycleWheel& wheel, float deltaTime) {
    const float speed = maxSpeed.current;
    const float multiplier = boostInput && !wheel.isFrontWheel ? boostMultiplier : 1.0f;
    const float driveTorque = input.z * multiplier * maxMotorTorque;
    if (gear == 1 && !boostInput && speed > maxSpeed.max) {
        wheel.ApplyMotorTorque(0);
        PullTowardSpeedLimit(maxSpeed.max, deltaTime);
    } else if (gear == 1) {
        wheel.ApplyMotorTorque(speed > boostSpeed.max ? kCeilingTorque : driveTorque);
    } else if (gear == -1 && speed > maxSpeed.min) {
        wheel.ApplyMotorTorque(0);
        PullTowardSpeedLimit(maxSpeed.min, deltaTime);
    } else if (gear == -1) {
        wheel.ApplyMotorTorque(speed > boostSpeed.min ? kCeilingTorque : driveTorque);
    } else {
        wheel.ApplyMotorTorque(driveTorque);
    }
}

// Moves the velocity a small share of the way to the limited one, so a bike coming out of a boost
// slows gradually. It runs once for each powered wheel that is over the limit, so more such wheels
// pull harder. The lift of a jump is left alone.
void zkMotorcycle::PullTowardSpeedLimit(float limit, float deltaTime) {
    if (isJumping) return;
    const Vector3 velocity = rb->velocity();
    const Vector3 limited = ClampMaxVelocityBySpeed(velocity, limit);
    rb->SetVelocity(velocity + (limited - velocity) * Mathf::Clamp01(engineRPMInertia * deltaTime));
}

void zkMotorcycle::RefreshCenterOfMass() {
    // The marker's world position is converted into the bike's own frame, and repeating it each
    // step lets the marker move while riding.
    if (centerOfMass) rb->SetCenterOfMass(transform().InverseTransformPoint(centerOfMass->position()));
}

// Starts from grounded and lets a single wheel that is in the air, or has no collider, turn it
// false. For a dead bike or a disabled check it reports grounded and takes the present height as
// heightReached.
void zkMotorcycle::CheckGround() {
    if (isDead || isDisabledCheckGround) {
        isGrounded = true;
        heightReached = transform().position().y;
        return;
    }
    isGrounded = true;
    for (const auto& wheel : wheelList)
        if (wheel && !(wheel->wheelCollider && wheel->wheelCollider->isGrounded())) isGrounded = false;
}

void zkMotorcycle::CheckESP() {
    // The list's order matters: entry 0 is read as the front wheel and entry 1 as the rear.
    // Without both, the earlier slip values stay.
    if (wheelList.size() < 2 || !wheelList[0] || !wheelList[1]) return;
    frontSlip = wheelList[0]->wheelHit.sidewaysSlip;
    rearSlip = wheelList[1]->wheelHit.sidewaysSlip;
    // The sign of the slip is only its side, so -0.6 exceeds the default threshold of 0.5 just as
    // 0.6 does.
    IsUnderSteering = std::fabs(frontSlip) >= ESPThreshold;
    IsOverSteering = std::fabs(rearSlip) >= ESPThreshold;
    isESPWorking = IsUnderSteering || IsOverSteering;
}

void zkMotorcycle::CheckOverturned() {
    // The setting is not in degrees: 55 becomes -0.55 for the up axis' height, which is a tilt of
    // roughly 123 degrees from upright.
    const bool overturned = static_cast<double>(overturnedAngle) * -0.01 > static_cast<double>(transform().up().y);
    // Acts only on the step in which the bike goes over, not on each step it lies there.
    if (overturned && !isOverturned) {
        // Both calls take the rider's own route off the bike, which ends with this bike's exit.
        if (const engine::Ref<zkMotorcycleRider> onBike = rider) {
            onBike->ExitEntry(true);
            if (onBike) onBike->ExitActionState(true);
        }
    }
    isOverturned = overturned;
}

void zkMotorcycle::AutoRecoverOverturned() {
    ZRKTransform::SetLocalEulerX(transform(), 0);
    ZRKTransform::SetLocalEulerZ(transform(), 0);
}
