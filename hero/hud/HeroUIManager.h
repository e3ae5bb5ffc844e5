#pragma once
// The vehicle HUD: the scene's single one, reached through its static `instance`. It turns the hero
// into the driver of a traffic car and back. At a traffic car's door the contact zone records the car
// (`TraficCarPos`) and its drivable counterpart (`XVBTraficCarModel`) and shows the enter button;
// entering hides the traffic car, puts a copy of the drivable car in its place and moves the camera,
// the canvas, the controls and every follower of the hero over to the car. Leaving puts the hero down
// 3 m to the car's left and gives everything back; 1.5 s later the copy goes and the traffic car comes
// back, unless the hero is driving that copy again. A parked drivable car of the scene (entered by its
// own door) is never removed. The HUD also switches its two sets of HUD objects and reloads the scene.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class HeroPlayerSkinsHandler;
class XVB_CameraController;
class XVB_CarCamera;

// Two sets of HUD objects switched together: the first shown when the set is on, the second hidden.
struct UIOnOff {
    std::vector<engine::Ref<engine::SceneObject>> UI_OnObj;
    std::vector<engine::Ref<engine::SceneObject>> UI_OffObj;
};

class HeroUIManager : public engine::Behaviour {
    ENGINE_COMPONENT(HeroUIManager)
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    // The last one created; reads empty once it is gone.
    static inline engine::Ref<HeroUIManager> instance;

    bool EnterCarBool = false;           // the hero drives a car
    bool RewardVideo_SpawnCar = false;   // the entry was granted by the car offer
    ObjectRef CurrentXvbCar;             // the car being driven (or the last one driven)
    ObjectRef LastTrigerdDoor;           // the car door the scene says was touched last
    ObjectRef XVBTraficCarModel;         // template of the drivable car for the traffic car being taken
    ObjectRef LastInstantiatedTrafficCarModel;  // the car last made, or the parked car whose door was touched
    ObjectRef DropInstantiatedTrafficCarModel;  // the car the hero last stepped out of
    ObjectRef PickedTraficCarModel;             // the traffic car hidden when it was taken
    engine::Ref<engine::Transform> TraficCarPos;  // the traffic car (or the spot) the entry works on

    // The car camera (its object shown only while driving) and the car HUD canvas.
    bool UseXvbCamera = false;  // the HUD drives the car camera
    engine::Ref<XVB_CarCamera> XVB_Camera;
    ObjectRef XVB_Canvas;
    UIOnOff CarUI, MotorcycleUI;
    ObjectRef TraficCarEnterButton, XVBCarEnterButton, XVBCarExitButton;
    engine::Ref<HeroPlayerSkinsHandler> _HeroPlayerSkinsHandler;  // taken on start
    engine::Ref<XVB_CameraController> camManager;                 // the driven car's camera settings

    void OnCreate() override;
    void Start() override;

    // The enter button: takes the traffic car at `TraficCarPos`; the drive begins 0.5 s later. An
    // offered special car (its object carries a CarHandler) is only offered unless the grant came first.
    void EnterTraficCar();
    // The hero drives `LastInstantiatedTrafficCarModel`.
    void enter();
    // The exit button: the drive ends; the hero gets out 0.5 s later.
    void ExitCurrentVehicle();
    void DelayVehicleExit();
    // The hero beside the dropped car: 3 m to its left, upright.
    void SpawnPlayer();
    // 1.5 s after getting out: the oldest dropped car goes and its traffic car comes back.
    void RemoveTrafficVehicle();
    void EnableWeapons();
    void Set_CarUI(bool value);
    void Set_MotorcycleUI(bool value);
    void AutoBehindTarget(bool value);
    void Restart();
    // The car's fire control: nothing here, a car's guns are fired by the car's own handler.
    void StartShooting() {}
    void EnableBikeButton() {}
    void BackToTraffic() {}

    // The cars the HUD made from traffic cars that are still in the world.
    std::size_t madeCars() const { return taken_.size(); }

protected:
    static void BindMethods(engine::MethodBinder& bind);

private:
    // A drivable copy the HUD made, and the traffic car it stands for.
    struct TakenCar {
        ObjectRef car;
        ObjectRef trafficCar;
    };
    HeroPlayerSkinsHandler* Hub() const { return _HeroPlayerSkinsHandler.get(); }
    void HideRideButtons();
    void HandControlsToCar();
    void PointFollowers(engine::Transform& target, bool withTraffic);
    void ApplyCarHandler(engine::SceneObject& car);
    void StopCar(engine::SceneObject& car);
    void GiveBackControls();
    void Forget(const engine::SceneObject* car);

    std::vector<TakenCar> taken_;
    std::vector<ObjectRef> dropped_;  // cars waiting for their removal, oldest first
};
