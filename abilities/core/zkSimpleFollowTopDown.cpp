/*
 * Reads the zoom first and then places the camera, so a zoom shows in the same frame.
 */
#include "abilities/core/zkSimpleFollowTopDown.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

void zkSimpleFollowTopDown::Update() {
    const engine::Transform* followed = target.get();
    if (!followed) return;
    CameraZoomInput();
    transform().SetPosition(followed->position() + engine::Vector3::up * height.current);
}

void zkSimpleFollowTopDown::CameraZoomInput() {
    if (!cameraZoomInput.useInput) return;
    height.current -= cameraZoomInput.GetAxis() * zoomSpeed;
    // Clamped even when the axis reads 0, so a height below the minimum rises to it on the first
    // read.
    height.current = engine::Mathf::Clamp(height.current, height.min, height.max);
}
