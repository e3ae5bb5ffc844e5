#include "abilities/core/zkBillboard.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void zkBillboard::Start() { tr = &transform(); }

void zkBillboard::LateUpdate() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    const engine::Camera* camera = mainCamera.get();
    engine::Transform* self = tr.get();
    if (!camera || !self) return;
    // Looking along the camera's forward with the camera's up is taking the camera's rotation.
    self->SetRotation(camera->transform().rotation());
}
