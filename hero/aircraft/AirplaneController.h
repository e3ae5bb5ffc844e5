#pragma once
// The fixed-wing airplane, flown with the named input axes ("Throttle", "Vertical", "Horizontal",
// "Yaw") and Left Shift to boost. On the ground it taxis: the vertical axis pushes it along its nose and
// the horizontal axis turns it. In the air the throttle pulls it, lift carries it above the stall speed
// (up to `LiftForce` from `MaxSpeed` on), the axes pitch, roll and yaw it, a damping steadies its spin
// and drag slows it. It is on the ground while it touches something below it: a wall or a roof edge it
// brushes does not count, and it stays grounded as long as any one ground contact lasts.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class RigidBody;
}  // namespace engine

class AirplaneController : public engine::Behaviour {
    ENGINE_COMPONENT(AirplaneController)
public:
    engine::Ref<engine::AudioSource> EngineSound;  // looped
    engine::Ref<engine::RigidBody> AirplaneModel;
    float ThrottleForce = 50;    // N at full throttle
    float MaxSpeed = 300;        // m/s at which the lift reaches LiftForce
    float LiftForce = 100;       // N at most
    float DragFactor = 0.05f;    // N per m/s
    float BoostMultiplier = 1.5f;
    float StallSpeed = 50;       // m/s: no lift at or below it
    float PitchSpeed = 30, RollSpeed = 50, YawSpeed = 20;  // torques
    float StabilizationFactor = 2;
    engine::Ref<engine::Animator> WheelAnimator;
    float TaxiSpeed = 20;           // N of ground push per unit of the vertical axis
    float GearToggleAltitude = 20;  // m: the wheels stay down below it
    bool DebugMode = false;
    float throttleInput = 0, pitchInput = 0, rollInput = 0, yawInput = 0;
    bool isOnGround = true;
    bool isBoosting = false;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void PhysicsUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    // The lift at a speed: none at or below the stall speed, then growing with it up to LiftForce.
    float Lift(float speed) const;
    // Back where it stood when it was made, at rest.
    void ReturnToStart();

private:
    void Taxi(engine::RigidBody& body, float step);
    void Fly(engine::RigidBody& body, float step);
    void TouchGround(const engine::Collision& collision);

    // The colliders under the airplane that it touches now.
    std::array<engine::Ref<engine::Collider>, 8> ground_;
    engine::Vector3 startPosition_;
    engine::Quaternion startRotation_;
};
