/*
 * Reads movement axes and buttons once per Update, passes them to a character controller and
 * drives the follow camera. Start looks up whatever has not been set: the controller, the follow
 * camera and the main camera. In Update the character's input goes first, then the onUpdate
 * listeners, and only then is a camera state chosen, so a crouch begun in a frame can change the
 * camera in that same frame. Separate flags lock basic input, movement, move direction and camera
 * input. A camera state asked for by ChangeCameraState stays in force until ResetCameraState.
 */
#pragma once
// Member definitions of vThirdPersonInput; include only where an input is instantiated.
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/third_person/input/vThirdPersonInput.h"

namespace vInputDetail {

// A movement axis is a stick's or a key's: -1..1, whatever a device or a script sends.
inline float MoveAxis(float value) { return std::isnan(value) ? 0.0f : engine::Mathf::Clamp(value, -1.0f, 1.0f); }

}  // namespace vInputDetail

template <class Controller>
void vThirdPersonInput<Controller>::Start() {
    InitializeController();
    InitializeTpCamera();
    if (!cameraMain) cameraMain = engine::Camera::main();
}

// A controller that is already set is kept. The search can be repeated, but the flag lets the
// error be logged only once per input.
template <class Controller>
void vThirdPersonInput<Controller>::InitializeController() {
    if (!cc) cc = gameObject().template GetComponentInChildren<Controller>(true);
    if (cc || reportedMissingController_) return;
    reportedMissingController_ = true;
    engine::Log::Error("{}: the third-person input found no controller on its object or below; it reads nothing",
                       gameObject().name());
}

template <class Controller>
void vThirdPersonInput<Controller>::InitializeTpCamera() {
    if (!tpCamera && engine::World::current) tpCamera = engine::World::current->FindObjectOfType<vThirdPersonCamera>();
    // Only a camera without a target is given this object to follow; one that already follows
    // something keeps its target.
    if (tpCamera && !tpCamera->mainTarget) tpCamera->SetMainTarget(&transform());
}

template <class Controller>
void vThirdPersonInput<Controller>::Update() {
    // This guard also covers UpdateCameraStates, which reads the controller without a check of its
    // own.
    if (!cc) return;
    InputHandle();
    onUpdate.Invoke();
    UpdateCameraStates();
    CameraInput();
}

template <class Controller>
void vThirdPersonInput<Controller>::OnDisable() {
    StopCharacter();
}

// Clears what the last MoveInput and SprintInput left in the controller. Once input is locked or
// disabled nothing here writes those fields again, so without this a held stick's last value would
// stay in place. The direction is updated after the input is zeroed, with no camera transform to
// relate it to.
template <class Controller>
void vThirdPersonInput<Controller>::StopCharacter() {
    Controller* controller = cc.get();
    if (!controller) return;
    controller->input = engine::Vector3::zero;
    controller->isSprinting = false;
    controller->UpdateMoveDirection(nullptr);
}

template <class Controller>
void vThirdPersonInput<Controller>::InputHandle() {
    if (!cc || cc->isDead) return;
    BasicInputs();
}

template <class Controller>
void vThirdPersonInput<Controller>::BasicInputs() {
    if (cc->ragdolled || lockInput) return;
    // Movement is read first because RollConditions tests the input vector: a stick pushed in the
    // same frame as the roll button already counts.
    MoveInput();
    SprintInput();
    CrouchInput();
    StrafeInput();
    JumpInput();
    RollInput();
}

// Writes x and z only and leaves y as it is. With lockMoveInput the axes become zero but the
// direction is still updated; lockUpdateMoveDirection alone holds the direction back.
template <class Controller>
void vThirdPersonInput<Controller>::MoveInput() {
    if (lockMoveInput) {
        cc->input.x = 0;
        cc->input.z = 0;
    } else {
        cc->input.x = vInputDetail::MoveAxis(horizontalInput.GetAxis());
        cc->input.z = vInputDetail::MoveAxis(verticalInput.GetAxis());
    }
    if (!lockUpdateMoveDirection) cc->UpdateMoveDirection(CameraTransform());
}

template <class Controller>
void vThirdPersonInput<Controller>::SprintInput() {
    if (!sprintInput.useInput) return;
    // With continuous sprint a press flips the state and a release does nothing; otherwise the
    // state follows the button on each frame.
    if (cc->useContinuousSprint) {
        if (sprintInput.GetButtonDown()) cc->Sprint(!cc->isSprinting);
    } else {
        cc->Sprint(sprintInput.GetButton());
    }
}

template <class Controller>
void vThirdPersonInput<Controller>::CrouchInput() {
    if (crouchInput.GetButtonDown()) cc->Crouch();
}

template <class Controller>
void vThirdPersonInput<Controller>::StrafeInput() {
    if (strafeInput.GetButtonDown()) cc->Strafe();
}

template <class Controller>
void vThirdPersonInput<Controller>::JumpInput() {
    // The button is tested first, so the ground angle is worked out only on the frame of a press.
    if (jumpInput.GetButtonDown() && JumpConditions()) cc->Jump(true);
}

// Stamina equal to the cost is enough here, while RollConditions needs more than the cost: with 30
// left and both costs at 30, a jump is allowed and a roll is not.
template <class Controller>
bool vThirdPersonInput<Controller>::JumpConditions() {
    return !cc->customAction && !cc->isCrouching && cc->isGrounded && !cc->isJumping && !cc->isRolling &&
           cc->GroundAngle() < cc->slopeLimit && cc->currentStamina >= cc->jumpStamina;
}

template <class Controller>
void vThirdPersonInput<Controller>::RollInput() {
    if (rollInput.GetButtonDown() && RollConditions()) cc->Roll();
}

template <class Controller>
bool vThirdPersonInput<Controller>::RollConditions() {
    const engine::Vector3& move = cc->input;
    // A roll needs some movement input: the squared limit of 1e-10 stands for a length of 0.00001,
    // so a stick at rest fails it.
    return (!cc->isRolling || cc->CanRollAgain()) && cc->isGrounded && move.sqrMagnitude() >= 1e-10f &&
           !cc->customAction && cc->currentStamina > cc->rollStamina && !cc->isJumping && !cc->isSliding;
}

template <class Controller>
void vThirdPersonInput<Controller>::CameraInput() {
    vThirdPersonCamera* camera = tpCamera.get();
    if (!camera || ignoreTpCamera || lockCameraInput) return;
    camera->RotateCamera(rotateCameraXInput.GetAxis(), rotateCameraYInput.GetAxis());
    const float zoom = cameraZoomInput.GetAxis();
    if (zoom != 0) camera->Zoom(zoom);
}

template <class Controller>
void vThirdPersonInput<Controller>::UpdateCameraStates() {
    vThirdPersonCamera* camera = tpCamera.get();
    if (ignoreTpCamera || !camera) return;
    // A requested state replaces the automatic choice entirely and is passed on without the
    // HasState test used below.
    if (changeCameraState) {
        camera->ChangeState(customCameraState, smoothCameraState);
        return;
    }
    std::string_view wanted = "Default";
    // Crouching wins over strafing when both hold. A state the camera does not have falls back to
    // Default.
    if (cc->isCrouching)
        wanted = "Crouch";
    else if (cc->isStrafing)
        wanted = "Strafing";
    camera->ChangeState(camera->HasState(wanted) ? wanted : std::string_view("Default"), true);
}

template <class Controller>
void vThirdPersonInput<Controller>::SetLockBasicInput(bool value) {
    lockInput = value;
    // Locking also stops the character, since BasicInputs returns early from now on. Unlocking
    // needs nothing more: the next Update reads the axes again.
    if (value) StopCharacter();
}

template <class Controller>
void vThirdPersonInput<Controller>::SetLockCameraInput(bool value) {
    lockCameraInput = value;
}

template <class Controller>
void vThirdPersonInput<Controller>::SetLockAllInput(bool value) {
    SetLockBasicInput(value);
    SetLockCameraInput(value);
}

template <class Controller>
void vThirdPersonInput<Controller>::SetLockUpdateMoveDirection(bool value) {
    lockUpdateMoveDirection = value;
}

template <class Controller>
void vThirdPersonInput<Controller>::SetStrafeLocomotion(bool value) {
    Controller* controller = cc.get();
    if (!controller) return;
    controller->lockStrafe = value;
    controller->isStrafing = value;
}

template <class Controller>
void vThirdPersonInput<Controller>::ChangeCameraState(std::string_view cameraState, bool useLerp) {
    // Worked out before the fields are overwritten. Asking for the same state on every frame then
    // searches the world for a missing camera on the first call only, not on each one.
    const bool changed = !changeCameraState || customCameraState != cameraState;
    changeCameraState = true;
    if (customCameraState != cameraState) customCameraState = cameraState;
    smoothCameraState = useLerp;
    if (changed && !tpCamera) InitializeTpCamera();
}

template <class Controller>
void vThirdPersonInput<Controller>::ResetCameraState() {
    const bool changed = changeCameraState;
    changeCameraState = false;
    customCameraState.clear();
    if (changed && !tpCamera) InitializeTpCamera();
}

template <class Controller>
void vThirdPersonInput<Controller>::SetMainCamera(engine::Camera* camera) {
    cameraMain = camera;
}

// The follow camera comes before the main camera; with neither, MoveInput hands the controller a
// null transform.
template <class Controller>
engine::Transform* vThirdPersonInput<Controller>::CameraTransform() const {
    if (vThirdPersonCamera* camera = tpCamera.get()) return &camera->transform();
    if (engine::Camera* camera = cameraMain.get()) return &camera->transform();
    return nullptr;
}

template <class Controller>
engine::Animator* vThirdPersonInput<Controller>::animator() const {
    Controller* controller = cc.get();
    return controller ? controller->animator.get() : nullptr;
}
