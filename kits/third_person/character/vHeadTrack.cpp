/*
 * Computes a point ahead of the camera, or of the object itself when there is no camera, and gives
 * it to the animator as its look-at goal. The goal moves only when UpdateHeadTrack is called.
 */
#include "kits/third_person/character/vHeadTrack.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

void vHeadTrack::Start() {
    // An animator assigned beforehand is kept.
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
}

void vHeadTrack::SetMainCamera(engine::Camera* camera) { mainCamera_ = camera; }

engine::Camera* vHeadTrack::mainCamera() const { return mainCamera_ ? mainCamera_.get() : engine::Camera::main(); }

engine::Vector3 vHeadTrack::currentLookPosition() const {
    const engine::Transform& from = mainCamera() ? mainCamera()->transform() : transform();
    return from.position() + from.forward() * lookDistance;
}

void vHeadTrack::UpdateHeadTrack() {
    engine::Animator* body = animator.get();
    if (!body) return;
    body->SetLookAtPosition(currentLookPosition());
    body->SetLookAtWeight(1, freeBodyWeight);
}
