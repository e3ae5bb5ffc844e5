#pragma once
// The helicopter's flight model, on the helicopter object beside its physics body. Two on-screen
// buttons (the virtual buttons "Mouse X" and "Mouse Y") raise and lower the engine force; the force
// lifts the body along its own up axis, less and less with height and not at all from
// `EffectiveHeight` up. In the air the on-screen stick tilts it forward (thrust along its forward axis,
// never backwards) and turns it; on the ground the stick is not read. The rotors spin at a fixed speed
// while it runs. Resting on the ground shows the hub's exit button; lifting off hides it again.
#include <array>
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine
class HeliRotorController;
class PalomirJoystick;

// The keyboard panel's flight keys (ControlPanel.h).
enum class PressedKeyCode : int;

class HelicopterController : public engine::Behaviour {
    ENGINE_COMPONENT(HelicopterController)
public:
    static constexpr float kMaxEngineForce = 20;
    static constexpr float kEngineStepUp = 0.5f;         // per frame the up button is held
    static constexpr float kEngineStepDown = 0.6f;       // per frame the down button is held
    static constexpr float kMainRotorSpeed = 1280;       // degrees per second
    static constexpr float kTailRotorSpeed = 1240;       // degrees per second
    static constexpr float kGroundCheckDistance = 1.5f;  // m below the body's origin counted as standing
    static constexpr float kGroundCheckFrom = 0.5f;      // m above the origin the check starts
    static constexpr float kGroundNormal = 0.7f;         // a contact whose normal rises at least this much is ground

    engine::Ref<engine::RigidBody> HelicopterModel;  // the body pushed and tilted (its own when unset)
    engine::Ref<HeliRotorController> MainRotorController, SubRotorController;
    engine::Ref<PalomirJoystick> joystick;  // whose axis names are read; no stick, no steering

    float TurnForce = 3;                // turn strength and turn blend rate
    float ForwardForce = 10;            // forward thrust per unit of stick, per kg
    float ForwardTiltForce = 20;        // degrees of pitch at full forward stick
    float TurnTiltForce = 30;           // degrees of bank at full side stick
    float EffectiveHeight = 100;        // m at which the lift has faded to nothing
    float TurnTiltForcePercent = 1.5f;  // turn factor while moving forward
    float TurnForcePercent = 1.3f;      // yaw factor of the keyboard's turn keys

    engine::Vector2 moveInput;  // x: side stick, y: forward stick
    engine::Vector2 tilt;       // degrees: x the bank, y the pitch
    float turn = 0;             // the current turn rate
    bool IsOnGround = true;     // resting on a surface: the stick is not read
    bool isIncreaseButton = false, isPressing = false;

    float EngineForce() const { return _engineForce; }
    // Clamped to 0..kMaxEngineForce.
    void SetEngineForce(float force);
    void IncreaseEngineForce() { SetEngineForce(_engineForce + kEngineStepUp); }
    void DecreaseEngineForce() { SetEngineForce(_engineForce - kEngineStepDown); }
    // The keyboard panel's flight commands of one physics step.
    void OnKeyPressed(std::span<const PressedKeyCode> keys);

    // The lift's share of the engine force at height `h`: 1 at the ground, 0 from EffectiveHeight up.
    float LiftShare(float h) const;

    void OnEnable() override;
    void Update() override;
    void PhysicsUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

protected:
    static void BindMethods(engine::MethodBinder& bind);

private:
    void ReadEngineButtons();
    void Lift(engine::RigidBody& body);
    void Move(engine::RigidBody& body, float step);
    void Tilt(engine::RigidBody& body, float step);
    void Land(bool onGround);
    bool GroundBelow() const;
    bool RestsOnAContact() const;
    engine::RigidBody* Body();

    float _engineForce = 0;
    // The surfaces it rests on now; it is on the ground while any is left.
    std::array<engine::Ref<engine::Collider>, 4> grounds_;
};
