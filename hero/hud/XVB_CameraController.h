#pragma once
// The car camera's settings of one drivable car: the distance and height at which the car camera
// follows it. Only the car the hero drives writes them, so that several cars in the world never
// fight over the one camera.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class XVB_CarCamera;

class XVB_CameraController : public engine::Behaviour {
    ENGINE_COMPONENT(XVB_CameraController)
public:
    // The first one created; reads empty once it is gone.
    static inline engine::Ref<XVB_CameraController> Instance;

    engine::Ref<XVB_CarCamera> xvbCam;  // the vehicle HUD's car camera, taken when enabled
    float cameraDistance = 10;
    float cameraHeight = 3;

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // The camera at this car's distance and height, when there is a camera.
    void ApplyCameraSettings();
    static void SetCameraDistance(float distance);
    static void SetCameraHeight(float height);

private:
    void TakeCamera();
    bool Driven() const;
};
