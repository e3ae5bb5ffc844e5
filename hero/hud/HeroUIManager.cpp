/*
 * Carries the hero through a car ride: a traffic car is swapped for a drivable copy, driven, left
 * and cleared away. Delayed calls chain the steps: EnterTraficCar leads to enter, and
 * ExitCurrentVehicle to DelayVehicleExit and then RemoveTrafficVehicle. A parked car needs no
 * copy; its ride can begin at enter, once the zone rules have put it in
 * LastInstantiatedTrafficCarModel. `taken_` pairs each copy with the traffic car it replaced, and
 * `dropped_` queues the cars left behind until their removal comes due.
 */
#include "hero/hud/HeroUIManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Image.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "hero/hud/DummyRobots.h"
#include "hero/hud/XVB_CameraController.h"
#include "kits/car_physics/XVB_CarCamera.h"
#include "kits/car_physics/XVB_CarController.h"
#include "kits/minimap/MiniMapItem.h"
#include "kits/outline/Outline.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "kits/traffic/TrafficManager.h"
#include "modes/missions/HeroHelicopterModeController.h"
#include "modes/missions/TrafficCarSpawner.h"
#include "modes/stunts/CarHandler.h"
#include "modes/stunts/HeroDistanceTracker.h"

using engine::SceneObject;

namespace {

constexpr float kDriveAfter = 0.5f;          // s from taking a traffic car to driving it
constexpr float kWeaponsAfter = 2.0f;        // s from driving to the car's weapons
constexpr float kGetOutAfter = 0.5f;         // s from the exit button to standing beside the car
// Counted on top of kGetOutAfter, so a copy goes 0.5 + 1.5 = 2 s after the exit button.
constexpr float kRemoveDroppedAfter = 1.5f;  // s from standing beside the car to its removal
constexpr float kCarRaised = 1.0f;           // m the drivable copy stands above the traffic car
constexpr float kHeroBesideCar = 3.0f;       // m to the car's left where the hero gets out

void SetKinematic(SceneObject& car, bool kinematic) {
    if (auto* body = car.GetComponent<engine::RigidBody>()) body->SetIsKinematic(kinematic);
}

// While PickedUp is set, CheckDistance does not show the marker again, so a traffic car hidden for
// a ride stays hidden. A spot without a marker is left alone.
void SetMarkerPickedUp(const engine::Ref<engine::Transform>& spot, bool pickedUp) {
    if (!spot) return;
    if (auto* marker = spot->gameObject().GetComponent<DummyRobots>()) marker->PickedUp = pickedUp;
}

// True shows the first list and hides the second, false does the reverse. An object in both lists
// ends up as the second one says, since that runs last.
void SwitchSet(const UIOnOff& set, bool value) {
    for (const auto& object : set.UI_OnObj) hub::SetShown(object, value);
    for (const auto& object : set.UI_OffObj) hub::SetShown(object, !value);
}

// Reaches only the hero's current target; without a hero, a target or an Outline on it, nothing
// happens.
void OutlineOff(const HeroPlayerSkinsHandler& hub) {
    const SuperHero_CharacterController* hero = hub._SuperHeroController.get();
    const SceneObject* target = hero ? hero->currentTarget.get() : nullptr;
    if (auto* outline = target ? target->GetComponent<Outline>() : nullptr) outline->SetEnabled(false);
}

void SetVehicleFocus(const HeroPlayerSkinsHandler& hub, bool focus) {
    if (SuperHero_CharacterController* hero = hub._SuperHeroController.get()) hero->VehicleFocus = focus;
}

}  // namespace

// The names given to Invoke in this class must match these strings.
void HeroUIManager::BindMethods(engine::MethodBinder& bind) {
    bind("EnterTraficCar", &HeroUIManager::EnterTraficCar);
    bind("enter", &HeroUIManager::enter);
    bind("ExitCurrentVehicle", &HeroUIManager::ExitCurrentVehicle);
    bind("DelayVehicleExit", &HeroUIManager::DelayVehicleExit);
    bind("RemoveTrafficVehicle", &HeroUIManager::RemoveTrafficVehicle);
    bind("EnableWeapons", &HeroUIManager::EnableWeapons);
    bind("Restart", &HeroUIManager::Restart);
}

void HeroUIManager::OnCreate() {
    instance = this;
    // Room for four rides up front; a fifth still fits but allocates.
    taken_.reserve(4);
    dropped_.reserve(4);
}

void HeroUIManager::Start() {
    _HeroPlayerSkinsHandler = HeroPlayerSkinsHandler::Instance;
    // Begins in the on-foot state, which also resets the third-person camera's follow settings.
    Set_MotorcycleUI(false);
    if (HeroPlayerSkinsHandler* hub = Hub())
        if (vThirdPersonCamera* camera = hub->_vThirdPersonCamera.get()) camera->behindTargetDelay = 0;
}

// ---- Taking a traffic car -------------------------------------------------------------------------

void HeroUIManager::EnterTraficCar() {
    HeroPlayerSkinsHandler* hub = Hub();
    if (!hub) {
        engine::Log::Warning("HeroUIManager: there is no gameplay hub; no car is taken.");
        return;
    }
    engine::Transform* spot = TraficCarPos.get();
    // A special car, one whose spot carries a CarHandler, is not taken until RewardVideo_SpawnCar
    // is set: the call then only stores 1, the car offer's code, and hides the panel. A plain car
    // passes straight through.
    if (!RewardVideo_SpawnCar && spot && spot->gameObject().GetComponent<CarHandler>()) {
        hub->RewardCount = 1;
        hub::SetShown(hub->VehicleRewardPannel, false);
        return;
    }
    if (!spot || !XVBTraficCarModel) {
        engine::Log::Warning("HeroUIManager: no traffic car or no drivable car to put in its place; no car is taken.");
        return;
    }
    // CarCounter survives only while SelectMobileCarsBool is set; the zone rules clear both at a
    // traffic car's door.
    if (!hub->SelectMobileCarsBool) hub->CarCounter = 0;
    SceneObject& trafficCar = spot->gameObject();
    // Hidden, not destroyed, because RemoveTrafficVehicle shows it again when the copy goes.
    trafficCar.SetActive(false);
    PickedTraficCarModel = &trafficCar;
    SetMarkerPickedUp(TraficCarPos, true);
    OutlineOff(*hub);
    hub::SetShown(hub->MotorCycleSpwanButton, false);
    EnterCarBool = true;
    SceneObject& car = engine::Instantiate(*XVBTraficCarModel);
    // The copy takes the traffic car's pose, one metre up: a spot at height 0.2 puts it at 1.2.
    car.transform().SetPositionAndRotation(spot->position() + engine::Vector3::up * kCarRaised, spot->rotation());
    car.SetActive(true);
    LastInstantiatedTrafficCarModel = &car;
    // RemoveTrafficVehicle relies on this pair, both to find the traffic car again and to tell a
    // copy from a parked car of the scene.
    taken_.push_back({&car, &trafficCar});
    // Kinematic while the controls change hands, so the raised copy does not fall yet. It is
    // released at the end of this method, half a second before the drive begins.
    SetKinematic(car, true);
    HideRideButtons();
    for (const ObjectRef* button : {&TraficCarEnterButton, &XVBCarEnterButton}) hub::SetShown(*button, false);
    if (TrafficCarOf(trafficCar)) TrafficManager::RemoveVehicle(trafficCar);
    hub->UnequipWeapon();
    hub->DisableGamePlayButtons();
    HandControlsToCar();
    // Stays hidden until enter shows it, so there is no exit button in the half second before
    // driving.
    hub::SetShown(XVBCarExitButton, false);
    SetKinematic(car, false);
    Invoke("enter", kDriveAfter);
}

// Takes the hub as present, as do HandControlsToCar, ApplyCarHandler, PointFollowers and
// GiveBackControls: callers must have checked for it first.
void HeroUIManager::HideRideButtons() {
    HeroPlayerSkinsHandler& hub = *Hub();
    for (const auto* button : {&hub.SpwanBullButton, &hub.SpwanRobotButton, &hub.GorillaButton, &hub.HelicopterButton})
        hub::SetShown(*button, false);
}

// The touch pad of the car instead of the hero's, the bike's and the gun's buttons hidden.
void HeroUIManager::HandControlsToCar() {
    HeroPlayerSkinsHandler& hub = *Hub();
    // Only the image is disabled and its object is left as it is, so GiveBackControls has to
    // enable this same component again.
    if (engine::Image* pad = hub.PlayerTouchPad.get()) pad->SetEnabled(false);
    hub::SetShown(hub.VehicleTouchPad, true);
    for (const auto* button : {&hub.MotorCycleEnterButton, &hub.MotorCycleExitButton, &hub.UnequipWeapnsButton})
        hub::SetShown(*button, false);
    SetVehicleFocus(hub, true);
}

// ---- Driving --------------------------------------------------------------------------------------

void HeroUIManager::enter() {
    HeroPlayerSkinsHandler* hub = Hub();
    // Whichever car was set last is driven: the copy from EnterTraficCar, or the parked car whose
    // door the zone rules met.
    SceneObject* car = LastInstantiatedTrafficCarModel.get();
    if (!hub || !car) {
        engine::Log::Warning("HeroUIManager: no hub or no car to drive; the drive does not begin.");
        // EnterTraficCar may have set this already; left true, it would keep the zone rules from
        // offering any other traffic car.
        EnterCarBool = false;
        return;
    }
    EnterCarBool = true;
    for (const ObjectRef* button : {&hub->MotorCycleSpwanButton, &TraficCarEnterButton, &XVBCarEnterButton})
        hub::SetShown(*button, false);
    // A traffic car had this done half a second earlier, but a parked car has not been through
    // EnterTraficCar and gets it here.
    HandControlsToCar();
    hub->UnequipWeapon();
    hub->DisableGamePlayButtons();
    OutlineOff(*hub);
    hub::SetShown(XVBCarExitButton, true);
    for (const auto* hidden : {&hub->SpwanRobotButton, &hub->SpwanBullButton, &hub->GorillaButton,
                               &hub->VehicleRewardPannel})
        hub::SetShown(*hidden, false);
    // From here on this is the car DelayVehicleExit drops, even if a door zone points
    // LastInstantiatedTrafficCarModel at another one meanwhile.
    CurrentXvbCar = car;
    if (XVB_Camera) XVB_Camera->gameObject().SetActive(true);
    hub::SetShown(hub->SelectedPlayer, false);
    hub->ShowHeroCamera(false);
    hub::SetShown(hub->PlayerCanvas, false);
    hub::SetShown(XVB_Canvas, true);
    // DelayVehicleExit leaves a driven car kinematic with its controller off, so a car driven
    // again must have both undone here.
    SetKinematic(*car, false);
    if (XVB_Camera) XVB_Camera->SetTarget(&car->transform());
    hub::SetShown(hub->RampButton, true);
    auto* controller = car->GetComponent<XVB_CarController>();
    if (controller) controller->SetEnabled(true);
    if (auto* item = car->GetComponent<MiniMapItem>()) item->SetEnabled(false);
    ApplyCarHandler(*car);
    if (controller) {
        controller->canControl = true;
        controller->engineRunning = true;
        controller->StartEngine();
    }
    if (auto* body = car->GetComponent<engine::RigidBody>()) body->SetConstraints(engine::RigidbodyConstraints::None);
    if (hub->SpwanRobotBool) hub->DisableSpwanRobot();
    if (hub->BuffaloSpawnBool) hub->DisableSpwanBull();
    Invoke("EnableWeapons", kWeaponsAfter);
    // False leaves the road traffic out; DelayVehicleExit includes it when the followers go back
    // to the body.
    PointFollowers(car->transform(), false);
    hub->PlayNextAudio();
    if (HeroDistanceTracker* task = hub->_DistanceTracker.get()) {
        // The target is set before the count starts, so the distance is measured on this car.
        task->SetTargetCarTransform(&car->transform());
        task->StartDistanceCount();
    }
    // The hidden body rides along as the car's child; getting out detaches it, well before a copy
    // is destroyed.
    if (SceneObject* body = hub->SelectedPlayer.get()) body->transform().SetParent(&car->transform());
}

// Applies the car's own traits. Without a CarHandler it returns early, so the shooting button,
// `camManager` and the camera settings stay as the previous car left them.
void HeroUIManager::ApplyCarHandler(SceneObject& car) {
    CarHandler* handler = car.GetComponent<CarHandler>();
    if (!handler) return;
    HeroPlayerSkinsHandler& hub = *Hub();
    if (handler->TankBool) handler->EnableCollision = true;
    if (handler->BoatBool) hub::SetShown(handler->BoatParticle, true);
    hub::SetShown(hub.CarShootingButton, handler->EnableWeapon);
    engine::Log::Debug("HeroUIManager: the car's weapon is {}", handler->EnableWeapon ? "on" : "off");
    camManager = car.GetComponent<XVB_CameraController>();
    if (XVB_CameraController* settings = camManager.get()) settings->ApplyCameraSettings();
}

// The pedestrians, the distance checker, the reward vehicles and the minimap follow `target`; with
// `withTraffic`, the road traffic too.
void HeroUIManager::PointFollowers(engine::Transform& target, bool withTraffic) {
    using Skins = HeroPlayerSkinsHandler;
    // The kinds of follower are joined into one bit mask, where 0u adds nothing.
    Hub()->PointFollowersAt(target, Skins::kFollowPedestrians | Skins::kFollowDistance | Skins::kFollowSpawner |
                                        Skins::kFollowMiniMap | (withTraffic ? Skins::kFollowTraffic : 0u));
}

// Fills LastInstantiatedTrafficCarModel from the driven car only when it is empty, so a car set
// there since enter is kept.
void HeroUIManager::EnableWeapons() {
    if (!LastInstantiatedTrafficCarModel) LastInstantiatedTrafficCarModel = CurrentXvbCar;
}

// ---- Leaving --------------------------------------------------------------------------------------

void HeroUIManager::ExitCurrentVehicle() {
    EnterCarBool = false;
    // Hidden at once, so a second press cannot queue a second exit during the half second of
    // waiting.
    hub::SetShown(XVBCarExitButton, false);
    if (HeroPlayerSkinsHandler* hub = Hub()) hub::SetShown(hub->VehicleRewardPannel, false);
    Invoke("DelayVehicleExit", kGetOutAfter);
}

void HeroUIManager::DelayVehicleExit() {
    HeroPlayerSkinsHandler* hub = Hub();
    // The car the hero drove is the one dropped (the last one made when none was driven).
    DropInstantiatedTrafficCarModel = CurrentXvbCar ? CurrentXvbCar : LastInstantiatedTrafficCarModel;
    SceneObject* dropped = DropInstantiatedTrafficCarModel.get();
    if (!hub || !dropped) {
        engine::Log::Warning("HeroUIManager: no hub or no car to get out of; the hero stays as it is.");
        EnterCarBool = false;
        return;
    }
    StopCar(*dropped);
    // Must come before GiveBackControls, which puts the camera at the body's position; the other
    // way round, it would start from the body's old place.
    SpawnPlayer();
    GiveBackControls();
    if (SceneObject* car = CurrentXvbCar.get()) {
        if (auto* controller = car->GetComponent<XVB_CarController>()) {
            // Disabled and kinematic, the car stands still where it was left; a copy is removed
            // later, a parked car waits like this for the next drive.
            controller->SetEnabled(false);
            SetKinematic(*car, true);
        }
        if (auto* item = car->GetComponent<MiniMapItem>()) item->SetEnabled(false);
    }
    hub::SetShown(hub->UnequipWeapnsButton, false);
    // The contact zone keeps the offer zones shut while any of these is set.
    hub->SpwanRobotBool = hub->BuffaloSpawnBool = hub->MotorbikeBool = false;
    // Queued because DropInstantiatedTrafficCarModel holds just one car: leaving a second car
    // within 1.5 s overwrites it, and the first would never be removed.
    dropped_.push_back(dropped);
    Invoke("RemoveTrafficVehicle", kRemoveDroppedAfter);
    hub->SelectMobileCarsBool = false;
    hub->CarCounter = 0;
    SetMarkerPickedUp(TraficCarPos, false);
    if (SceneObject* body = hub->SelectedPlayer.get()) PointFollowers(body->transform(), true);
    HeroHelicopterModeController* mission = hub->_HelicopterModeController.get();
    if (mission && mission->isHelicopterModeActive) mission->ExitHelicopterMode();
    if (HeroDistanceTracker* task = hub->_DistanceTracker.get()) task->StopDistanceCount();
    if (SceneObject* body = hub->SelectedPlayer.get()) body->transform().SetParent(nullptr);
    hub->PlayWindSound();
}

// Takes back the control and engine state that enter gave. The controller is still enabled here;
// DelayVehicleExit disables it afterwards.
void HeroUIManager::StopCar(SceneObject& car) {
    auto* controller = car.GetComponent<XVB_CarController>();
    if (!controller) return;
    controller->canControl = false;
    controller->engineRunning = false;
    controller->KillEngine();
}

void HeroUIManager::SpawnPlayer() {
    HeroPlayerSkinsHandler* hub = Hub();
    SceneObject* body = hub ? hub->SelectedPlayer.get() : nullptr;
    const SceneObject* car = DropInstantiatedTrafficCarModel.get();
    if (!body || !car) return;
    // Detached first, so that the pose set below no longer depends on the car.
    body->transform().SetParent(nullptr);
    const engine::Transform& at = car->transform();
    // Left is minus right: a car at (10, 0, 5) with right (1, 0, 0) puts the hero at (7, 0, 5).
    // The identity rotation stands the hero upright even if the car lies tilted.
    body->transform().SetPositionAndRotation(at.position() - at.right() * kHeroBesideCar, engine::Quaternion::identity);
}

// The hero's camera, body and HUD back; the car's camera and HUD away.
void HeroUIManager::GiveBackControls() {
    HeroPlayerSkinsHandler& hub = *Hub();
    SceneObject* body = hub.SelectedPlayer.get();
    vThirdPersonCamera* camera = hub._vThirdPersonCamera.get();
    // Moved before it is switched on, so the view starts at the hero and not where the camera was
    // when the drive began.
    if (camera && body) camera->transform().SetPositionAndRotation(body->transform().position(), body->transform().rotation());
    if (XVB_Camera) XVB_Camera->gameObject().SetActive(false);
    hub::SetShown(hub.SelectedPlayer, true);
    if (camera) camera->gameObject().SetActive(true);
    hub::SetShown(hub.PlayerCanvas, true);
    hub::SetShown(XVB_Canvas, false);
    hub::SetShown(hub.VehicleTouchPad, false);
    if (engine::Image* pad = hub.PlayerTouchPad.get()) pad->SetEnabled(true);
    SetVehicleFocus(hub, false);
    hub::SetShown(hub.MotorCycleEnterButton, false);
    hub.crosshairBool = false;
    EnterCarBool = false;
}

void HeroUIManager::RemoveTrafficVehicle() {
    if (dropped_.empty()) return;
    // Each exit schedules its removal with the same delay, so removals come due in the order the
    // cars were left and the front one belongs to this call.
    const ObjectRef dropped = dropped_.front();
    dropped_.erase(dropped_.begin());
    hub::SetShown(XVBCarEnterButton, false);
    SceneObject* car = dropped.get();
    if (!car || (EnterCarBool && CurrentXvbCar.get() == car)) return;  // gone already, or driven again
    const auto made = std::find_if(taken_.begin(), taken_.end(), [&](const TakenCar& t) { return t.car.get() == car; });
    if (made == taken_.end()) return;  // a parked car of the scene stays where it was left
    // The traffic car reappears where EnterTraficCar hid it, not where the copy was left.
    hub::SetShown(made->trafficCar, true);
    // Ends the grant along with the special car, so EnterTraficCar stops at the offer again for
    // the next one.
    if (car->GetComponent<CarHandler>()) RewardVideo_SpawnCar = false;
    // Erases from `taken_`, so `made` must not be used after this call.
    Forget(car);
    engine::Destroy(*car);
}

// Also sweeps out pairs whose copy is already gone, so dead entries do not pile up. The two
// references are cleared only if they name this car, since the hero may be in another by now.
void HeroUIManager::Forget(const SceneObject* car) {
    std::erase_if(taken_, [&](const TakenCar& t) { return !t.car || t.car.get() == car; });
    if (CurrentXvbCar.get() == car) CurrentXvbCar.Reset();
    if (LastInstantiatedTrafficCarModel.get() == car) LastInstantiatedTrafficCarModel.Reset();
}

// ---- The HUD sets and the scene -------------------------------------------------------------------

void HeroUIManager::Set_CarUI(bool value) { SwitchSet(CarUI, value); }

// Switches the HUD lists even without a camera. With one, riding turns on the automatic swing
// behind the target, with smoothing 6 and mouse offset (5, 10); otherwise they are 3 and (0, 0).
void HeroUIManager::Set_MotorcycleUI(bool value) {
    SwitchSet(MotorcycleUI, value);
    HeroPlayerSkinsHandler* hub = Hub();
    vThirdPersonCamera* camera = hub ? hub->_vThirdPersonCamera.get() : nullptr;
    if (!camera) return;
    camera->behindTargetDelay = 0;
    camera->autoBehindTarget = value;
    camera->behindTargetSmoothRotation = value ? 6.0f : 3.0f;
    camera->offsetMouse = value ? engine::Vector2{5, 10} : engine::Vector2{0, 0};
}

// Lasts until the next Set_MotorcycleUI, which writes the same flag.
void HeroUIManager::AutoBehindTarget(bool value) {
    HeroPlayerSkinsHandler* hub = Hub();
    if (vThirdPersonCamera* camera = hub ? hub->_vThirdPersonCamera.get() : nullptr) camera->autoBehindTarget = value;
}

// Starts the running scene over; no ride state is stored first.
void HeroUIManager::Restart() { engine::Scenes::LoadScene(engine::Scenes::activeSceneName()); }
