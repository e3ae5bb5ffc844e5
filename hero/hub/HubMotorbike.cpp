// The hub's side of the motorbike ride.
#include "hero/hub/HeroPlayerSkinsHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/input/VirtualInput.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HubShow.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "vehicles/motorcycle/zkMotorcycle.h"

void HeroPlayerSkinsHandler::CrashMotorCycle() {
    engine::VirtualInput::SetButtonDown("ExitBike");
    engine::VirtualInput::SetButtonUp("ExitBike");
    hub::SetShown(PlayerCanvas, true);
    hub::SetShown(MotorCycleCanvas, false);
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
        hub::SetShown(*button, false);
    if (zkMotorcycle* bike = MotorbikePrefab ? MotorbikePrefab->GetComponent<zkMotorcycle>() : nullptr) {
        bike->EngineOff();
        bike->isGrounded = true;
    }
    Invoke("SpwanBikeButtonDelay", 3);
    SpwanRobotBool = false;
    BuffaloSpawnBool = false;
    if (SuperHero_CharacterController* hero = _SuperHeroController.get()) hub::SetShown(hero->CollsionDetection, true);
}

void HeroPlayerSkinsHandler::SpwanBikeButtonDelay() { hub::SetShown(MotorCycleSpwanButton, true); }
