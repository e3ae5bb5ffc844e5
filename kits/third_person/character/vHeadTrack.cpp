#include "kits/third_person/character/vHeadTrack.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void vHeadTrack::Start() {
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
    if (!mainCamera) mainCamera = engine::Camera::main();
}

void vHeadTrack::UpdateHeadTrack() {
    engine::Animator* body = animator.get();
    const engine::Camera* camera = mainCamera.get();
    if (!body || !camera) return;
    const engine::Transform& view = camera->transform();
    body->SetLookAtPosition(view.position() + view.forward() * lookDistance);
    body->SetLookAtWeight(1, freeBodyWeight);
}
