/*
 * Turns input into forces in two stages. Update reads the stick into moveInput and the buttons
 * into the engine force; PhysicsUpdate then applies lift and, in the air, thrust, turn and tilt.
 * OnKeyPressed feeds the same moveInput and engine force from the keyboard panel. IsOnGround gates
 * the steering and is set through Land, which is driven by the contacts in grounds_ and by a
 * downward ray for when no contact is recorded.
 */
#include "hero/aircraft/HelicopterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "hero/aircraft/ControlPanel.h"
#include "hero/aircraft/HeliRotorController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/PalomirJoystick.h"

using engine::Mathf;

void HelicopterController::BindMethods(engine::MethodBinder& bind) {
    bind("IncreaseEngineForce", &HelicopterController::IncreaseEngineForce);
    bind("DecreaseEngineForce", &HelicopterController::DecreaseEngineForce);
}

void HelicopterController::SetEngineForce(float force) { _engineForce = Mathf::Clamp(force, 0.0f, kMaxEngineForce); }

// At 25 m with EffectiveHeight 100 the share is 0.75. Heights below 0 count as full lift, and an
// EffectiveHeight of 0 or less gives no lift instead of a division by zero.
float HelicopterController::LiftShare(float h) const {
    return EffectiveHeight > 0 ? 1 - Mathf::Clamp01(h / EffectiveHeight) : 0;
}

engine::RigidBody* HelicopterController::Body() {
    if (!HelicopterModel) HelicopterModel = gameObject().GetComponent<engine::RigidBody>();
    return HelicopterModel.get();
}

// The ray starts inside the helicopter's own body, which it does not see.
bool HelicopterController::GroundBelow() const {
    // The ray runs 2 m, from 0.5 m above the origin to 1.5 m below it, so ground level with the
    // origin is still hit.
    const engine::Vector3 from = transform().position() + engine::Vector3::up * kGroundCheckFrom;
    return engine::Physics::Raycast(from, -engine::Vector3::up, kGroundCheckFrom + kGroundCheckDistance,
                                    engine::Physics::DefaultRaycastLayers, engine::Physics::Trigger::Ignore);
}

bool HelicopterController::RestsOnAContact() const {
    return std::any_of(grounds_.begin(), grounds_.end(),
                       [](const engine::Ref<engine::Collider>& c) { return bool(c); });
}

// Each ride starts from where the hub places it: standing when there is ground right below, in the
// air (and steered) otherwise.
void HelicopterController::OnEnable() {
    // Contacts of an earlier ride must not keep this one grounded.
    grounds_.fill({});
    Land(GroundBelow());
}

void HelicopterController::Update() {
    if (!IsOnGround) {
        const PalomirJoystick* stick = joystick.get();
        moveInput = stick ? engine::Vector2{engine::VirtualInput::GetAxis(stick->horizontalAxisName),
                                            engine::VirtualInput::GetAxis(stick->verticalAxisName)}
                          : engine::Vector2{};
    }
    // Read on the ground too, since the engine force is what lifts it off.
    ReadEngineButtons();
    if (HeliRotorController* rotor = MainRotorController.get()) rotor->SetRotarSpeed(kMainRotorSpeed);
    if (HeliRotorController* rotor = SubRotorController.get()) rotor->SetRotarSpeed(kTailRotorSpeed);
}

void HelicopterController::ReadEngineButtons() {
    using engine::VirtualInput;
    // A held button steps once per frame and the release adds one last step; going from 0 to 20
    // takes 40 steps of 0.5.
    if (VirtualInput::GetButton("Mouse X")) {
        IncreaseEngineForce();
        isIncreaseButton = isPressing = true;
    } else if (VirtualInput::GetButtonUp("Mouse X")) {
        isIncreaseButton = isPressing = false;
        IncreaseEngineForce();
    }
    if (VirtualInput::GetButton("Mouse Y")) {
        DecreaseEngineForce();
        isIncreaseButton = false;
        isPressing = true;
    } else if (VirtualInput::GetButtonUp("Mouse Y")) {
        isIncreaseButton = isPressing = false;
        DecreaseEngineForce();
    }
}

void HelicopterController::PhysicsUpdate() {
    engine::RigidBody* body = Body();
    if (!body) return;
    const float step = engine::Time::fixedDeltaTime();
    // Comes before the ground test: lift has to act on a standing helicopter for it to take off.
    Lift(*body);
    // Standing by the start's ground check alone, it may lift off before it ever touches the ground.
    if (IsOnGround && !RestsOnAContact() && !GroundBelow()) Land(false);
    if (IsOnGround) return;
    Move(*body, step);
    Tilt(*body, step);
}

void HelicopterController::Lift(engine::RigidBody& body) {
    // The height is the world y, not the distance to the ground. Mass cancels out: force 20 at 50
    // m gives 10 m/s per second along the up axis, whatever the mass.
    const float share = LiftShare(body.position().y);
    body.AddRelativeForce(engine::Vector3::up * (body.mass() * share * _engineForce));
}

void HelicopterController::Move(engine::RigidBody& body, float step) {
    const float x = moveInput.x, y = moveInput.y;
    // Moving forward changes the turn: with x at 1, y at 0 or below gives 3, y at 0.5 gives 3
    // again and y at 1 gives 1.5.
    const float target = TurnForce * (x + (x * (TurnTiltForcePercent - std::abs(y)) - x) * Mathf::Clamp01(y));
    turn += (target - turn) * Mathf::Clamp01(step * TurnForce);
    body.AddRelativeTorque(engine::Vector3::up * (turn * body.mass()));
    body.AddRelativeForce(engine::Vector3::forward * std::max(0.0f, ForwardForce * y * body.mass()));
}

void HelicopterController::Tilt(engine::RigidBody& body, float step) {
    // A 0.02 s step closes a fiftieth of the gap, so a full side stick starts with 0.6 of its 30
    // degrees.
    tilt.x += (moveInput.x * TurnTiltForce - tilt.x) * Mathf::Clamp01(step);
    tilt.y += (moveInput.y * ForwardTiltForce - tilt.y) * Mathf::Clamp01(step);
    engine::Transform& self = body.transform();
    // Pitch and bank are overwritten here, while yaw is kept as the physics turned it.
    self.SetLocalEulerAngles({tilt.y, self.localEulerAngles().y, -tilt.x});
}

void HelicopterController::OnKeyPressed(std::span<const PressedKeyCode> keys) {
    engine::RigidBody* body = Body();
    const float s = engine::Time::fixedDeltaTime();
    // Without its key an axis drifts back toward 0 by one step's time. A held key replaces that
    // drift below, so the last key in the list wins on its axis.
    const auto decay = [s](float value) { return value > 0 ? -s : value < 0 ? s : 0.0f; };
    float dx = decay(moveInput.x), dy = decay(moveInput.y);
    const float mass = body ? body->mass() : 0;
    for (const PressedKeyCode key : keys) {
        switch (key) {
            case PressedKeyCode::SpeedUpPressed:
                // The continue comes before the ground test, so the engine keys work while
                // standing.
                SetEngineForce(_engineForce + 0.1f);
                continue;
            case PressedKeyCode::SpeedDownPressed:
                SetEngineForce(_engineForce - 0.12f);
                continue;
            default:
                break;
        }
        if (IsOnGround) continue;
        // Yaw weakens with forward or backward stick: the factor is 1.3 with y at 0 and 0.3 at
        // full stick.
        const float yaw = (TurnForcePercent - std::abs(moveInput.y)) * mass;
        switch (key) {
            case PressedKeyCode::ForwardPressed:
                dy = s;
                break;
            case PressedKeyCode::BackPressed:
                dy = -s;
                break;
            case PressedKeyCode::LeftPressed:
                dx = -s;
                break;
            case PressedKeyCode::RightPressed:
                dx = s;
                break;
            case PressedKeyCode::TurnLeftPressed:
                if (body) body->AddRelativeTorque(engine::Vector3::up * -yaw);
                break;
            case PressedKeyCode::TurnRightPressed:
                if (body) body->AddRelativeTorque(engine::Vector3::up * yaw);
                break;
            default:
                break;
        }
    }
    moveInput = {Mathf::Clamp(moveInput.x + dx, -1.0f, 1.0f), Mathf::Clamp(moveInput.y + dy, -1.0f, 1.0f)};
}

// Only a surface it rests on counts: brushing a wall or a roof's edge in flight neither stops the
// steering nor offers to get out.
void HelicopterController::OnCollisionEnter(const engine::Collision& collision) {
    // An upward share of 0.7 accepts slopes up to about 45 degrees.
    const bool ground = std::any_of(collision.contacts.begin(), collision.contacts.end(),
                                    [](const engine::ContactPoint& c) { return c.normal.y >= kGroundNormal; });
    if (!ground) return;
    for (engine::Ref<engine::Collider>& slot : grounds_)
        if (!slot || slot == collision.collider) {
            slot = collision.collider;
            break;
        }
    Land(true);
}

void HelicopterController::OnCollisionExit(const engine::Collision& collision) {
    // Leaving one of two recorded surfaces keeps it grounded, as the other slot is still filled.
    for (engine::Ref<engine::Collider>& slot : grounds_)
        if (slot == collision.collider) slot.Reset();
    if (!RestsOnAContact() && IsOnGround) Land(false);
}

// Sets the flag and the exit button together; without a hub or a button just the flag changes.
void HelicopterController::Land(bool onGround) {
    IsOnGround = onGround;
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    if (hub && hub->HelicopterExitButton) hub->HelicopterExitButton->SetActive(onGround);
}
