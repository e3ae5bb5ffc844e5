// What the driving levels do with the ride or body that is active: it goes out of sight when a level
// starts (its flag stays set) and comes back when the level ends. Each ride's steps are a table in the
// order they run. The two levels bring the rides back in slightly different orders: car parking looks
// for the boat before the water creature and shows the helicopter again after the motorbike, the mega
// ramp looks for the boat after the others and ends the vehicle-destroying mission after the car.
#include <span>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "hero/hud/HeroUIManager.h"
#include "modes/missions/HeroHelicopterModeController.h"
#include "modes/stunts/CarHandler.h"

namespace {

using Hub = HeroPlayerSkinsHandler;
using Member = Hub::ObjectRef Hub::*;

// What a step shows or hides: an object the hub holds, the hero camera's object, or the car camera
// following the object the hub holds.
enum class Piece : unsigned char { Object, HeroCamera, CarCameraOn, CarCanvas };

struct Step {
    Piece piece;
    Member object;
    bool shown;
};

constexpr Step Show(Member object) { return {Piece::Object, object, true}; }
constexpr Step Hide(Member object) { return {Piece::Object, object, false}; }
constexpr Step kShowHeroCamera{Piece::HeroCamera, nullptr, true};
constexpr Step kHideHeroCamera{Piece::HeroCamera, nullptr, false};

struct Ride {
    bool Hub::*active;
    std::span<const Step> hidden;    // when a level starts
    std::span<const Step> restored;  // when it ends
};

constexpr Step kGorillaHidden[] = {Hide(&Hub::GorillaCanvas), kHideHeroCamera, Hide(&Hub::Gorilla)};
constexpr Step kGorillaRestored[] = {Show(&Hub::GorillaCanvas), Show(&Hub::PlayerCanvas), kShowHeroCamera,
                                     Show(&Hub::Gorilla)};
constexpr Step kBuffaloHidden[] = {Hide(&Hub::BuffaloCanvas), kHideHeroCamera};
constexpr Step kBuffaloRestored[] = {Show(&Hub::SelectedPlayer), Show(&Hub::BuffaloCanvas), Show(&Hub::PlayerCanvas),
                                     kShowHeroCamera, Show(&Hub::InstantiatedBuffalo)};
constexpr Step kRobotHidden[] = {Hide(&Hub::RobotCanvas), kHideHeroCamera};
constexpr Step kRobotRestored[] = {Show(&Hub::SelectedPlayer), Show(&Hub::RobotCanvas), Show(&Hub::PlayerCanvas),
                                   kShowHeroCamera, Show(&Hub::InstantiatedRobot)};
constexpr Step kDinoHidden[] = {Hide(&Hub::DinoCanvas), kHideHeroCamera};
constexpr Step kDinoRestored[] = {Show(&Hub::SelectedPlayer), Show(&Hub::DinoCanvas), Show(&Hub::PlayerCanvas),
                                  kShowHeroCamera, Show(&Hub::InstantiatedDino)};
constexpr Step kBoatHidden[] = {Hide(&Hub::InstantiatedBoat)};
constexpr Step kBoatRestored[] = {Show(&Hub::BoatExitButton), Show(&Hub::InstantiatedBoat),
                                  {Piece::CarCameraOn, &Hub::InstantiatedBoat, true},
                                  {Piece::CarCanvas, nullptr, true}};
constexpr Step kCreatureHidden[] = {Hide(&Hub::CrocodileCanvas), Hide(&Hub::CrocodileCamera),
                                    Hide(&Hub::InstantiatedCrocodile)};
constexpr Step kCreatureRestored[] = {Show(&Hub::PlayerCanvas), Show(&Hub::CrocodileCanvas),
                                      Show(&Hub::CrocodileCamera), Show(&Hub::InstantiatedCrocodile)};
constexpr Step kHelicopterHidden[] = {Hide(&Hub::HelicopterCanvas), Hide(&Hub::HelicopterCamera),
                                      Hide(&Hub::InstantiatedHelicopter)};
constexpr Step kHelicopterRestored[] = {Show(&Hub::HelicopterCanvas), Show(&Hub::HelicopterCamera),
                                        Show(&Hub::InstantiatedHelicopter), Show(&Hub::PlayerCanvas),
                                        Hide(&Hub::SelectedPlayer), kHideHeroCamera};
constexpr Step kHelicopterShownAgain[] = {Show(&Hub::InstantiatedHelicopter), Show(&Hub::HelicopterCamera),
                                          Show(&Hub::HelicopterCanvas)};
constexpr Step kMotorbikeHidden[] = {Hide(&Hub::MotorbikePrefab), Hide(&Hub::MotorCycleCanvas), kHideHeroCamera};
constexpr Step kMotorbikeRestored[] = {Show(&Hub::MotorbikePrefab), Show(&Hub::MotorCycleCanvas), kShowHeroCamera};
constexpr Step kHeroHidden[] = {Hide(&Hub::SelectedPlayer), Hide(&Hub::PlayerCanvas), kHideHeroCamera};
constexpr Step kHeroRestored[] = {Show(&Hub::SelectedPlayer), Show(&Hub::PlayerCanvas), kShowHeroCamera};

constexpr Ride kGorilla{&Hub::GorillaSpawnBool, kGorillaHidden, kGorillaRestored};
constexpr Ride kBuffalo{&Hub::BuffaloSpawnBool, kBuffaloHidden, kBuffaloRestored};
constexpr Ride kRobot{&Hub::SpwanRobotBool, kRobotHidden, kRobotRestored};
constexpr Ride kDino{&Hub::SpwanDinoBool, kDinoHidden, kDinoRestored};
constexpr Ride kBoat{&Hub::BoatSpawnBool, kBoatHidden, kBoatRestored};
constexpr Ride kCreature{&Hub::CrocodileSpawnBool, kCreatureHidden, kCreatureRestored};
constexpr Ride kHelicopter{&Hub::HelicopterSpawnBool, kHelicopterHidden, kHelicopterRestored};
constexpr Ride kMotorbike{&Hub::MotorbikeBool, kMotorbikeHidden, kMotorbikeRestored};

// Hidden at a level's start, each that is active.
constexpr const Ride* kRides[] = {&kGorilla, &kBuffalo, &kRobot, &kDino, &kBoat, &kCreature, &kHelicopter,
                                  &kMotorbike};
// Brought back at a level's end: the first of each chain that is active.
constexpr const Ride* kMegaRampChain[] = {&kHelicopter, &kGorilla, &kBuffalo, &kRobot, &kDino, &kCreature};
constexpr const Ride* kCarParkingChain[] = {&kHelicopter, &kGorilla, &kBuffalo, &kRobot, &kDino, &kBoat, &kCreature};

HeroUIManager* Hud() { return HeroUIManager::instance.get(); }

void ShowCarCamera(engine::SceneObject* target) {
    hub::ShowCarCamera(Hud(), true);
    hub::AimCarCameraAt(Hud(), target);
}

void Run(Hub& hub, std::span<const Step> steps) {
    for (const Step& step : steps) {
        switch (step.piece) {
        case Piece::Object:
            hub::SetShown(hub.*step.object, step.shown);
            break;
        case Piece::HeroCamera:
            hub.ShowHeroCamera(step.shown);
            break;
        case Piece::CarCameraOn:
            ShowCarCamera((hub.*step.object).get());
            break;
        case Piece::CarCanvas:
            if (const HeroUIManager* hud = Hud()) hub::SetShown(hud->XVB_Canvas, step.shown);
            break;
        }
    }
}

// The first ride of `chain` that is active comes back; false when none is.
bool RestoreFirstActive(Hub& hub, std::span<const Ride* const> chain) {
    for (const Ride* ride : chain) {
        if (!(hub.*ride->active)) continue;
        Run(hub, ride->restored);
        return true;
    }
    return false;
}

bool InCar() { return Hud() && Hud()->EnterCarBool; }

engine::SceneObject* DrivenCar() { return Hud() ? Hud()->LastInstantiatedTrafficCarModel.get() : nullptr; }

const CarHandler* HandlerOf(const engine::SceneObject& car) { return car.GetComponent<CarHandler>(); }

// The driven car back in view with its camera and controls, its fire button when it carries a gun.
void RestoreDrivenCar(Hub& hub, engine::SceneObject& car) {
    car.SetActive(true);
    ShowCarCamera(&car);
    const HeroUIManager* hud = Hud();
    hub::SetShown(hud->XVB_Canvas, true);
    hub::SetShown(hud->XVBCarExitButton, true);
    const CarHandler* handler = HandlerOf(car);
    if (handler && (handler->EnableWeapon || handler->TankBool)) {
        hub::SetShown(hub.CarShootingButton, true);
        hub::SetShown(hud->XVBCarExitButton, true);
    }
}

bool AnyRideOrBody(const Hub& hub) {
    return InCar() || hub.GorillaSpawnBool || hub.BuffaloSpawnBool || hub.CrocodileSpawnBool || hub.SpwanRobotBool ||
           hub.BoatSpawnBool || hub.SpwanDinoBool || hub.MotorbikeBool || hub.HelicopterSpawnBool;
}

}  // namespace

void HeroPlayerSkinsHandler::EndDestroyVehiclesMission() {
    HeroHelicopterModeController* mission = _HelicopterModeController.get();
    if (mission && mission->isHelicopterModeActive) mission->ExitHelicopterMode();
}

void HeroPlayerSkinsHandler::HideRidesForLevel(bool parking) {
    for (const Ride* ride : kRides)
        if (this->*ride->active) Run(*this, ride->hidden);
    if (InCar()) {
        if (engine::SceneObject* car = DrivenCar()) car->SetActive(false);
        if (parking) EndDestroyVehiclesMission();
    }
    Run(*this, kHeroHidden);
}

void HeroPlayerSkinsHandler::RestoreRidesAfterLevel(bool parking) {
    if (parking) {
        RestoreFirstActive(*this, kCarParkingChain);
    } else {
        RestoreFirstActive(*this, kMegaRampChain);
        if (BoatSpawnBool) Run(*this, kBoatRestored);
    }
    if (MotorbikeBool) {
        Run(*this, kMotorbikeRestored);
        if (parking && HelicopterSpawnBool) Run(*this, kHelicopterShownAgain);
    }
    engine::SceneObject* car = DrivenCar();
    const CarHandler* handler = car ? HandlerOf(*car) : nullptr;
    const bool carBack = parking ? car && (InCar() || (handler && handler->TankBool)) : InCar();
    if (carBack && car) RestoreDrivenCar(*this, *car);
    if (!parking) EndDestroyVehiclesMission();
    if (!AnyRideOrBody(*this)) Run(*this, kHeroRestored);
}
