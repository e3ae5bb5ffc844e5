#pragma once
// Stand-in for the third-person controller package: head tracking. Headless there is no head to
// turn; what stands is how much of the body follows the look in each stance, which riders set aside
// while seated, the camera whose view the head follows, how far it may turn from the body, and the
// point it looks at: each call to UpdateHeadTrack puts the animator's look-at goal on that point
// (whoever drives it calls it after the frame's animation).
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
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
    float minAngleX = -90;    // degrees the head turns from the body's facing: to the left
    float maxAngleX = 90;     // and to the right
    float lookDistance = 10;  // m ahead of the camera that the head looks at
    engine::Ref<engine::Animator> animator;

    // Takes the object's animator.
    void Start() override;
    // The camera the head follows; without one, the scene's main camera.
    void SetMainCamera(engine::Camera* camera);
    engine::Camera* mainCamera() const;
    // lookDistance along the camera's view, else ahead of the character.
    engine::Vector3 currentLookPosition() const;
    // Nothing without an animator.
    virtual void UpdateHeadTrack();

private:
    engine::Ref<engine::Camera> mainCamera_;
};
