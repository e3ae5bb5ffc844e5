/*
 * Carries a character through a ladder in three stages: entry, climb and release.
 * TriggerEnterLadder saves the character's locks and takes them over, UsingLadder moves the
 * transform each frame, and every way off ends in ExitLadder, which restores what was saved.
 * enterLadderStarted spans all of it and guards both ends, so taking and giving back happen once
 * per ladder; isUsingLadder turns true only when the enter target is reached.
 */
#pragma once
// Member definitions of vLadderAction; include only where a ladder action is instantiated.
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/actions/vLadderAction.h"

template <class Input>
void vLadderAction<Input>::Start() {
    if (!tpInput) tpInput = this->gameObject().template GetComponent<Input>();
}

template <class Input>
typename Input::ControllerType* vLadderAction<Input>::Controller() const {
    Input* input = tpInput.get();
    return input ? input->cc.get() : nullptr;
}

template <class Input>
void vLadderAction<Input>::OnTriggerEnter(engine::Collider& other) {
    vTriggerLadderAction* ladder = other.gameObject().GetComponent<vTriggerLadderAction>();
    // Triggers touched while on a ladder are ignored, so they cannot replace the target.
    if (!ladder || enterLadderStarted) return;
    targetLadderAction = ladder;
    if (ladder->autoAction) TriggerEnterLadder();
}

template <class Input>
void vLadderAction<Input>::OnTriggerExit(engine::Collider& other) {
    // A collider without a ladder matches only when there is no target, and clearing it then
    // changes nothing.
    if (other.gameObject().GetComponent<vTriggerLadderAction>() == targetLadderAction.get() && !enterLadderStarted)
        targetLadderAction = nullptr;
}

template <class Input>
void vLadderAction<Input>::OnDisable() {
    // Without this, disabling the component on a ladder would leave the character locked and
    // kinematic. Off a ladder it does nothing.
    ExitLadder();
}

template <class Input>
void vLadderAction<Input>::Update() {
    EnterLadderInput();
    // Runs in the same frame as the entry, so the move onto the ladder starts at once.
    if (enterLadderStarted) UsingLadder();
}

template <class Input>
void vLadderAction<Input>::EnterLadderInput() {
    const vTriggerLadderAction* ladder = targetLadderAction.get();
    const auto* controller = Controller();
    if (!ladder || !controller || controller->customAction || controller->isDead || controller->ragdolled) return;
    // Automatic ladders are left out because OnTriggerEnter already takes them.
    if (enterInput.GetButtonDown() && !enterLadderStarted && !isUsingLadder && !ladder->autoAction)
        TriggerEnterLadder();
}

template <class Input>
void vLadderAction<Input>::TriggerEnterLadder() {
    auto* controller = Controller();
    Input* input = tpInput.get();
    if (!targetLadderAction || !controller || !input || enterLadderStarted) return;
    ladderAction = targetLadderAction;
    enterLadderStarted = true;
    isUsingLadder = false;
    if (engine::RigidBody* body = controller->_rigidbody.get()) body->SetVelocity(engine::Vector3::zero);
    TakeCharacter(*controller, *input);
    // Set by hand, since the ground check is held from here on.
    controller->isGrounded = false;
    controller->isJumping = false;
    ladderAction->OnEnterLadder.Invoke();
}

template <class Input>
void vLadderAction<Input>::TakeCharacter(typename Input::ControllerType& controller, Input& input) {
    // Must run before the locks are set, and once per entry: a second call would save the ladder's
    // own locks as the values to restore.
    savedLockInput_ = input.lockInput;
    savedLockMovement_ = controller.lockMovement;
    savedLockRotation_ = controller.lockRotation;
    savedDisableCheckGround_ = controller.disableCheckGround;
    input.SetLockBasicInput(true);
    controller.lockMovement = controller.lockRotation = controller.disableCheckGround = true;
    if (engine::RigidBody* body = controller._rigidbody.get()) {
        savedKinematic_ = body->isKinematic();
        body->SetIsKinematic(true);
    }
}

template <class Input>
void vLadderAction<Input>::GiveCharacterBack() {
    if (auto* controller = Controller()) {
        controller->lockMovement = savedLockMovement_;
        controller->lockRotation = savedLockRotation_;
        controller->disableCheckGround = savedDisableCheckGround_;
        if (engine::RigidBody* body = controller->_rigidbody.get()) body->SetIsKinematic(savedKinematic_);
    }
    if (Input* input = tpInput.get()) input->SetLockBasicInput(savedLockInput_);
}

template <class Input>
void vLadderAction<Input>::UsingLadder() {
    vTriggerLadderAction* ladder = ladderAction.get();
    if (!ladder || !Controller()) return ExitLadder();
    engine::Transform& self = this->transform();
    const engine::Transform& match = ladder->enterMatchTarget ? *ladder->enterMatchTarget : ladder->transform();
    const float step = engine::Time::deltaTime();
    if (!isUsingLadder) {
        // At 3 m/s and a 0.02 s frame this is 0.06 m a step, so 0.6 m takes about ten frames. The
        // last step lands exactly on the target, which the equality test below relies on. The exit
        // button is not read during this stage.
        self.SetPositionAndRotation(engine::Vector3::MoveTowards(self.position(), match.position(), enterSpeed * step),
                                    match.rotation());
        isUsingLadder = self.position() == match.position();
        return;
    }
    if (exitInput.GetButtonDown()) return ExitLadder();
    // tpInput needs no check here, as Controller() returned non-null through it.
    const float vertical = tpInput->verticalInput.GetAxis();
    const float foot = ladder->transform().position().y;
    const float top = foot + ladder->ladderHeight;
    const engine::Vector3 at = match.position();
    const float height = self.position().y + vertical * climbSpeed * step;
    // With the foot at 0, a height of 3 and full input at 0.02 s, 2.98 becomes 3.01 and the
    // character steps off. It is placed before ExitLadder, while the body is still held kinematic.
    if (height >= top) {
        self.SetPosition(ladder->exitMatchTarget ? ladder->exitMatchTarget->position()
                                                 : engine::Vector3(at.x, top, at.z));
        return ExitLadder();
    }
    self.SetPosition({at.x, engine::Mathf::Max(height, foot), at.z});
    // Downward input is required, so a character that enters at foot height can rest there without
    // letting go.
    if (height <= foot && vertical < 0) ExitLadder();
}

template <class Input>
void vLadderAction<Input>::ExitLadder() {
    if (!enterLadderStarted) return;
    // Cleared before the event, so a listener that disables this component does not release the
    // character twice.
    enterLadderStarted = false;
    isUsingLadder = false;
    GiveCharacterBack();
    if (vTriggerLadderAction* ladder = ladderAction.get()) ladder->OnExitLadder.Invoke();
    ladderAction = nullptr;
}
