#pragma once
// The vehicle HUD: the traffic-car flow and the car camera. It is the scene's single one, reached
// through its static `instance`. What it holds so far is what the vehicle entry system reads and
// writes: whether the hero is in a traffic car, the car it drives, the door it last touched and the
// car camera.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
class XVB_CarCamera;

class HeroUIManager : public engine::Behaviour {
    ENGINE_COMPONENT(HeroUIManager)
public:
    // The last one created; reads empty once it is gone.
    static inline engine::Ref<HeroUIManager> instance;

    bool EnterCarBool = false;                         // the hero is in a traffic car
    engine::Ref<engine::SceneObject> CurrentXvbCar;    // the car the hero drives through the HUD
    engine::Ref<engine::SceneObject> LastTrigerdDoor;  // the car door the scene says was touched last
    // The car-entry buttons the powers hide while the hero's hands are busy, and the traffic car the
    // gorilla's strike throws.
    engine::Ref<engine::SceneObject> TraficCarEnterButton, XVBCarEnterButton, TraficCarPos;

    // The car camera.
    bool UseXvbCamera = false;  // the HUD drives the car camera
    engine::Ref<XVB_CarCamera> XVB_Camera;

    void OnCreate() override;
    // The car's fire control: nothing here, a car's guns are fired by the car's own handler.
    void StartShooting() {}
};
