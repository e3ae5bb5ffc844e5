#pragma once
// A water creature's body (the dolphin, the crocodile and the shark all swim with it): the stick moves
// it forward along its facing and turns it; Left Shift pitches its nose down and boosts, Space pitches
// it up while it swims; a tap of Space in the water jumps it out, once until it touches the water
// again. Turns and pitches are given per frame at kReferenceFrameRate and scaled by the frame's time, so
// that the creature turns alike at any frame rate.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class AudioSource;
class RigidBody;
}  // namespace engine
class PalomirJoystick;

class DolphinController : public engine::Behaviour {
    ENGINE_COMPONENT(DolphinController)
public:
    static constexpr float kReferenceFrameRate = 60;  // frames per second the per-frame rates are given at

    float rotationSpeed = 3;                        // degrees of turn per reference frame at full stick
    float diveSpeed = 2;                            // degrees of pitch per reference frame while diving or rising
    float boostMultiplier = 2;                      // speed factor while boosting
    float normalSpeed = 10;                         // m/s without boost
    float currentSpeed = 0;                         // m/s in use; normalSpeed from start
    float jumpForce = 20;                           // N s, the jump's upward impulse
    bool isInWater = true;                          // it touches a collider tagged "Water"
    bool isJumping = false;                         // a jump is under way, until the water is touched again
    engine::Ref<engine::AudioSource> splashSound;   // plays at each jump
    engine::Ref<engine::RigidBody> rb;              // its own, at start
    engine::Ref<engine::Animator> dolphinAnimator;  // its own, at start
    engine::Ref<PalomirJoystick> joystick;          // the stick's instance, at start
    float horizontalInput = 0, verticalInput = 0;   // the stick of this frame

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ReadInput();
    void Move(float frames);
    void Pitch(float frames);
    void Jump();
    void Boost();
    void Animate();
};
