// The sprint: the on-screen joystick asks for it through the hub, and pushes itself fully forward while
// it lasts.
#include "abilities/core/zkThirdPersonController.h"
#include "engine/core/SceneObject.h"
#include "engine/input/VirtualInput.h"
#include "hero/controller/HeroCamera.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/PalomirJoystick.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"

namespace {

constexpr float kSprintSpeed = 50;          // m/s
constexpr float kSprintMovementSmooth = 20;
constexpr float kSprintAnimationSmooth = 0;
constexpr float kSprintCamera = 5;          // m behind the hero
constexpr float kGorillaSprintCamera = 8;
constexpr float kWalkSprintSpeed = 8;       // m/s once the sprint is over
constexpr float kWalkAnimationSmooth = 0.1f;
constexpr float kWalkCamera = 4;

constexpr auto SetCameraDistance = hero_camera::SetDistance;

}  // namespace

// While it lasts the contact zone meets what the hero runs into: a traffic car is knocked away.
void SuperHero_CharacterController::StartSprint() {
    // The same flag a punch approach raises, so a sprint counts as an attack until StopSprint
    // clears it.
    attackbool = true;
    SetContactZone(true);
    // Controller, camera, joystick and particles are each looked up and checked on their own, so a
    // missing one leaves the others to switch over all the same.
    zkThirdPersonController* controller = _vThirdPersonController.get();
    if (controller) {
        controller->freeSpeed.sprintSpeed = kSprintSpeed;
        controller->freeSpeed.movementSmooth = kSprintMovementSmooth;
        controller->freeSpeed.animationSmooth = kSprintAnimationSmooth;
    }
    const HeroPlayerSkinsHandler* hub = _HeroPlayerSkinsHandler.get();
    // The larger gorilla body gets 8 m; without a hub the distance falls back to 5 m.
    SetCameraDistance(_vThirdPersonCamera.get(), hub && hub->GorillaSpawnBool ? kGorillaSprintCamera : kSprintCamera);
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.get()) camera->autoBehindTarget = true;
    // Held down from here on: StopSprint has to send the matching button-up, or the virtual button
    // stays pressed.
    engine::VirtualInput::SetButtonDown("LeftStickClick");
    if (controller) {
        controller->isSprinting = true;
        controller->useContinuousSprint = true;
        controller->Sprint(true);
    }
    if (PalomirJoystick* stick = PalomirJoystick::Instance.get()) stick->Run();
    if (SprintParticle) SprintParticle->SetActive(true);
}

// Undoes StartSprint part by part, but writes fixed walking values rather than the ones in force
// before the sprint: the sprint speed goes from 50 to 8 m/s and the camera to 4 m, for the gorilla
// body too.
void SuperHero_CharacterController::StopSprint() {
    attackbool = false;
    // With PunchAttackBool set, for instance, the zone stays on, because PunchContact needs it to
    // notice the target; DisableHandAndFootCollider or EndApproach then turns it off.
    SetContactZone(PickVehicleBool || PunchAttackBool);  // an approach keeps it
    engine::VirtualInput::SetButtonUp("LeftStickClick");
    zkThirdPersonController* controller = _vThirdPersonController.get();
    if (controller) {
        controller->Sprint(false);
        controller->isSprinting = false;
        controller->useContinuousSprint = false;
        controller->freeSpeed.sprintSpeed = kWalkSprintSpeed;
        controller->freeSpeed.animationSmooth = kWalkAnimationSmooth;
    }
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.get()) camera->autoBehindTarget = false;
    SetCameraDistance(_vThirdPersonCamera.get(), kWalkCamera);
    if (PalomirJoystick* stick = PalomirJoystick::Instance.get()) stick->StopRun();
    if (SprintParticle) SprintParticle->SetActive(false);
    if (controller) controller->Sprint(false);
}
