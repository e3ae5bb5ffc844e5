#include "scenes/world/DrivingBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "hero/hud/StuntDetector.h"
#include "hero/hud/XVB_CameraController.h"
#include "kits/car_physics/XVB_CarBuilder.h"
#include "kits/car_physics/XVB_CarController.h"
#include "kits/minimap/MiniMapItem.h"
#include "kits/motorbike/MotorbikeCamera.h"
#include "kits/motorbike/MotorbikeController.h"
#include "kits/motorbike/MotorbikeSettings.h"
#include "kits/traffic/TrafficObstacle.h"
#include "kits/weapons/WeaponController.h"
#include "modes/missions/TrafficCarSpawner.h"
#include "modes/population/HandleTyreGrip.h"
#include "modes/population/VehicleSpawner.h"
#include "modes/stunts/CarHandler.h"
#include "modes/stunts/HeroDistanceTracker.h"
#include "scenes/menu/InterfaceBuilder.h"
#include "scenes/world/DrivingLayout.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/MotorcycleBuilder.h"
#include "scenes/world/RidePanelsBuilder.h"
#include "vehicles/motorcycle/zkMotorcycle.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::World;
using Hub = HeroPlayerSkinsHandler;

// A car's door on its left: a trigger the hero's detectors meet, named and tagged `tag`, centred at
// `centre` in the car's space.
void AddCarDoor(World& world, SceneObject& car, const char* tag, const engine::Vector3& centre) {
    SceneObject& door = world.CreateObject(tag, &car.transform());
    door.SetTag(tag);
    door.SetLayer(kOfferZoneLayer);
    auto& trigger = door.AddComponent<engine::BoxCollider>();
    trigger.SetCenter(centre);
    trigger.SetSize(kTrafficDoorSize);
    trigger.SetIsTrigger(true);
}

// A car of the car kit with the game's driving parts: its handler, its camera settings, its map icon
// (off while driven), its tyre grip and its stunts.
SceneObject& BuildHudCar(World& world, const char* name, engine::Transform* parent) {
    SceneObject& root = world.CreateObject(name, parent);
    root.SetTag("Vehicle");
    XVB_CarController& controller = XVB_BuildCar(root);
    root.AddComponent<CarHandler>();
    root.AddComponent<XVB_CameraController>();
    root.AddComponent<MiniMapItem>();
    root.AddComponent<HandleTyreGrip>();
    root.AddComponent<TrafficObstacle>().radius = kDrivenCarClearance;  // the traffic stops short of it
    auto& stunts = root.AddComponent<StuntDetector>();
    stunts.car = &controller;
    stunts.carTransform = &root.transform();
    stunts.carRigidbody = root.GetComponent<engine::RigidBody>();
    return root;
}

// A drivable car parked in the driving district, entered through the HUD at its door on its left: the
// HUD never removes it, so it stays where the hero leaves it. It carries a launcher on its roof, which
// "Shoot" fires while the hero drives it (the hub's fire button shows then).
void BuildParkedHudCar(World& world) {
    SceneObject& car = BuildHudCar(world, kParkedHudCar, nullptr);
    SceneObject& launcher = world.CreateObject("Launcher", &car.transform());
    launcher.transform().SetLocalPosition(kParkedHudCarLauncher);
    auto& handler = *car.GetComponent<CarHandler>();
    handler.weapon = &launcher.AddComponent<WeaponController>();
    handler.EnableWeapon = true;
    car.transform().SetPositionAndRotation(kParkedHudCarAt + engine::Vector3::up * XVB_CarSpec{}.RestHeight(),
                                           engine::Quaternion::Euler(0, kParkedHudCarHeading, 0));
    car.GetComponent<XVB_CarController>()->SetEnabled(false);
    car.GetComponent<engine::RigidBody>()->SetIsKinematic(true);
    AddParkedCarDoor(world, car);
}

template <class Method>
engine::Button& Button(World& world, const menu::Place& place, SceneObject& parent, auto& target, Method method,
                       bool shown = false) {
    engine::Button& button = menu::AddButton(world, place, parent.transform());
    button.onClick.AddListener(&target, method);
    button.gameObject().SetActive(shown);
    return button;
}

// The HUD's enter buttons on the on-foot HUD; the car HUD canvas with its exit button.
void BuildCarButtons(World& world, Hub& hub, HeroUIManager& hud) {
    if (SceneObject* onFoot = hub.PlayerCanvas.get()) {
        hud.TraficCarEnterButton =
            &Button(world, kTraficCarEnterButton, *onFoot, hud, &HeroUIManager::EnterTraficCar).gameObject();
        hud.XVBCarEnterButton = &Button(world, kXVBCarEnterButton, *onFoot, hud, &HeroUIManager::enter).gameObject();
        engine::Button& fly = Button(world, kFlyButton, *onFoot, hub, &Hub::EnableFlying, true);
        fly.onClick.AddListener([] { engine::VirtualInput::SetButtonDown("Fly"); });
        fly.onClick.AddListener([] { engine::VirtualInput::SetButtonUp("Fly"); });
        hub.FlyButton = &fly.gameObject();
    }
    SceneObject& canvas = menu::ScreenCanvas(world, "XVB_Canvas");
    canvas.SetActive(false);
    hud.XVB_Canvas = &canvas;
    hud.XVBCarExitButton =
        &Button(world, kXVBCarExitButton, canvas, hud, &HeroUIManager::ExitCurrentVehicle).gameObject();
}

engine::Toggle& Switch(World& world, const menu::Place& place, SceneObject& parent, HeroUIManager& hud,
                       void (HeroUIManager::*method)(bool)) {
    auto& toggle = menu::Element(world, place, parent.transform()).AddComponent<engine::Toggle>();
    toggle.SetIsOnWithoutNotify(false);
    toggle.onValueChanged.AddListener(&hud, method);
    return toggle;
}

// The HUD's own switches: on the pause panel the car's touch pad and the bike's controls (the bike's
// switch also turns the hero's camera behind it), and the camera's turn behind the hero; on the car HUD
// a restart of the scene.
void BuildHudSwitches(World& world, Hub& hub, HeroUIManager& hud) {
    hud.CarUI.UI_OnObj = {hub.VehicleTouchPad};
    hud.MotorcycleUI.UI_OnObj = {hub.MotorCycleCanvas};
    if (SceneObject* pause = hub.PausePannel.get()) {
        Switch(world, kCarControlsToggle, *pause, hud, &HeroUIManager::Set_CarUI);
        Switch(world, kBikeControlsToggle, *pause, hud, &HeroUIManager::Set_MotorcycleUI);
        Switch(world, kCameraBehindToggle, *pause, hud, &HeroUIManager::AutoBehindTarget);
    }
    if (SceneObject* canvas = hud.XVB_Canvas.get())
        Button(world, kXVBRestartButton, *canvas, hud, &HeroUIManager::Restart, true);
}

engine::Text& AddText(World& world, const menu::Place& place, SceneObject& parent) {
    return menu::Placed(world, place, parent.transform()).AddComponent<engine::Text>();
}

// The distance task with its bar, its lines and its pop-up, held by the hub.
void BuildDistanceTask(World& world, Hub& hub) {
    auto& task = world.CreateObject("HeroDistanceTracker").AddComponent<HeroDistanceTracker>();
    SceneObject& canvas = menu::ScreenCanvas(world, "DistanceTaskCanvas");
    SceneObject& group = menu::Panel(world, "uiGroup", canvas.transform(), false);
    task.uiGroup = &group;
    auto& bar = menu::Placed(world, kProgressBar, group.transform()).AddComponent<engine::Slider>();
    bar.SetMinValue(0);
    bar.SetMaxValue(1);
    task.progressBar = &bar;
    task.distanceCoveredText = &AddText(world, kDistanceLine, group);
    task.totalDistanceText = &AddText(world, kTotalLine, group);
    SceneObject& popup = menu::Placed(world, kPopup, canvas.transform());
    task.popupMessage = &popup;
    task.popupText = &popup.AddComponent<engine::Text>();
    hub._DistanceTracker = &task;
}

// A rider model per rider under the bike: the hero's (0) and the gorilla's (1), switched off.
void AddRiderModels(World& world, SceneObject& bike) {
    SceneObject& models = world.CreateObject("RiderModels", &bike.transform());
    for (const char* rider : {"HeroRider", "GorillaRider"}) world.CreateObject(rider, &models.transform()).SetActive(false);
    bike.AddComponent<MotorbikeSettings>().riderModel = &models;
    bike.AddComponent<MotorbikeController>().SetEnabled(false);  // on for the ride
}

// A place the hero meets as a motorcycle: the bike's summon button shows there.
SceneObject& MotorcycleZone(World& world, const char* name, engine::Transform* parent, const engine::Vector3& centre,
                            const engine::Vector3& size) {
    SceneObject& zone = world.CreateObject(name, parent);
    zone.SetTag("MotorCycle");
    zone.SetLayer(kOfferZoneLayer);
    auto& box = zone.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(centre);
    box.SetIsTrigger(true);
    return zone;
}

// The parked bike the ride leaves: a bike-sized zone.
SceneObject& BuildParkedBike(World& world, engine::Transform& templates) {
    return MotorcycleZone(world, "ParkedBike", &templates, {0, kParkedBikeSize.y * 0.5f, 0}, kParkedBikeSize);
}

engine::Button* ButtonOf(const Hub::ObjectRef& object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

// The hub's bike: its template (the pack's motorcycle with its rider models), its parked bike, its
// camera and its buttons.
void BuildHubBike(World& world, Hub& hub) {
    SceneObject& templates = world.CreateObject("BikeTemplates");
    templates.transform().SetPosition(kBikeTemplatesAt);
    MotorcycleOptions options;
    options.effects = false;
    options.gun = false;  // the world's one bike gun is the parked motorbike's
    SceneObject& bike =
        BuildMotorcycle(world, "MobileBikes_0", kBikeTemplatesAt, engine::Quaternion::identity, BuildGroundKinds(world),
                        options)
            .gameObject();
    bike.transform().SetParent(&templates.transform());
    AddRiderModels(world, bike);
    hub.MobileBikes = {&bike};
    hub.DummyBikes = {&BuildParkedBike(world, templates.transform())};
    MotorcycleZone(world, "BikeZone", nullptr, {}, kBikeZoneSize).transform().SetPosition(kBikeZoneCentre);
    templates.SetActive(false);
    SceneObject& rig = world.CreateObject("MotorCycleCamera");
    rig.AddComponent<engine::Camera>();
    auto& camera = rig.AddComponent<MotorbikeCamera>();
    camera.distance = kBikeCameraDistance;
    camera.height = kBikeCameraHeight;
    rig.SetActive(false);
    hub.MotorCycleCamera = &rig;
    if (engine::Button* exit = ButtonOf(hub.MotorCycleExitButton)) exit->onClick.AddListener(&hub, &Hub::ExitMotorCycle);
    if (engine::Button* summon = ButtonOf(hub.MotorCycleSpwanButton))
        summon->onClick.AddListener([&hub] { hub.OpenOffer(hub.BikeRewardPannel, 0); });
}

}  // namespace

void AddDrivableCounterpart(World& world, SceneObject& trafficCar, engine::Transform& templates) {
    AddCarDoor(world, trafficCar, "TrafficCarDoor", kTrafficDoorCentre);
    if (auto* hooks = trafficCar.GetComponent<TrafficCarSpawner>())
        hooks->NewTrafficCar = &BuildHudCar(world, "TrafficCarDrivable", &templates);
}

void AddParkedCarDoor(World& world, SceneObject& car) {
    AddCarDoor(world, car, "XVBCarDoor", kTrafficDoorCentre - engine::Vector3::up * XVB_CarSpec{}.RestHeight());
}

void BuildDriving(World& world, Hub& hub) {
    if (auto* hud = world.FindObjectOfType<HeroUIManager>(true)) {
        BuildCarButtons(world, hub, *hud);
        BuildHudSwitches(world, hub, *hud);
    }
    BuildDistanceTask(world, hub);
    BuildHubBike(world, hub);
    BuildParkedHudCar(world);
    BuildRidePanels(world, hub);
    if (VehicleSpawner* spawner = hub._VehicleSpawner.get())
        spawner->obstacleLayer = 1 << kVehicleSpotBlockerLayer | 1 << kVehicleLayer;  // never the ground
}

void DescribeDriving(nlohmann::json& summary) {
    const Hub* hub = Hub::Instance.get();
    if (!hub) return;
    if (const HeroDistanceTracker* task = hub->_DistanceTracker.get())
        summary["distanceTask"] = {{"metres", task->distanceCovered}, {"goal", task->totalDistance}};
    if (const VehicleSpawner* spawner = hub->_VehicleSpawner.get()) {
        int standing = 0;
        for (const auto& vehicle : spawner->vehicles) standing += vehicle ? 1 : 0;
        summary["rewardVehicles"] = standing;
    }
    const HeroUIManager* hud = hub->_UIManager.get();
    const SceneObject* car = hud && hud->EnterCarBool ? hud->CurrentXvbCar.get() : nullptr;
    if (!car) return;
    const auto* controller = car->GetComponent<XVB_CarController>();
    summary["vehicle"] = {{"name", car->name()}, {"speed", controller ? controller->speed() : 0.0f}};
}

}  // namespace scenes::world
