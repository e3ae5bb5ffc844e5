#pragma once
// The hero camera's settings that the powers change, for the power controller's own .cpp files. A
// missing camera is skipped.
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"

namespace hero_camera {

// The follow distance of the state it goes to, of the current one and the live one.
inline void SetDistance(vThirdPersonCamera* camera, float distance) {
    if (!camera) return;
    camera->lerpState.defaultDistance = camera->currentState.defaultDistance = camera->distance = distance;
}

// Degrees of pitch, on both states.
inline void SetPitchLimits(vThirdPersonCamera* camera, float min, float max) {
    if (!camera) return;
    camera->lerpState.yMinLimit = camera->currentState.yMinLimit = min;
    camera->lerpState.yMaxLimit = camera->currentState.yMaxLimit = max;
}

// Where the player looks: the forward of the main camera's first child (its own without one).
inline engine::Vector3 LookDirection() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return engine::Vector3::forward;
    const engine::Transform& view = camera->transform();
    return view.childCount() > 0 ? view.GetChild(0)->forward() : view.forward();
}

}  // namespace hero_camera
