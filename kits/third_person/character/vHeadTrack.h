#pragma once
// Stand-in for the third-person controller package: head tracking. Each call to UpdateHeadTrack turns
// the character's head (the animator's look-at goal) toward the point the main camera looks at,
// lookDistance metres ahead of it; whoever drives it calls it after the frame's animation.
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

class vHeadTrack : public vBehaviour {
    ENGINE_COMPONENT(vHeadTrack)
public:
    float headWeight = 1;
    float bodyWeight = 0.2f;
    float lookDistance = 10;  // m ahead of the camera
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Camera> mainCamera;

    // Takes the object's animator and the main camera.
    void Start() override;
    // Nothing without an animator or a camera.
    virtual void UpdateHeadTrack();
};
