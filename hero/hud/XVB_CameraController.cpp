/*
 * Copies one car's distance and height into the HUD's shared car camera on each frame that the HUD
 * names this car as the one entered. The static setters write to the same camera through Instance.
 */
#include "hero/hud/XVB_CameraController.h"

#include "engine/core/SceneObject.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarCamera.h"

void XVB_CameraController::OnCreate() {
    if (!Instance) Instance = this;
}

void XVB_CameraController::OnEnable() { TakeCamera(); }
void XVB_CameraController::Start() { TakeCamera(); }

// Called on enable and again at Start, which gives a HUD that was not there the first time a
// second chance; without one, xvbCam stays as it was.
void XVB_CameraController::TakeCamera() {
    if (const HeroUIManager* hud = HeroUIManager::instance.get()) xvbCam = hud->XVB_Camera;
}

bool XVB_CameraController::Driven() const {
    const HeroUIManager* hud = HeroUIManager::instance.get();
    return hud && hud->EnterCarBool && hud->CurrentXvbCar.get() == &gameObject();
}

void XVB_CameraController::Update() {
    if (Driven()) ApplyCameraSettings();
}

void XVB_CameraController::ApplyCameraSettings() {
    XVB_CarCamera* camera = xvbCam.get();
    if (!camera) return;
    camera->tpsDistance = cameraDistance;
    camera->tpsHeight = cameraHeight;
}

// Changes the camera, not cameraDistance, so a driven car using the same camera puts its own value
// back at its next Update.
void XVB_CameraController::SetCameraDistance(float distance) {
    XVB_CameraController* settings = Instance.get();
    if (XVB_CarCamera* camera = settings ? settings->xvbCam.get() : nullptr) camera->tpsDistance = distance;
}

void XVB_CameraController::SetCameraHeight(float height) {
    XVB_CameraController* settings = Instance.get();
    if (XVB_CarCamera* camera = settings ? settings->xvbCam.get() : nullptr) camera->tpsHeight = height;
}
