#pragma once
// The on-screen aim marker of the rope: a centre marker and a target marker on a canvas rectangle. It
// reports a change between a valid and an invalid aim through its events (the scene switches its
// valid and invalid markers with them), can put the target marker back on the centre or over a point
// of the world, and grows both markers while the hero or the view moves.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "kits/third_person/vBehaviour.h"

namespace engine {
class Camera;
class RectTransform;
class SceneObject;
}  // namespace engine
class zkThirdPersonController;

class zkScreenCrosshair : public vBehaviour {
    ENGINE_COMPONENT(zkScreenCrosshair)
public:
    engine::Ref<engine::RectTransform> aimCenter;
    engine::Ref<engine::RectTransform> aimTarget;
    engine::Ref<engine::SceneObject> validTarget;  // switched by the scene's events
    engine::Ref<engine::SceneObject> invalidTarget;
    bool aimCenterToTarget = false;  // the centre marker follows the target marker
    bool scaleAimWithMovement = true;
    float scaleWithMovement = 2;     // size factor while moving
    float smothChangeScale = 2;      // share of the way to the wanted size per second
    float movementSensitity = 0.1f;  // movement input or view turn above this counts as moving

    engine::Event<> onEnableAim;
    engine::Event<> onDisableAim;
    engine::Event<> onCheckvalidAim;
    engine::Event<> onCheckInvalidAim;

    engine::Ref<zkThirdPersonController> cc;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::RectTransform> canvas;  // the own rectangle
    bool isAimActive = false;
    bool isValid = false;
    engine::Vector2 sizeDeltaTarget;  // the markers' sizes at start
    engine::Vector2 sizeDeltaCenter;

    // Takes the own rectangle and the markers' sizes.
    void Start() override;
    // Given the hero's controller by the rope that found it; takes the main camera; the aim counts as valid.
    void Init(zkThirdPersonController* controller);
    // Raises the validity event when it changes, then puts the target marker on the centre at its start size.
    void SetAimToCenter(bool validPoint);
    // A valid aim puts the target marker over the world point; an invalid one leaves the markers.
    void SetAimToWordPosition(const engine::Vector3& wordPosition, bool validPoint);
    // Raises onEnableAim (and counts the aim as valid) or onDisableAim when it changes.
    void SetActiveAim(bool value);

private:
    bool Moving() const;
    static void BlendSize(engine::RectTransform& marker, const engine::Vector2& startSize, float factor, float blend);
};
