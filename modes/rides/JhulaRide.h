#pragma once
// One fun-fair ride. Its own animation moves it (scene data); this component lets the player get on and
// off. Its trigger shows the enter button and makes it the manager's active ride; getting on hides the
// hero, its camera and its HUD, shows the rider figure, the ride's first camera and the exit and
// camera-switch buttons, starts the water slide's boat, requests an interstitial and reports the ride;
// getting off puts the hero down at the exit point.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "modes/rides/JhulaType.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class JhulaRide : public engine::Behaviour {
    ENGINE_COMPONENT(JhulaRide)
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    JhulaType jhulaType = JhulaType::RollerCooster;
    ObjectRef rideCamera1, rideCamera2;
    ObjectRef rideBoy;  // the rider figure shown while the player rides
    ObjectRef enterButton, exitButton, switchCameraButton;
    engine::Ref<engine::Transform> exitPosition;  // where the hero is put on leaving, or when sent here
    ObjectRef WaterBoat;                          // the water slide's boat, with its path follower
    bool isCamera1Active = true;                  // which camera the switch shows
    bool isPlayerInside = false;

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void EnterJhula();
    void ExitJhula();
    void SwitchCamera();
    // The hero at the exit point, the camera turning behind it for 3 s.
    void JhulaPositionVorl();
    // Called by name 3 s after JhulaPositionVorl.
    void DisableCameraAutoFocus();

protected:
    static void BindMethods(engine::MethodBinder& bind);
};
