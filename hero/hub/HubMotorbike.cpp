// The hub's side of the motorbike ride.
#include "hero/hub/HeroPlayerSkinsHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/input/VirtualInput.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "vehicles/motorcycle/zkMotorcycle.h"

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void HeroPlayerSkinsHandler::CrashMotorCycle() {
    engine::VirtualInput::SetButtonDown("ExitBike");
    engine::VirtualInput::SetButtonUp("ExitBike");
    SetActive(PlayerCanvas, true);
    SetActive(MotorCycleCanvas, false);
    if (vThirdPersonCamera* camera = _vThirdPersonCamera.get()) {
        camera->autoBehindTarget = false;
        camera->startSmooth = false;
        camera->startSmoothFactor = 1;
        camera->offsetMouse.y = 0;
    }
    MotorbikeBool = false;
    crosshairBool = false;
    for (const auto* button : {&MotorCycleEnterButton, &MotorCycleExitButton, &SpwanBullButton, &SpwanRobotButton,
                               &GorillaButton, &HelicopterButton})
        SetActive(*button, false);
    if (zkMotorcycle* bike = MotorbikePrefab ? MotorbikePrefab->GetComponent<zkMotorcycle>() : nullptr) {
        bike->EngineOff();
        bike->isGrounded = true;
    }
    Invoke("SpwanBikeButtonDelay", 3);
    SpwanRobotBool = false;
    BuffaloSpawnBool = false;
    if (SuperHero_CharacterController* hero = _SuperHeroController.get()) SetActive(hero->CollsionDetection, true);
}

void HeroPlayerSkinsHandler::SpwanBikeButtonDelay() { SetActive(MotorCycleSpwanButton, true); }
