#include "abilities/core/zkBillboard.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void zkBillboard::Start() { tr = &transform(); }

void zkBillboard::LateUpdate() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    const engine::Camera* camera = mainCamera.get();
    engine::Transform* self = tr.get();
    if (!camera || !self) return;
    const engine::Transform& view = camera->transform();
    self->LookAt(self->position() + view.forward(), view.up());
}
