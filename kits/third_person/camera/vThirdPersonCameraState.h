#pragma once
// Stand-in for the third-person controller package: a named camera state (how far, how high and
// with which limits the third-person camera follows) and the list of them a scene gives the camera.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

struct vThirdPersonCameraState {
    vThirdPersonCameraState() = default;
    explicit vThirdPersonCameraState(std::string name) : Name(std::move(name)) {}

    std::string Name = "Default";
    float forward = 0.0f;          // the pivot moves this far along the camera's level forward
    float right = 0.35f;           // side offset of the pivot (over the shoulder)
    float defaultDistance = 2.5f;  // follow distance
    float maxDistance = 3.0f;      // zoom limits
    float minDistance = 0.5f;
    float height = 1.5f;   // pivot height above the target
    float smooth = 10.0f;  // follow smoothing per second; 0 follows at once
    float xMouseSensitivity = 3.0f;
    float yMouseSensitivity = 3.0f;
    float yMinLimit = -40.0f;  // pitch limits, degrees
    float yMaxLimit = 80.0f;
    float xMinLimit = -360.0f;  // yaw limits, degrees; -360..360 turns freely
    float xMaxLimit = 360.0f;
    engine::Vector3 rotationOffSet;  // added to the camera's pitch, yaw and roll
    bool useZoom = false;

    // Every number moves toward `to` by the factor t (0..1); the name and switches become those of `to`.
    void BlendTowards(const vThirdPersonCameraState& to, float t);
    // Out-of-range values are set right, with a warning naming the owner.
    void ClampToValid(std::string_view owner);
};

struct vThirdPersonCameraListData {
    std::string Name = "Default";
    std::vector<vThirdPersonCameraState> tpCameraStates{vThirdPersonCameraState{}};

    // The state of that name, or null.
    const vThirdPersonCameraState* Find(std::string_view name) const;
};
