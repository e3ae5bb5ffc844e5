#pragma once
// Stand-in for the third-person controller package: the input handler of a player character. Each
// frame it reads the named inputs, feeds the controller (`cc`) the movement relative to the camera
// and its actions (sprint, crouch, strafe, jump, roll), raises `onUpdate`, chooses the camera state
// and turns the third-person camera. The controller type is a template parameter (the class at the
// top of the character chain); member definitions are in vThirdPersonInputImpl.h.
// Inserting a layer after it: docs/inserting-a-layer.md.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Animator;
class Camera;
class Transform;
}  // namespace engine
class vThirdPersonCamera;

template <class Controller>
class vThirdPersonInput : public vBehaviour {
public:
    using ControllerType = Controller;

    GenericInput horizontalInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
    GenericInput verticalInput{"Vertical", "LeftAnalogVertical", "Vertical"};
    GenericInput sprintInput{"LeftShift", "LeftStickClick", "Sprint"};
    GenericInput crouchInput{"C", "Y", "Crouch"};
    GenericInput strafeInput{"Tab", "RightStickClick", "Strafe"};
    GenericInput jumpInput{"Space", "X", "Jump"};
    GenericInput rollInput{"Q", "B", "Roll"};
    GenericInput rotateCameraXInput{"Mouse X", "RightAnalogHorizontal", "Mouse X"};
    GenericInput rotateCameraYInput{"Mouse Y", "RightAnalogVertical", "Mouse Y"};
    GenericInput cameraZoomInput{"Mouse ScrollWheel", "", ""};

    bool lockInput = false;  // basic input: move and actions
    bool lockCameraInput = false;
    bool lockMoveInput = false;            // only the movement axes
    bool lockUpdateMoveDirection = false;  // the move direction keeps what others set
    bool ignoreTpCamera = false;           // no camera states, no camera turning

    // A camera state asked for by name (ChangeCameraState) instead of the automatic choice.
    bool changeCameraState = false;
    bool smoothCameraState = false;
    std::string customCameraState;

    engine::Ref<Controller> cc;
    engine::Ref<vThirdPersonCamera> tpCamera;
    engine::Ref<engine::Camera> cameraMain;

    // Raised every frame after the input has been handled.
    engine::Event<> onUpdate;

    void Start() override;
    void Update() override;
    // A disabled input reads nothing: the character stops.
    void OnDisable() override;

    // The basic inputs, unless the controller is missing or dead.
    virtual void InputHandle();
    virtual void MoveInput();
    virtual void SprintInput();
    virtual void CrouchInput();
    virtual void StrafeInput();
    virtual void JumpInput();
    virtual bool JumpConditions();
    virtual void RollInput();
    virtual bool RollConditions();
    virtual void CameraInput();
    // The state asked for by name, else "Crouch", "Strafing" or "Default" (each when the camera has it).
    // The scene's camera is looked for at start and when another state is asked for, not every frame.
    virtual void UpdateCameraStates();

    // Locking the basic input also stops the character.
    virtual void SetLockBasicInput(bool value);
    virtual void SetLockCameraInput(bool value);
    virtual void SetLockAllInput(bool value);
    virtual void SetLockUpdateMoveDirection(bool value);
    // Holds the controller in strafe movement, its strafe button locked, or lets it go back to free
    // movement with the button working again.
    virtual void SetStrafeLocomotion(bool value);
    virtual void ChangeCameraState(std::string_view cameraState, bool useLerp);
    virtual void ResetCameraState();

    void SetMainCamera(engine::Camera* camera);
    // The third-person camera's transform, else the main camera's; null without either.
    engine::Transform* CameraTransform() const;
    engine::Animator* animator() const;

protected:
    virtual void InitializeController();
    virtual void InitializeTpCamera();
    // The input of the controller back to rest.
    void StopCharacter();
    // Move, sprint, crouch, strafe, jump and roll, unless ragdolled or the basic input is locked.
    void BasicInputs();

private:
    bool reportedMissingController_ = false;
};
