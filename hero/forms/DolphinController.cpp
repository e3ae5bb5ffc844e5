/*
 * Swims a dolphin by moving its transform from input, with a physics impulse for jumps. Each frame
 * reads the axes first, then moves, pitches, jumps, boosts and animates, and the later steps use
 * what the earlier ones stored. The water triggers keep isInWater and isJumping, which decide when
 * Space may jump or raise the nose.
 */
#include "hero/forms/DolphinController.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "hero/hud/PalomirJoystick.h"

using engine::Input;
using engine::KeyCode;

namespace {

bool IsWater(const engine::Collider& other) { return other.gameObject().CompareTag("Water"); }

}  // namespace

void DolphinController::Start() {
    rb = gameObject().GetComponent<engine::RigidBody>();
    dolphinAnimator = gameObject().GetComponent<engine::Animator>();
    currentSpeed = normalSpeed;
    joystick = PalomirJoystick::Instance;
    if (!joystick) engine::Log::Error("Joystick instance is not found.");
}

void DolphinController::Update() {
    // Frame time in units of reference frames: 1 at the reference rate, 2 at half of it. Turning
    // and pitching speeds are therefore per reference frame, while swimming speed is per second.
    const float frames = engine::Time::deltaTime() * kReferenceFrameRate;
    ReadInput();
    Move(frames);
    Pitch(frames);
    Jump();
    // Runs after Move, so a changed speed reaches the position one frame later, though Animate
    // sees it at once.
    Boost();
    Animate();
}

void DolphinController::ReadInput() {
    horizontalInput = Input::GetAxis("Horizontal");
    verticalInput = Input::GetAxis("Vertical");
}

// The transform is written, not the body moved, so that every frame's step counts however many frames
// a physics step spans; the body keeps its own velocity (a jump, a fall).
void DolphinController::Move(float frames) {
    engine::Transform& self = transform();
    const float step = verticalInput * currentSpeed * engine::Time::deltaTime();
    self.SetPosition(self.position() + self.forward() * step);
    self.Rotate(engine::Vector3::up, horizontalInput * rotationSpeed * frames, engine::Space::Self);
}

// About its own right axis: positive angles put the nose down.
void DolphinController::Pitch(float frames) {
    float degrees = 0;
    // Left Shift wins when both keys are held. Space lifts the nose on the frame of the press,
    // before Jump sets isJumping, and then not again until water is entered.
    if (Input::GetKey(KeyCode::LeftShift))
        degrees = diveSpeed * frames;
    else if (Input::GetKey(KeyCode::Space) && isInWater && !isJumping)
        degrees = -diveSpeed * frames;
    if (degrees != 0) transform().Rotate(engine::Vector3::right, degrees, engine::Space::Self);
}

void DolphinController::Jump() {
    // Needs a fresh press, so Space held while falling back into the water pitches up but does not
    // jump again.
    if (!Input::GetKeyDown(KeyCode::Space) || !isInWater || isJumping) return;
    if (engine::RigidBody* body = rb.get()) body->AddForce(engine::Vector3::up * jumpForce, engine::ForceMode::Impulse);
    if (engine::AudioSource* splash = splashSound.get()) splash->Play();
    isJumping = true;
    if (engine::Animator* animator = dolphinAnimator.get()) animator->SetTrigger("Jump");
}

void DolphinController::Boost() {
    // Computed from normalSpeed rather than currentSpeed, so repeated presses never add up.
    if (Input::GetKeyDown(KeyCode::LeftShift)) currentSpeed = normalSpeed * boostMultiplier;
    if (Input::GetKeyUp(KeyCode::LeftShift)) currentSpeed = normalSpeed;
}

void DolphinController::Animate() {
    engine::Animator* animator = dolphinAnimator.get();
    if (!animator) return;
    // The absolute value makes swimming backwards animate at the same speed as swimming forwards.
    animator->SetFloat("Speed", std::abs(verticalInput) * currentSpeed);
    animator->SetFloat("Direction", horizontalInput);
}

void DolphinController::OnTriggerEnter(engine::Collider& other) {
    if (!IsWater(other)) return;
    isInWater = true;
    // Entering water is what ends a jump and allows the next one; leaving it clears only
    // isInWater.
    isJumping = false;
}

void DolphinController::OnTriggerExit(engine::Collider& other) {
    if (IsWater(other)) isInWater = false;
}
