/*
 * Flies and taxis a plane by applying forces and torques to its rigid body. Update reads the
 * controls and drives the engine sound and the wheels; PhysicsUpdate then picks Taxi or Fly by
 * isOnGround. The collision callbacks maintain that flag from ground_, the colliders currently
 * known to be under the plane.
 */
#include "hero/aircraft/AirplaneController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

namespace {

// A contact whose surface faces up more than this (the cosine of 45 degrees) is ground under the plane.
constexpr float kGroundFacing = 0.7071f;

}  // namespace

void AirplaneController::OnCreate() {
    startPosition_ = transform().position();
    startRotation_ = transform().rotation();
}

void AirplaneController::Start() {
    if (EngineSound) {
        EngineSound->SetLoop(true);
        EngineSound->Play();
    }
    if (WheelAnimator) WheelAnimator->SetBool("WheelsDown", true);
}

void AirplaneController::Update() {
    throttleInput = std::clamp(engine::Input::GetAxis("Throttle"), 0.0f, 1.0f);
    pitchInput = engine::Input::GetAxis("Vertical");
    rollInput = engine::Input::GetAxis("Horizontal");
    yawInput = engine::Input::GetAxis("Yaw");
    // The key events mark only the press and the release, so the flag holds the boost in between.
    if (engine::Input::GetKeyDown(engine::KeyCode::LeftShift)) isBoosting = true;
    if (engine::Input::GetKeyUp(engine::KeyCode::LeftShift)) isBoosting = false;
    const float boost = isBoosting ? BoostMultiplier : 1.0f;
    // The pitch runs from 0.5 at idle to 1.5. With a multiplier of 2, a throttle of 0.6 gives 1.2,
    // capped to 1, so 1.5.
    if (EngineSound) EngineSound->SetPitch(std::clamp(throttleInput * boost, 0.0f, 1.0f) + 0.5f);
    const float height = transform().position().y;
    if (WheelAnimator) WheelAnimator->SetBool("WheelsDown", isOnGround || height < GearToggleAltitude);
    if (DebugMode)
        engine::Log::Debug("Speed: {:.2f} | Altitude: {:.2f}",
                           AirplaneModel ? AirplaneModel->velocity().magnitude() : 0.0f, height);
}

// Without a body there is nothing to push. Ground and flight forces are never applied in the same
// step.
void AirplaneController::PhysicsUpdate() {
    engine::RigidBody* body = AirplaneModel.get();
    if (!body) return;
    const float step = engine::Time::fixedDeltaTime();
    if (isOnGround)
        Taxi(*body, step);
    else
        Fly(*body, step);
}

void AirplaneController::Taxi(engine::RigidBody& body, float step) {
    const engine::Transform& plane = body.transform();
    body.AddForce(plane.forward() * (engine::Input::GetAxis("Vertical") * TaxiSpeed));
    body.AddTorque(plane.up() * (engine::Input::GetAxis("Horizontal") * YawSpeed * step));
}

// Above the stall speed, lift grows in proportion to speed: half of MaxSpeed gives half of
// LiftForce, and MaxSpeed or more gives all of it.
float AirplaneController::Lift(float speed) const {
    if (speed <= StallSpeed) return 0;
    return std::clamp(speed * LiftForce / MaxSpeed, 0.0f, LiftForce);
}

void AirplaneController::Fly(engine::RigidBody& body, float step) {
    const engine::Transform& plane = body.transform();
    body.AddForce(plane.forward() * (throttleInput * ThrottleForce * (isBoosting ? BoostMultiplier : 1.0f)));
    const float speed = body.velocity().magnitude();
    if (speed > StallSpeed)
        body.AddForce(engine::Vector3::up * Lift(speed));
    else if (DebugMode)
        engine::Log::Debug("Stalling: Speed below stall threshold.");
    body.AddTorque(plane.right() * (pitchInput * PitchSpeed * step));
    body.AddTorque(-plane.forward() * (rollInput * RollSpeed * step));
    body.AddTorque(plane.up() * (yawInput * YawSpeed * step));
    // Opposes the present spin in proportion to it, so the turning dies down once the controls are
    // let go.
    body.AddTorque(-body.angularVelocity() * StabilizationFactor);
    body.AddForce(-body.velocity() * DragFactor);
}

// Called on enter and on every stay, so a collider first met from the side still counts once a
// contact comes under the plane.
void AirplaneController::TouchGround(const engine::Collision& collision) {
    engine::Collider* collider = collision.collider.get();
    if (!collider) return;
    const bool below = std::any_of(collision.contacts.begin(), collision.contacts.end(),
                                   [](const engine::ContactPoint& contact) { return contact.normal.y > kGroundFacing; });
    if (!below) return;
    // A collider already held must not take a second slot.
    for (const auto& touched : ground_)
        if (touched.get() == collider) return;
    for (auto& slot : ground_)
        if (!slot) {
            slot = collider;
            break;
        }
    isOnGround = true;
}

void AirplaneController::OnCollisionEnter(const engine::Collision& collision) { TouchGround(collision); }
void AirplaneController::OnCollisionStay(const engine::Collision& collision) { TouchGround(collision); }

void AirplaneController::OnCollisionExit(const engine::Collision& collision) {
    // The first test keeps an empty slot from matching a null collider.
    for (auto& touched : ground_)
        if (touched && touched.get() == collision.collider.get()) touched.Reset();
    // Leaving one collider does not lift the plane off while another is still held, as when
    // rolling from one ground piece to the next.
    isOnGround = std::any_of(ground_.begin(), ground_.end(), [](const auto& touched) { return bool(touched); });
}

void AirplaneController::ReturnToStart() {
    engine::RigidBody* body = AirplaneModel.get();
    if (!body) return;
    body->transform().SetPositionAndRotation(startPosition_, startRotation_);
    // Without clearing both velocities, the plane would carry its old motion away from the start.
    body->SetVelocity(engine::Vector3::zero);
    body->SetAngularVelocity(engine::Vector3::zero);
}
