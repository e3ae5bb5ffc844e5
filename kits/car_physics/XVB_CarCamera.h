#pragma once
// Stand-in for the car-physics controller package: the car camera. A behaviour on the camera rig's
// object (beside its Camera) that follows its target in the late phase, after the physics has moved
// it. The rig is shown and hidden by switching its object on and off.
//  - Third person: behind the target at tpsDistance and tpsHeight, swinging round as the target
//    turns. With useOrbitInTPS the player's orbit axes (XVB_InputNames) turn it about the target;
//    tpsOrbitResetDelay seconds after the last turn it swings back behind.
//  - Cinematic: it stands beside the road ahead of the target and watches it pass, and moves to a
//    new spot ahead once the target is cinematicDistance away.
// Without a target it stays where it is. A new target or mode, or showing the rig again, places it
// at once, without a swing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class XVB_CarCamera : public engine::Behaviour {
    ENGINE_COMPONENT(XVB_CarCamera)
public:
    enum class CameraMode { TPS, Cinematic };

    CameraMode cameraMode = CameraMode::TPS;

    // third person
    float tpsDistance = 6.5f;         // m behind the target
    float tpsHeight = 2.0f;           // m above the target
    float tpsRotationDamping = 3.0f;  // how fast it swings behind a turning target, per second
    bool useOrbitInTPS = false;       // the player may turn it about the target
    float tpsOrbitResetDelay = 2.0f;  // s without turning before it swings back behind

    // cinematic
    float cinematicDistance = 40.0f;  // m from its spot at which it moves ahead

    engine::Transform* target() const { return target_.get(); }
    void SetTarget(engine::Transform* target);
    void RemoveTarget() { target_.Reset(); }
    void ChangeCamera(CameraMode mode);

    void OnEnable() override { placeAtOnce_ = true; }
    void LateUpdate() override;

private:
    void FollowBehind(const engine::Transform& target, float step);
    void UpdateOrbit(float step);
    void WatchFromSpot(const engine::Transform& target);

    engine::Ref<engine::Transform> target_;
    engine::Vector3 spot_;     // where the cinematic camera stands
    float yaw_ = 0.0f;         // degrees: the heading it follows, swinging toward the target's
    float orbitYaw_ = 0.0f;    // degrees the player has turned it about the target
    float orbitPitch_ = 0.0f;  // degrees above the level of tpsHeight
    float orbitIdle_ = 0.0f;   // seconds since the player last turned it
    bool placeAtOnce_ = true;
};
