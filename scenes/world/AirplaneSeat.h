#pragma once
// The game world's way into the airfield's airplane, which flies on its own inputs: walking up to it
// shows its enter button; getting in hides the hero, its camera and its HUD and hands the controls to
// the airplane, its chase camera and the course's panel; getting out puts the hero down beside the
// stand and starts the course again, the airplane back on its stand.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class AirplaneController;
class UIGameController;

namespace scenes::world {

class AirplaneSeat : public engine::Behaviour {
    ENGINE_COMPONENT(AirplaneSeat)
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    static inline engine::Ref<AirplaneSeat> Instance;

    engine::Ref<AirplaneController> airplane;  // switched on while the hero flies it
    engine::Ref<UIGameController> panel;       // its restart starts the course again
    ObjectRef chaseCamera, courseCanvas, EnterAirplaneButton;
    engine::Ref<engine::Transform> exitPoint;

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void EnterAirplane();
    void ExitAirplane();
    bool boarded() const { return boarded_; }

private:
    bool boarded_ = false;
};

}  // namespace scenes::world
