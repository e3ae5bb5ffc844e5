#pragma once
// Stand-in for the third-person controller package: head tracking. Headless there is no head to
// turn; what stands is how much of the body follows the look in each stance, which riders set aside
// while seated, and the look itself: each call to UpdateHeadTrack puts the animator's look-at goal on
// the point the main camera looks at, lookDistance metres ahead of it (whoever drives it calls it
// after the frame's animation).
#include "engine/core/Ref.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

class vHeadTrack : public vBehaviour {
    ENGINE_COMPONENT(vHeadTrack)
public:
    float strafeBodyWeight = 0.8f;
    float aimingBodyWeight = 0.8f;
    float freeBodyWeight = 0.4f;
    float lookDistance = 10;  // m ahead of the camera
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Camera> mainCamera;

    // Takes the object's animator and the main camera.
    void Start() override;
    // Nothing without an animator or a camera.
    virtual void UpdateHeadTrack();
};
