// The mega ramp and car parking, two short driving levels of the open world. The offer timer opens
// their offers in turn; an offer declined or left for 5 s closes with an interstitial, one accepted
// starts its level: the ride or body goes out of sight, the level shows, and a copy of its car waits at
// the start for the car camera and the car controls. The level's finish and fail zones show the result
// panels, whose buttons end the level; ending brings back what was active before.
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarCamera.h"
#include "kits/car_physics/XVB_CarController.h"
#include "kits/minimap/MiniMap.h"
#include "modes/stunts/FinishPointHandler.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"
#include "shell/analytics/Ram3LevelToggle.h"

namespace {

using Hub = HeroPlayerSkinsHandler;

constexpr float kHeldAfterReset = 0.2f;  // s a reset car stays kinematic
constexpr int kMinimapMemoryMB = 4000;   // the minimap shows at or above this memory

void CloseOffer(Hub& hub, const Hub::ObjectRef& panel, std::string_view timeout) {
    hub::SetShown(panel, false);
    hub.ShowAdd();
    hub.CancelInvoke(timeout);
}

void SendDesignEvent(const char* name) {
    if (KWZ_FirebaseHandler* analytics = KWZ_FirebaseHandler::Instance.get()) analytics->Analytics_DesignEvent(name);
}

void ShowMiniMap(const Hub& hub, bool shown) {
    const MiniMap* map = hub._MiniMap.get();
    engine::Transform* panel = map ? map->transform().parent() : nullptr;
    if (panel) panel->gameObject().SetActive(shown);
}

// The car camera and the car controls of the vehicle HUD.
void ShowCarView(bool shown) {
    const HeroUIManager* hud = HeroUIManager::instance.get();
    if (!hud) return;
    hub::ShowCarCamera(hud, shown);
    hub::SetShown(hud->XVB_Canvas, shown);
}

void FollowWithCarCamera(engine::SceneObject& car) {
    const HeroUIManager* hud = HeroUIManager::instance.get();
    if (hud && hud->XVB_Camera) hud->XVB_Camera->SetTarget(&car.transform());
}

// The parking car's limits.
struct CarTuning {
    float maxSpeed;    // km/h
    float steerAngle;  // degrees
};
constexpr CarTuning kParkingCar{80, 20};

// The level's car: a copy of `template_` at `start`, kept hidden while it is set up (the scene's
// template stays as it is), its body free and its controller on (with `tuning` when given), then
// shown and followed by the car camera. The previous run's car goes first.
void PlaceLevelCar(Hub::ObjectRef& car, const engine::SceneObject& template_, const engine::Transform& start,
                   const CarTuning* tuning) {
    if (car) engine::Destroy(*car);
    engine::SceneObject& copy = engine::Instantiate(template_, start.position(), start.rotation());
    copy.SetActive(false);
    if (auto* body = copy.GetComponent<engine::RigidBody>()) body->SetIsKinematic(false);
    if (auto* controller = copy.GetComponent<XVB_CarController>()) {
        if (tuning) {
            controller->maxSpeed = tuning->maxSpeed;
            controller->steerAngle = tuning->steerAngle;
        }
        controller->SetEnabled(true);
    }
    copy.SetActive(true);
    FollowWithCarCamera(copy);
    car = &copy;
}

// Shows the one of `levels` at `index` alone.
bool ShowLevel(const Hub::Objects& levels, int index, const char* what) {
    for (const Hub::ObjectRef& level : levels) hub::SetShown(level, false);
    if (!hub::CheckedIndex(index, levels.size(), what)) return false;
    hub::SetShown(levels[static_cast<std::size_t>(index)], true);
    return true;
}

// The level's own controls: its skip and reset buttons up, its result panels down; the car's exit
// and fire buttons, the offer and the minimap out of the way.
void ShowLevelControls(Hub& hub, const Hub::ObjectRef& offer, const Hub::ObjectRef& skip, const Hub::ObjectRef& reset,
                       const Hub::ObjectRef& fail, const Hub::ObjectRef& success) {
    if (const HeroUIManager* hud = HeroUIManager::instance.get()) hub::SetShown(hud->XVBCarExitButton, false);
    hub::SetShown(hub.CarShootingButton, false);
    hub::SetShown(offer, false);
    hub::SetShown(skip, true);
    hub::SetShown(reset, true);
    hub::SetShown(fail, false);
    hub::SetShown(success, false);
    ShowMiniMap(hub, false);
}

// The level shown, if any: the one being played. A finish has already moved the level index on to the
// next level, so the index no longer names it.
const engine::SceneObject* ShownLevel(const Hub::Objects& levels) {
    for (const Hub::ObjectRef& level : levels)
        if (level && level->activeSelf()) return level.get();
    return nullptr;
}

// The finish camera of the handler on `holder` or among its children.
Hub::ObjectRef FinishCameraOf(const engine::SceneObject* holder) {
    const FinishPointHandler* finish = holder ? holder->GetComponentInChildren<FinishPointHandler>(true) : nullptr;
    return finish ? finish->FinishPointCamera : Hub::ObjectRef{};
}

// The level's end, first: the car view down, the level played hidden and its car gone.
void CloseLevel(const Hub::Objects& levels, const Hub::ObjectRef& car) {
    ShowCarView(false);
    for (const Hub::ObjectRef& level : levels) hub::SetShown(level, false);
    if (car) engine::Destroy(*car);
}

// After the level: its panels and buttons down, the minimap back on a device that shows it.
void HideLevelControls(Hub& hub, std::initializer_list<const Hub::ObjectRef*> panels) {
    for (const Hub::ObjectRef* panel : panels) hub::SetShown(*panel, false);
    if (Ram3LevelToggle::DetectedRamMB >= kMinimapMemoryMB) ShowMiniMap(hub, true);
}

void PutBackAtStart(Hub& hub, const Hub::ObjectRef& car, const engine::SceneObject* start, std::string_view release) {
    if (!car || !start) return;
    car->transform().SetPosition(start->transform().position());
    car->transform().SetRotation(start->transform().rotation());
    if (auto* body = car->GetComponent<engine::RigidBody>()) body->SetIsKinematic(true);
    hub.Invoke(release, kHeldAfterReset);
}

void Release(const Hub::ObjectRef& car) {
    engine::RigidBody* body = car ? car->GetComponent<engine::RigidBody>() : nullptr;
    if (body) body->SetIsKinematic(false);
}

const engine::SceneObject* ParkingStart(const Hub& hub) {
    const int level = hub.CarParkingCount;
    if (!hub::CheckedIndex(level, hub.CarParkingVehiclePoints.size(), "the parking level's start point")) return nullptr;
    return hub.CarParkingVehiclePoints[static_cast<std::size_t>(level)].get();
}

}  // namespace

void HeroPlayerSkinsHandler::BindRampAndParkingMethods(engine::MethodBinder& bind) {
    bind("EnterMegaRampLevel", &HeroPlayerSkinsHandler::EnterMegaRampLevel);
    bind("EnterCarParkingLevel", &HeroPlayerSkinsHandler::EnterCarParkingLevel);
    bind("EndMegaRamp", &HeroPlayerSkinsHandler::EndMegaRamp);
    bind("EndCarParking", &HeroPlayerSkinsHandler::EndCarParking);
    bind("ResetKinematics", &HeroPlayerSkinsHandler::ResetKinematics);
    bind("ResetKinematicsParking", &HeroPlayerSkinsHandler::ResetKinematicsParking);
}

void HeroPlayerSkinsHandler::DisableMegaRampLevel() { CloseOffer(*this, MegaRampPannel, "DisableMegaRampLevel"); }

void HeroPlayerSkinsHandler::DisableCarParkingLevel() {
    CloseOffer(*this, CarParkingPannel, "DisableCarParkingLevel");
}

void HeroPlayerSkinsHandler::EnterMegaRampLevel() {
    StartMegaRamp();
    hub::SetShown(MegaRampPannel, false);
    CancelInvoke("DisableMegaRampLevel");
    ShowAdd();
}

void HeroPlayerSkinsHandler::EnterCarParkingLevel() {
    StartCarParking();
    hub::SetShown(CarParkingPannel, false);
    CancelInvoke("DisableCarParkingLevel");
    ShowAdd();
}

void HeroPlayerSkinsHandler::StartMegaRamp() {
    HideRidesForLevel(false);
    ShowLevel(MegaRamps, MegaRampCount, "the mega ramp's course (MegaRampCount)");
    ShowCarView(true);
    const engine::SceneObject* car =
        hub::CheckedIndex(MegaRampCount, MegaRampVehicles.size(), "the mega ramp's car (MegaRampCount)")
            ? MegaRampVehicles[static_cast<std::size_t>(MegaRampCount)].get()
            : nullptr;
    if (car && MegaRampVehiclePoint)
        PlaceLevelCar(RampSpawnVehicle, *car, MegaRampVehiclePoint->transform(), nullptr);
    else
        engine::Log::Warning("HeroPlayerSkinsHandler: the mega ramp has no car or no start point; no car is placed.");
    MegaRampBool = true;
    ShowLevelControls(*this, MegaRampPannel, MegaRampSkipButton, MegaRampResetButton, MegaRampFailPannel,
                      MegaRampSuccessPannel);
    EndDestroyVehiclesMission();
    PlayNextAudio();
    SendDesignEvent("MegaRamp");
}

void HeroPlayerSkinsHandler::StartCarParking() {
    HideRidesForLevel(true);
    // Any of the cars may be the parking car, the last one too.
    CarParkingVehicleCount = static_cast<int>(engine::Random::Index(MegaRampVehicles.size()));
    ShowLevel(CarParking, CarParkingCount, "the parking level (CarParkingCount)");
    ShowCarView(true);
    const engine::SceneObject* car = MegaRampVehicles.empty() ? nullptr
                                                               : MegaRampVehicles[static_cast<std::size_t>(
                                                                                      CarParkingVehicleCount)]
                                                                     .get();
    const engine::SceneObject* start = ParkingStart(*this);
    if (car && start)
        PlaceLevelCar(CarParkingSpawnVehicle, *car, start->transform(), &kParkingCar);
    else
        engine::Log::Warning("HeroPlayerSkinsHandler: car parking has no car or no start point; no car is placed.");
    CarParkingBool = true;
    ShowLevelControls(*this, CarParkingPannel, CarParkingSkipButton, CarParkingResetButton, CarParkingFailPannel,
                      CarParkingSuccessPannel);
    PlayNextAudio();
    SendDesignEvent("CarParking");
}

// The finish camera goes off too: the mega ramp's is the one its car knows.
void HeroPlayerSkinsHandler::EndMegaRamp() {
    const ObjectRef finishCamera = FinishCameraOf(RampSpawnVehicle.get());
    CloseLevel(MegaRamps, RampSpawnVehicle);
    RestoreRidesAfterLevel(false);
    MegaRampBool = false;
    HideLevelControls(
        *this, {&MegaRampSuccessPannel, &MegaRampSkipButton, &MegaRampResetButton, &MegaRampFailPannel, &finishCamera});
    ShowAdd();
}

// The parking level's finish camera is the one among the level's children, when it had a car.
void HeroPlayerSkinsHandler::EndCarParking() {
    const ObjectRef finishCamera = CarParkingSpawnVehicle ? FinishCameraOf(ShownLevel(CarParking)) : ObjectRef{};
    CloseLevel(CarParking, CarParkingSpawnVehicle);
    RestoreRidesAfterLevel(true);
    CarParkingBool = false;
    HideLevelControls(*this, {&CarParkingSuccessPannel, &CarParkingSkipButton, &CarParkingResetButton,
                              &CarParkingFailPannel, &CarParkingPannel, &finishCamera});
}

void HeroPlayerSkinsHandler::MegaRampResetPosition() {
    PutBackAtStart(*this, RampSpawnVehicle, MegaRampVehiclePoint.get(), "ResetKinematics");
}

void HeroPlayerSkinsHandler::CarParkingResetPosition() {
    PutBackAtStart(*this, CarParkingSpawnVehicle, ParkingStart(*this), "ResetKinematicsParking");
}

void HeroPlayerSkinsHandler::ResetKinematics() { Release(RampSpawnVehicle); }

void HeroPlayerSkinsHandler::ResetKinematicsParking() { Release(CarParkingSpawnVehicle); }
