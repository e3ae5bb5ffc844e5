#pragma once
// The one camera rig used while the player sits in a vehicle. The vehicle hands it the vehicle, the
// seat's pivot (inside), its outside pivot and the three mode data assets, and takes it back with
// nothing. Inside it looks round from the seat with a small head movement; outside it turns on a
// fixed pivot; in orbit it circles the vehicle at a zoomable distance. The view button cycles the
// modes whose data is given and in use.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "kits/third_person/input/GenericInput.h"
#include "kits/third_person/vBehaviour.h"
#include "vehicles/riding/zkVehicleCameraData.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class zkVehicleCamera : public vBehaviour {
    ENGINE_COMPONENT(zkVehicleCamera)
public:
    using VehicleCameraMode = ::VehicleCameraMode;

    // input
    GenericInput changeCameraViewInput{"C", "", ""};
    GenericInput cameraXInput{"Mouse X", "RightAnalogHorizontal", "Mouse X"};
    GenericInput cameraYInput{"Mouse Y", "RightAnalogVertical", "Mouse Y"};
    GenericInput cameraZoomInput{"Mouse ScrollWheel", "", ""};
    bool invertCameraInputHorizontal = false;
    bool invertCameraInputVertical = true;
    bool lockCameraInput = false;  // no look and no mode change

    engine::Ref<engine::Camera> localCamera;  // the rig's camera
    VehicleCameraMode cameraMode = VehicleCameraMode::None;
    std::shared_ptr<zkInsideModeData> insideModeData;
    std::shared_ptr<zkOutsideModeData> outsideModeData;
    std::shared_ptr<zkOrbitModeData> orbitModeData;
    bool debugMode = false;  // report what is missing when a vehicle hands the camera over

    engine::Ref<engine::Transform> mainTarget;  // the vehicle
    engine::Ref<engine::Transform> insidePivot;
    engine::Ref<engine::Transform> outsidePivot;
    engine::Vector2 input;          // this frame's look
    engine::Vector2 look;           // degrees: x yaw, y pitch
    float xLimitProportion = 0;     // inside: how far the yaw is toward its limit, -1..1
    float yMaxLimitProportion = 0;  // inside: how far the upward pitch is toward its limit, 0..1

    // Takes the vehicle, or releases the camera (unparented, mode None) when given no target after
    // one, when no data is given at all, or when the default mode lacks its data or pivot.
    void SetMainTarget(engine::Transform* target, VehicleCameraMode defaultCameraMode, engine::Transform* inside,
                       engine::Transform* outside, std::shared_ptr<zkInsideModeData> insideData,
                       std::shared_ptr<zkOutsideModeData> outsideData, std::shared_ptr<zkOrbitModeData> orbitData);

    void Update() override;
    void PhysicsUpdate() override;
    void LateUpdate() override;
    // Runs the current mode's step when that mode's data is given and its updateMode is `mode`.
    virtual void UpdateCameraMode(zkUpdateMode mode);
    // Orbit only: the zoom axis moves the distance, kept within its range.
    virtual void CameraZoomInput();

private:
    void Release();
    bool Working() const;
    const zkCameraModeData* CurrentModeData() const;
    // The next usable mode after the current one, or None.
    VehicleCameraMode NextMode() const;
    void EnterMode(VehicleCameraMode mode);
    void ChangeModeInput();
    void LookInput();
    void ClampLook(const zkCameraRotationLimit& limit);
    void InsideStep(const zkInsideModeData& data);
    void OutsideStep(const zkOutsideModeData& data);
    void OrbitStep(const zkOrbitModeData& data);
};
