// The starts and ends of the world's modes on the hub. A shooting mode or the war zone first leaves every
// ride and body, then sets its flag, hides the offers, plays the next clip and reports the start; its end
// brings an on-foot hero home. The jungle stunt only suspends the ride, and its end brings it back. Also the
// mission buttons that start a mode directly, the tram, the stunt ramps and the car reset.
//
// Each sequence is a table of steps in the order the steps run. Leaving a ride or a body is that ride's
// own operation (the bodies', the rides' and the vehicle HUD's).
#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/RigidBody.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/minimap/MiniMap.h"
#include "modes/missions/HeroBoatModeController.h"
#include "modes/missions/HeroFishModeController.h"
#include "modes/missions/HeroHelicopterModeController.h"
#include "modes/shooting/HeroBottleShootingGameManager.h"
#include "modes/shooting/HeroDuckShootingGameManager.h"
#include "modes/stunts/CarHandler.h"
#include "modes/stunts/HeroJungleStuntGameManager.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"
#include "shell/analytics/Ram3LevelToggle.h"

namespace {

using Hub = HeroPlayerSkinsHandler;
using ObjectRef = Hub::ObjectRef;

constexpr int kHome = 2;                  // the teleport location a mode's end goes back to
constexpr float kCameraLimitsAfter = 4;   // s from a mode's end to the camera's limits
constexpr float kResetHeldFor = 0.2f;     // s the mega-ramp car stays kinematic after its reset
constexpr float kRampAhead = 10;          // m in front of the car or bike
constexpr float kRampLasts = 10;          // s
constexpr int kBottleGun = 10, kDuckGun = 15;
constexpr int kCrocodile = 1, kShark = 2;  // the water creatures of the mission buttons
constexpr engine::Vector3 kResetDrop{2, 4, 2};  // from the car's place, in world axes

void Hide(const ObjectRef& object) { hub::SetShown(object, false); }
void Show(const ObjectRef& object) { hub::SetShown(object, true); }


HeroUIManager* Hud(const Hub& hub) { return hub._UIManager.get(); }
bool InCar(const Hub& hub) { return Hud(hub) && Hud(hub)->EnterCarBool; }

// The car camera's object.
void ShowCarCamera(const Hub& hub, bool shown) { hub::ShowCarCamera(Hud(hub), shown); }
void AimCarCameraAt(const Hub& hub, const ObjectRef& vehicle) { hub::AimCarCameraAt(Hud(hub), vehicle.get()); }

void Report(const char* event) {
    if (KWZ_FirebaseHandler* analytics = KWZ_FirebaseHandler::Instance.get()) analytics->Analytics_DesignEvent(event);
}

// ---- Leaving the rides before a shooting mode or the war zone ---------------------------------------

struct RideStep {
    const char* ride;
    bool (*on)(const Hub&);
    void (*leave)(Hub&);
};

constexpr RideStep kLeaveForMode[] = {
    {"gorilla", [](const Hub& h) { return h.GorillaSpawnBool; },
     [](Hub& h) {
         h.DisableSpwanGorilla();
         Hide(h.GorillaCanvas);
         h.ShowHeroCamera(true);
         Hide(h.InstantiatedGorilla);
     }},
    {"buffalo", [](const Hub& h) { return h.BuffaloSpawnBool; },
     [](Hub& h) {
         Hide(h.BuffaloCanvas);
         h.ShowHeroCamera(true);
         h.DisableSpwanBull();
     }},
    {"robot", [](const Hub& h) { return h.SpwanRobotBool; },
     [](Hub& h) {
         Hide(h.RobotCanvas);
         h.ShowHeroCamera(true);
         h.DisableSpwanRobot();
     }},
    {"dinosaur", [](const Hub& h) { return h.SpwanDinoBool; },
     [](Hub& h) {
         Hide(h.DinoCanvas);
         h.ShowHeroCamera(true);
         h.DisableSpwanDino();
     }},
    // The boat and the water creature are only hidden; their flags go too, or the mode's end would take
    // the hero for riding and leave it at the range.
    {"boat", [](const Hub& h) { return h.BoatSpawnBool; },
     [](Hub& h) {
         Hide(h.InstantiatedBoat);
         h.BoatSpawnBool = false;
     }},
    {"water creature", [](const Hub& h) { return h.CrocodileSpawnBool; },
     [](Hub& h) {
         for (const ObjectRef* object : {&h.CrocodileCanvas, &h.CrocodileCamera, &h.InstantiatedCrocodile}) Hide(*object);
         h.CrocodileSpawnBool = false;
     }},
    {"helicopter", [](const Hub& h) { return h.HelicopterSpawnBool; },
     [](Hub& h) {
         for (const ObjectRef* object : {&h.HelicopterCanvas, &h.HelicopterCamera, &h.InstantiatedHelicopter})
             Hide(*object);
         h.DisableSpwanHelicopter();
     }},
    {"car", InCar,
     [](Hub& h) {
         HeroUIManager& hud = *Hud(h);
         Show(hud.XVB_Canvas);
         ShowCarCamera(h, true);
         for (const ObjectRef* object : {&hud.CurrentXvbCar, &hud.XVBCarEnterButton, &hud.XVBCarExitButton})
             Hide(*object);
         hud.ExitCurrentVehicle();
     }},
    {"motorbike", [](const Hub& h) { return h.MotorbikeBool; },
     [](Hub& h) {
         Hide(h.MotorbikePrefab);
         Hide(h.MotorCycleCanvas);
         h.ShowHeroCamera(true);
         h.ExitMotorCycle();
     }},
};

// A ride or body that still keeps the hero off its feet after the leaving steps.
bool StillRiding(const Hub& h) {
    return InCar(h) || h.GorillaSpawnBool || h.BuffaloSpawnBool || h.SpwanRobotBool || h.HelicopterSpawnBool ||
           h.SpwanDinoBool || h.MotorbikeBool;
}
// ... and the boat and the water creature, for the ends.
bool OnAnyRide(const Hub& h) { return StillRiding(h) || h.CrocodileSpawnBool || h.BoatSpawnBool; }

void ShowTheHero(const Hub& h, bool shown) {
    hub::SetShown(h.SelectedPlayer, shown);
    h.ShowHeroCamera(shown);
}

// The offers a mode's start closes.
constexpr ObjectRef Hub::*kOffersHiddenByModes[] = {
    &Hub::CarShootingButton,     &Hub::MotorCycleSpwanButton, &Hub::HelicopterRewardPannel, &Hub::BulletRewardPannel,
    &Hub::RobotRewardPannel,     &Hub::SpwanRobotButton,      &Hub::VehicleRewardPannel,    &Hub::BuffaloRewardPannel,
    &Hub::DinoRewardPannel,      &Hub::CrocodileRewardPannel, &Hub::BoatRewardPannel,
};

// Every ride and body flag, which the war zone clears.
constexpr bool Hub::*kRideFlags[] = {&Hub::GorillaSpawnBool,  &Hub::BuffaloSpawnBool,    &Hub::SpwanRobotBool,
                                     &Hub::SpwanDinoBool,     &Hub::BoatSpawnBool,       &Hub::CrocodileSpawnBool,
                                     &Hub::HelicopterSpawnBool, &Hub::MotorbikeBool};

struct ModeStart {
    bool Hub::*flag;
    const char* event;
    bool warZone;  // the hero is hidden and every ride flag cleared
};

void StartMode(Hub& h, const ModeStart& mode) {
    for (const RideStep& step : kLeaveForMode)
        if (step.on(h)) step.leave(h);
    if (!StillRiding(h)) {
        h.*mode.flag = true;
        Show(h.SelectedPlayer);
        Show(h.PlayerCanvas);
        h.ShowHeroCamera(true);
    }
    if (mode.warZone) ShowTheHero(h, false);
    h.*mode.flag = true;
    for (auto offer : kOffersHiddenByModes) Hide(h.*offer);
    if (mode.warZone) {
        for (auto flag : kRideFlags) h.*flag = false;
        if (HeroUIManager* hud = Hud(h)) hud->EnterCarBool = false;
    }
    h.PlayNextAudio();
    Report(mode.event);
}

void EndMode(Hub& h, bool Hub::*flag, bool onFootOnly) {
    if (!onFootOnly || !OnAnyRide(h)) {
        Show(h.SelectedPlayer);
        Show(h.PlayerCanvas);
        h.ShowHeroCamera(true);
        h.Teleport(kHome);
    }
    h.*flag = false;
    h.Invoke("DisableCameraAutoFocus", kCameraLimitsAfter);
    Show(h.EnviormentBottleShooting);
}

// ---- The jungle stunt: the ride suspended and brought back --------------------------------------------

constexpr RideStep kSuspendForStunt[] = {
    {"gorilla", [](const Hub& h) { return h.GorillaSpawnBool; },
     [](Hub& h) {
         Hide(h.GorillaCanvas);
         h.ShowHeroCamera(false);
         Hide(h.InstantiatedGorilla);
     }},
    {"buffalo", [](const Hub& h) { return h.BuffaloSpawnBool; },
     [](Hub& h) {
         Hide(h.BuffaloCanvas);
         h.ShowHeroCamera(false);
     }},
    {"robot", [](const Hub& h) { return h.SpwanRobotBool; },
     [](Hub& h) {
         Hide(h.RobotCanvas);
         h.ShowHeroCamera(false);
     }},
    {"dinosaur", [](const Hub& h) { return h.SpwanDinoBool; },
     [](Hub& h) {
         Hide(h.DinoCanvas);
         h.ShowHeroCamera(false);
     }},
    {"boat", [](const Hub& h) { return h.BoatSpawnBool; }, [](Hub& h) { Hide(h.InstantiatedBoat); }},
    {"water creature", [](const Hub& h) { return h.CrocodileSpawnBool; },
     [](Hub& h) {
         for (const ObjectRef* object : {&h.CrocodileCanvas, &h.CrocodileCamera, &h.InstantiatedCrocodile}) Hide(*object);
     }},
    {"helicopter", [](const Hub& h) { return h.HelicopterSpawnBool; },
     [](Hub& h) {
         for (const ObjectRef* object : {&h.HelicopterCanvas, &h.HelicopterCamera, &h.InstantiatedHelicopter})
             Hide(*object);
     }},
    {"motorbike", [](const Hub& h) { return h.MotorbikeBool; },
     [](Hub& h) {
         Hide(h.MotorbikePrefab);
         Hide(h.MotorCycleCanvas);
         h.ShowHeroCamera(false);
     }},
    {"car", InCar, [](Hub& h) { Hide(Hud(h)->LastInstantiatedTrafficCarModel); }},
};

bool DestroyMissionRuns(const Hub& h) { return h._HelicopterModeController && h._HelicopterModeController->isHelicopterModeActive; }

// A body worn again: the hero's HUD and camera with the body's canvas and suit.
void ShowBody(Hub& h, const ObjectRef& canvas, const ObjectRef& suit) {
    Show(h.SelectedPlayer);
    Show(canvas);
    Show(h.PlayerCanvas);
    h.ShowHeroCamera(true);
    Show(suit);
}

// The first of these that is on comes back.
constexpr RideStep kBroughtBackFirst[] = {
    {"helicopter", [](const Hub& h) { return h.HelicopterSpawnBool; },
     [](Hub& h) {
         for (const ObjectRef* object :
              {&h.HelicopterCanvas, &h.HelicopterCamera, &h.InstantiatedHelicopter, &h.PlayerCanvas})
             Show(*object);
         ShowTheHero(h, false);
     }},
    {"gorilla", [](const Hub& h) { return h.GorillaSpawnBool; },
     [](Hub& h) {
         Show(h.GorillaCanvas);
         Show(h.PlayerCanvas);
         h.ShowHeroCamera(true);
         Show(h.InstantiatedGorilla);
     }},
    {"buffalo", [](const Hub& h) { return h.BuffaloSpawnBool; },
     [](Hub& h) { ShowBody(h, h.BuffaloCanvas, h.InstantiatedBuffalo); }},
    {"robot", [](const Hub& h) { return h.SpwanRobotBool; },
     [](Hub& h) { ShowBody(h, h.RobotCanvas, h.InstantiatedRobot); }},
    {"dinosaur", [](const Hub& h) { return h.SpwanDinoBool; },
     [](Hub& h) { ShowBody(h, h.DinoCanvas, h.InstantiatedDino); }},
    {"water creature", [](const Hub& h) { return h.CrocodileSpawnBool; },
     [](Hub& h) {
         for (const ObjectRef* object :
              {&h.PlayerCanvas, &h.CrocodileCanvas, &h.CrocodileCamera, &h.InstantiatedCrocodile})
             Show(*object);
     }},
};

// ... then each of these that is on.
constexpr RideStep kBroughtBackEach[] = {
    {"boat", [](const Hub& h) { return h.BoatSpawnBool; },
     [](Hub& h) {
         Show(h.BoatExitButton);
         Show(h.InstantiatedBoat);
         ShowCarCamera(h, true);
         AimCarCameraAt(h, h.InstantiatedBoat);
         if (HeroUIManager* hud = Hud(h)) Show(hud->XVB_Canvas);
     }},
    {"motorbike", [](const Hub& h) { return h.MotorbikeBool; },
     [](Hub& h) {
         Show(h.MotorbikePrefab);
         Show(h.MotorCycleCanvas);
         h.ShowHeroCamera(true);
     }},
    {"car", InCar,
     [](Hub& h) {
         HeroUIManager& hud = *Hud(h);
         Show(hud.LastInstantiatedTrafficCarModel);
         ShowCarCamera(h, true);
         Show(hud.XVB_Canvas);
         Show(hud.XVBCarExitButton);
         AimCarCameraAt(h, hud.LastInstantiatedTrafficCarModel);
         const engine::SceneObject* car = hud.LastInstantiatedTrafficCarModel.get();
         const CarHandler* handler = car ? car->GetComponent<CarHandler>() : nullptr;
         if (handler && (handler->EnableWeapon || handler->TankBool)) {
             Show(h.CarShootingButton);
             Show(hud.XVBCarExitButton);
         }
         if (DestroyMissionRuns(h)) hub::OnPart(h._HelicopterModeController.get(), &HeroHelicopterModeController::ExitHelicopterMode, "vehicle-destroying mission");
     }},
};

void MiniMapPanelShown(const Hub& h, bool shown) {
    const MiniMap* map = h._MiniMap.get();
    engine::Transform* panel = map ? map->transform().parent() : nullptr;
    if (panel) panel->gameObject().SetActive(shown);
}

// The direct entries' common part: the mode's gun in hand and its manager's level accepted.
template <class Manager>
void ArmAndAccept(Hub& h, int gun, const engine::Ref<Manager>& manager, const char* what) {
    Hide(h.MobileCanvas);
    h.GunsCounter = gun;
    h.ShowGunsVideoGuns();
    if (Manager* found = manager.get())
        found->AcceptLevel();
    else
        engine::Log::Warning("HeroPlayerSkinsHandler: there is no {} manager; no level starts.", what);
}

// A ramp in front of `vehicle`, the one before it gone.
void SpawnRampAhead(Hub& h, const ObjectRef& vehicle, const char* what) {
    if (h.currentRamp) h.gameObject().world().Destroy(*h.currentRamp);
    if (!h.rampPrefab || !vehicle) {
        engine::Log::Warning("HeroPlayerSkinsHandler: no ramp template or no {}; no ramp is placed.", what);
        return;
    }
    const engine::Transform& at = vehicle->transform();
    engine::World& world = h.gameObject().world();
    engine::SceneObject& ramp = world.Instantiate(*h.rampPrefab, at.position() + at.forward() * kRampAhead,
                                                  engine::Quaternion::LookRotation(at.forward()));
    ramp.SetActive(true);
    h.currentRamp = &ramp;
    world.DestroyAfter(ramp, kRampLasts);
}

}  // namespace

void HeroPlayerSkinsHandler::BindModeMethods(engine::MethodBinder& bind) {
    bind("StartBottleShooting", &Hub::StartBottleShooting);
    bind("StartDuckShooting", &Hub::StartDuckShooting);
    bind("StartWarZone", &Hub::StartWarZone);
    bind("StartJungleStunt", &Hub::StartJungleStunt);
    bind("EndBottleShooting", &Hub::EndBottleShooting);
    bind("EndDuckShooting", &Hub::EndDuckShooting);
    bind("EndWarZone", &Hub::EndWarZone);
    bind("EndJungleStunt", &Hub::EndJungleStunt);
    bind("JungleStuntResetPosition", &Hub::JungleStuntResetPosition);
    bind("JungleStuntResetKinematics", &Hub::JungleStuntResetKinematics);
    bind("EnterBottleShootingMode", &Hub::EnterBottleShootingMode);
    bind("EnterDuckShootingMode", &Hub::EnterDuckShootingMode);
    bind("EnterWarZoneMode", &Hub::EnterWarZoneMode);
    bind("EnterJungleStuntMode", &Hub::EnterJungleStuntMode);
    bind("EnterCrocodileMode", &Hub::EnterCrocodileMode);
    bind("EnterSharkMode", &Hub::EnterSharkMode);
    bind("EnterHeliCopterMode", &Hub::EnterHeliCopterMode);
    bind("EnterCarMode", &Hub::EnterCarMode);
    bind("EnterBoatMode", &Hub::EnterBoatMode);
    bind("EnterTankMode", &Hub::EnterTankMode);
    bind("ResetCarPosition", &Hub::ResetCarPosition);
    bind("EnterTram", &Hub::EnterTram);
    bind("ExitTram", &Hub::ExitTram);
    bind("SpawnRamp", &Hub::SpawnRamp);
    bind("SpawnRampBike", &Hub::SpawnRampBike);
    bind("ResetCar", &Hub::ResetCar);
    bind("StartTankMission", &Hub::StartTankMission);
    bind("HandleAnimations", &Hub::HandleAnimations);
    bind("DisableFootCollider", &Hub::DisableFootCollider);
}

// ---- Starts and ends --------------------------------------------------------------------------------------

void HeroPlayerSkinsHandler::StartBottleShooting() {
    // The event's name is the one the dashboards read for this start.
    StartMode(*this, {&Hub::BottleShootingBool, "MegaRamp", false});
}

void HeroPlayerSkinsHandler::StartDuckShooting() {
    StartMode(*this, {&Hub::DuckShootingBool, "StartDuckShooting", false});
}

void HeroPlayerSkinsHandler::StartWarZone() { StartMode(*this, {&Hub::WarZoneBool, "StartDuckShooting", true}); }

void HeroPlayerSkinsHandler::EndBottleShooting() { EndMode(*this, &Hub::BottleShootingBool, true); }
void HeroPlayerSkinsHandler::EndDuckShooting() { EndMode(*this, &Hub::DuckShootingBool, true); }
void HeroPlayerSkinsHandler::EndWarZone() { EndMode(*this, &Hub::WarZoneBool, false); }

void HeroPlayerSkinsHandler::StartJungleStunt() {
    for (const RideStep& step : kSuspendForStunt)
        if (step.on(*this)) step.leave(*this);
    Hide(CarShootingButton);
    Hide(PlayerCanvas);
    ShowTheHero(*this, false);
    JungleStuntBool = true;
    MiniMapPanelShown(*this, false);
    if (DestroyMissionRuns(*this)) hub::OnPart(_HelicopterModeController.get(), &HeroHelicopterModeController::ExitHelicopterMode, "vehicle-destroying mission");
    PlayNextAudio();
    Report("JungleStunt");
}

void HeroPlayerSkinsHandler::EndJungleStunt() {
    ShowCarCamera(*this, false);
    if (HeroUIManager* hud = Hud(*this)) Hide(hud->XVB_Canvas);
    for (const RideStep& step : kBroughtBackFirst)
        if (step.on(*this)) {
            step.leave(*this);
            break;
        }
    for (const RideStep& step : kBroughtBackEach)
        if (step.on(*this)) step.leave(*this);
    if (!OnAnyRide(*this)) {
        Show(SelectedPlayer);
        Show(PlayerCanvas);
        ShowHeroCamera(true);
    }
    MegaRampBool = false;
    for (const ObjectRef* panel : {&MegaRampSuccessPannel, &MegaRampSkipButton, &MegaRampResetButton, &MegaRampFailPannel})
        Hide(*panel);
    if (Ram3LevelToggle::DetectedRamMB >= 4000) MiniMapPanelShown(*this, true);
    ShowAdd();
}

void HeroPlayerSkinsHandler::JungleStuntResetPosition() {
    if (!RampSpawnVehicle || !MegaRampVehiclePoint) {
        engine::Log::Warning("HeroPlayerSkinsHandler: no mega-ramp car or no point to put it back at; it stays.");
        return;
    }
    const engine::Transform& point = MegaRampVehiclePoint->transform();
    RampSpawnVehicle->transform().SetPositionAndRotation(point.position(), point.rotation());
    if (engine::RigidBody* body = RampSpawnVehicle->GetComponent<engine::RigidBody>()) body->SetIsKinematic(true);
    // The mega ramp's own release; until it is there the scene's JungleStuntResetKinematics does it.
    if (Binds("ResetKinematics"))
        Invoke("ResetKinematics", kResetHeldFor);
    else
        Invoke("JungleStuntResetKinematics", kResetHeldFor);
}

void HeroPlayerSkinsHandler::JungleStuntResetKinematics() {
    engine::RigidBody* body = RampSpawnVehicle ? RampSpawnVehicle->GetComponent<engine::RigidBody>() : nullptr;
    if (body) body->SetIsKinematic(false);
}

// ---- The mission buttons -------------------------------------------------------------------------------

void HeroPlayerSkinsHandler::EnterBottleShootingMode() {
    BottleShootingBool = true;
    ArmAndAccept(*this, kBottleGun, _BottleShootingGameManager, "bottle shooting");
    StartBottleShooting();
    Hide(UnequipWeapnsButton);
}

void HeroPlayerSkinsHandler::EnterDuckShootingMode() {
    DuckShootingBool = true;
    ArmAndAccept(*this, kDuckGun, _DuckShootingGameManager, "duck shooting");
    StartDuckShooting();
    Hide(UnequipWeapnsButton);
}

void HeroPlayerSkinsHandler::EnterWarZoneMode() {
    WarZoneBool = true;
    Hide(MobileCanvas);
    StartWarZone();
}

void HeroPlayerSkinsHandler::EnterJungleStuntMode() {
    JungleStuntBool = true;
    Hide(MobileCanvas);
    StartJungleStunt();
    if (HeroJungleStuntGameManager* manager = _JungleStuntGameManager.get())
        manager->AcceptLevel();
    else
        engine::Log::Warning("HeroPlayerSkinsHandler: there is no jungle stunt manager; no level starts.");
}

namespace {

void EnterCreatureMission(Hub& h, int creature) {
    h.EndCurrentRide();  // before the mission starts: leaving the creature would end it
    h.RewardVideo_SpawnCrocodile = true;
    Hide(h.CrocodileMissionPannel);
    h.CrocodileCount = creature;
    const HeroFishModeController* fish = h._FishModeController.get();
    if (!fish || !fish->isFishModeActive) hub::OnPart(h._FishModeController.get(), &HeroFishModeController::SpawnCrocodileFishes, "fish mission");
    h.SpawnCrocodile();
    Hide(h.MobileCanvas);
    h.ShowAdd();
}

}  // namespace

void HeroPlayerSkinsHandler::EnterCrocodileMode() { EnterCreatureMission(*this, kCrocodile); }
void HeroPlayerSkinsHandler::EnterSharkMode() { EnterCreatureMission(*this, kShark); }

void HeroPlayerSkinsHandler::EnterHeliCopterMode() {
    EndCurrentRide();  // before the mission starts: leaving the helicopter would end it
    RewardVideo_SpawnHelicopter = true;
    Hide(HelicopterRewardPannel);
    hub::OnPart(_HelicopterModeController.get(), &HeroHelicopterModeController::EnterHelicopterMode, "vehicle-destroying mission");
    ShowRewardVideoHelicopter();
    Hide(MobileCanvas);
    ShowAdd();
}

namespace {

// The HUD takes a car at a transform (a traffic car's, or a spot's): the car entry's spot, kept under the
// hub and moved to where the car is to stand.
engine::Transform& CarModeSpot(HeroPlayerSkinsHandler& hub, const engine::Vector3& position) {
    engine::Transform* spot = hub.transform().Find("CarModeSpot");
    if (!spot) spot = &hub.gameObject().world().CreateObject("CarModeSpot", &hub.transform()).transform();
    spot->gameObject().SetActive(true);
    spot->SetPosition(position);
    return *spot;
}

}  // namespace

void HeroPlayerSkinsHandler::EnterCarMode() {
    if (HeroUIManager* hud = Hud(*this)) {
        hud->RewardVideo_SpawnCar = true;
        Hide(VehicleRewardPannel);
        if (const engine::SceneObject* body = SelectedPlayer.get())
            hud->TraficCarPos = &CarModeSpot(*this, body->transform().position() +
                                                        body->transform().forward() * MotorCycle_SpawnDistance);
        if (!MobileCars.empty())
            hud->XVBTraficCarModel = MobileCars[static_cast<std::size_t>(random.Range(0, static_cast<int>(MobileCars.size())))];
        hud->EnterTraficCar();
    } else {
        engine::Log::Warning("HeroPlayerSkinsHandler: there is no vehicle HUD; no car is given.");
    }
    hub::OnPart(_HelicopterModeController.get(), &HeroHelicopterModeController::EnterHelicopterMode, "vehicle-destroying mission");
    Hide(MobileCanvas);
    ShowAdd();
}

void HeroPlayerSkinsHandler::EnterBoatMode() {
    EndCurrentRide();  // before the hunt starts: leaving the boat would end it
    RewardVideo_SpawnBoat = true;
    Hide(BoatMissionPannel);
    const HeroBoatModeController* hunt = _BoatModeController.get();
    if (!hunt || !hunt->isBoatModeActive) hub::OnPart(_BoatModeController.get(), &HeroBoatModeController::EnterBoatMode, "shark hunt");
    SpawnBoat();
    Hide(MobileCanvas);
    ShowAdd();
}

// ---- The tram, the ramps and the car reset ---------------------------------------------------------------

void HeroPlayerSkinsHandler::EnterTram() {
    Hide(SelectedPlayer);
    ShowHeroCamera(false);
    Hide(PlayerCanvas);
    for (const ObjectRef* object : {&TramBoy, &TramCamera, &TramExit}) Show(*object);
    Hide(TramEnter);
    DeActiveMobilePannel();
}

void HeroPlayerSkinsHandler::ExitTram() {
    if (SelectedPlayer && TramExitPosition) {
        const engine::Transform& exit = TramExitPosition->transform();
        SelectedPlayer->transform().SetPositionAndRotation(exit.position(), exit.rotation());
    }
    Show(SelectedPlayer);
    ShowHeroCamera(true);
    Show(PlayerCanvas);
    for (const ObjectRef* object : {&TramBoy, &TramCamera, &TramExit, &TramEnter}) Hide(*object);
    DeActiveMobilePannel();
}

void HeroPlayerSkinsHandler::SpawnRamp() {
    HeroUIManager* hud = Hud(*this);
    SpawnRampAhead(*this, hud ? hud->CurrentXvbCar : ObjectRef{}, "driven car");
}

void HeroPlayerSkinsHandler::SpawnRampBike() { SpawnRampAhead(*this, MotorbikePrefab, "motorbike"); }

void HeroPlayerSkinsHandler::ResetCar() {
    // The car is its own reference: upright with its own heading, dropped from just above where it lies.
    HeroUIManager* hud = Hud(*this);
    engine::SceneObject* car = hud ? hud->CurrentXvbCar.get() : nullptr;
    if (!car) {
        engine::Log::Warning("HeroPlayerSkinsHandler: no car is driven; there is nothing to reset.");
        return;
    }
    engine::Transform& at = car->transform();
    at.SetPositionAndRotation(at.position() + kResetDrop, engine::Quaternion::Euler(0, at.eulerAngles().y, 0));
}

// ---- The tank mission and the gorilla's attack -------------------------------------------------------

void HeroPlayerSkinsHandler::StartTankMission() {
    Show(TankMission);
    HeroUIManager* hud = Hud(*this);
    if (hud) Show(hud->XVB_Canvas);
    ShowCarCamera(*this, true);
    // A mission before leaves only its own vehicles to clear: the car it started with may be the one
    // driven now.
    engine::World& world = gameObject().world();
    for (const ObjectRef& vehicle : InstantiatedTankMissionVehicles)
        if (vehicle) world.Destroy(*vehicle);
    InstantiatedTankMissionVehicles.clear();
    for (std::size_t i = 0; i < TankMissionVehicles.size(); ++i) {
        const engine::SceneObject* vehicle = TankMissionVehicles[i].get();
        const engine::SceneObject* point = i < TankMissionVehiclePoints.size() ? TankMissionVehiclePoints[i].get() : nullptr;
        if (!vehicle || !point) {
            engine::Log::Warning("HeroPlayerSkinsHandler: tank mission vehicle {} has no template or no point; it is "
                                 "left out.", i);
            continue;
        }
        engine::SceneObject& copy =
            world.Instantiate(*vehicle, point->transform().position(), point->transform().rotation());
        InstantiatedTankMissionVehicles.emplace_back(&copy);
    }
    TankMissionSpawnVehicle = hud ? hud->LastInstantiatedTrafficCarModel : ObjectRef{};
    const engine::SceneObject* start = TankMissionSpwanPoint.empty() ? nullptr : TankMissionSpwanPoint.front().get();
    if (TankMissionSpawnVehicle && start)
        TankMissionSpawnVehicle->transform().SetPositionAndRotation(start->transform().position(),
                                                                    start->transform().rotation());
    TankMissionBool = true;
    if (hud) Hide(hud->XVBCarExitButton);
    Show(CarShootingButton);
}

void HeroPlayerSkinsHandler::HandleAnimations() { PlayAttackAnimation_Gorilla(); }
