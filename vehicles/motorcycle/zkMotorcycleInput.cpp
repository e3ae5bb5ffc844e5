/*
 * Drives the bike from two clocks: the physics step runs the motor and then the animator, while
 * the frame raises onUpdate and then either reads the buttons or, with no rider on, lets the kit's
 * controller ride. The bike is looked up on creation so that Start can already initialise it. Both
 * clocks write the same deltaTime, and MoveInput passes on whichever step ran last.
 */
#include "vehicles/motorcycle/zkMotorcycleInput.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "kits/motorbike/MotorbikeController.h"
#include "vehicles/motorcycle/zkMotorcycle.h"

void zkMotorcycleInput::OnCreate() { vc = gameObject().GetComponent<zkMotorcycle>(); }

void zkMotorcycleInput::Start() {
    if (vc) vc->Init();
    kitController = gameObject().GetComponent<MotorbikeController>();
}

void zkMotorcycleInput::PhysicsUpdate() {
    zkMotorcycle* bike = vc.get();
    if (!bike || engine::Time::timeScale() == 0) return;
    deltaTime = engine::Time::fixedDeltaTime();
    bike->UpdateMotor(deltaTime);
    bike->UpdateAnimator(deltaTime);
}

void zkMotorcycleInput::Update() {
    zkMotorcycle* bike = vc.get();
    if (!bike || engine::Time::timeScale() == 0) return;
    deltaTime = engine::Time::deltaTime();
    if (onUpdate.listenerCount() > 0) onUpdate.Invoke(deltaTime);
    if (bike->rider)
        InputHandle();
    else
        RideForTheKit(*bike);
}

void zkMotorcycleInput::RideForTheKit(zkMotorcycle& bike) {
    const MotorbikeController* kit = kitController.get();
    if (!kit || !kit->isActiveAndEnabled()) return;
    if (!bike.IsOnAction()) bike.EnterActionState(nullptr);
    MoveInput(kit->input);
}

void zkMotorcycleInput::SetLockAllInput(bool value) {
    lockInput = value;
    lockMoveInput = value;
}

void zkMotorcycleInput::InputHandle() {
    if (lockInput) return;
    BoostInput(false);
    HandbrakeInput();
    JumpInput();
}

void zkMotorcycleInput::MoveInput(const engine::Vector3& input) {
    if (lockMoveInput || !vc) return;
    // Kept on the bike as well, because the wheel step reads the steering and throttle from there
    // on physics steps between two frames.
    vc->input = input;
    vc->UpdateInput(input, deltaTime);
}

void zkMotorcycleInput::JumpInput() {
    if (jumpInput.GetButtonDown()) vc->Jump();
}

void zkMotorcycleInput::BoostInput(bool isManual) { vc->boostInput = isManual || boostInput.GetButton(); }

void zkMotorcycleInput::HandbrakeInput() { vc->handBrakeInput = handBrakeInput.GetButton(); }

void zkMotorcycleInput::ExternalBrakeInput(float brakeInput) { vc->brakeInput = brakeInput; }

// Lasts until the next HandbrakeInput, which writes the button's state over it; lockInput holds
// that back.
void zkMotorcycleInput::ExternalHandBrakeInput(bool handBrakeInput) { vc->handBrakeInput = handBrakeInput; }
