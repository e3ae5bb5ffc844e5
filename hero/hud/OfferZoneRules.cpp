#include "hero/hud/OfferZoneRules.h"

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "hero/hud/DummyRobots.h"
#include "hero/hud/HeroUIManager.h"
#include "modes/missions/TrafficCarSpawner.h"
#include "modes/stunts/CarHandler.h"

namespace offer_zones {

namespace {

using Hub = HeroPlayerSkinsHandler;
using Marker = DummyRobots;

constexpr int kBikeOffer = 0;  // the grant code of the motorbike
constexpr int kCodeStays = -1;

// What an offer zone's marker may offer, and how its offer opens on the hub.
struct OfferRow {
    bool Marker::*flag;
    Hub::ObjectRef Hub::*panel;  // the panel (the tram's enter button) shown
    int code;                    // the grant code, or kCodeStays
    Hub::ObjectRef Hub::*slot;   // where the hub remembers the marker, or null
    int Hub::*count;             // where the hub takes the offered variant, or null
    engine::Ref<engine::Image> Hub::*image = nullptr;  // the offer's picture of the variant, or null
    std::vector<engine::Sprite> Hub::*sprites = nullptr;
};

enum Offer {
    kRobot, kDino, kBull, kGorilla, kHelicopter, kCrocodile, kBoat, kFishMission, kBottle, kCarParking, kMegaRamp,
    kCarMission, kHelicopterMission, kBoatMission, kDuck, kWarZone, kTram,
};

constexpr OfferRow kOffers[] = {
    {&Marker::RobotBool, &Hub::RobotRewardPannel, 2, &Hub::EnviormentRobot, &Hub::RobotCount},
    {&Marker::DinoBool, &Hub::DinoRewardPannel, 17, &Hub::EnviormentDino, &Hub::DinoCount},
    {&Marker::BullBool, &Hub::BuffaloRewardPannel, 3, &Hub::EnviormentBull, nullptr},
    {&Marker::GorillaBool, &Hub::GorillaRewardPannel, 4, &Hub::EnviormentGorilla, nullptr},
    {&Marker::HelicopterBool, &Hub::HelicopterRewardPannel, 13, &Hub::EnviormentHeliCopter, &Hub::HelicopterCount,
     &Hub::HelicopterRewardImage, &Hub::HelicopterRewardSprite},
    {&Marker::CrocodileBool, &Hub::CrocodileRewardPannel, 15, &Hub::EnviormentCrocodile, &Hub::CrocodileCount,
     &Hub::CrocodileRewardImage, &Hub::CrocodileRewardSprite},
    {&Marker::BoatBool, &Hub::BoatRewardPannel, 16, &Hub::EnviormentBoat, &Hub::BoatCount, &Hub::BoatRewardPImage,
     &Hub::BoatRewardSprite},
    {&Marker::CrocodileMissionBool, &Hub::CrocodileMissionPannel, 18, &Hub::EnviormentCrocodile,
     &Hub::CrocodileCount},
    {&Marker::BottleModeBool, &Hub::BottleMissionPannel, 19, &Hub::EnviormentBottleShooting, nullptr},
    {&Marker::CarParkingModeBool, &Hub::CarParkingPannel, 20, &Hub::EnviormentBottleShooting, nullptr},
    {&Marker::MegaRampModeBool, &Hub::MegaRampPannel, 21, &Hub::EnviormentBottleShooting, nullptr},
    {&Marker::CarMissionBool, &Hub::VehicleMissionPannel, 22, &Hub::EnviormentBottleShooting, nullptr},
    {&Marker::HeliCopterMissionBool, &Hub::HeliCopterMissionPannel, 23, &Hub::EnviormentBottleShooting, nullptr},
    {&Marker::BoatMissionBool, &Hub::BoatMissionPannel, 24, &Hub::EnviormentBottleShooting, nullptr},
    {&Marker::DuckModeBool, &Hub::DuckMissionPannel, 25, &Hub::EnviormentBottleShooting, nullptr},
    {&Marker::WarZoneModeBool, &Hub::WarZoneMissionPannel, 26, &Hub::EnviormentBottleShooting, nullptr},
    {&Marker::TramBool, &Hub::TramEnter, kCodeStays, nullptr, nullptr},
};

// The order a detector reads a marker in: in each group the first offer the marker has opens, and
// every group is read. The body reads the rides and bodies, then the modes (a zone with both ends with
// the mode's code); the contact zone reads the robot, then everything else.
constexpr Offer kBodyRides[] = {kRobot, kBull, kGorilla, kHelicopter, kCrocodile, kBoat};
constexpr Offer kBodyModes[] = {kDino,      kFishMission,       kBottle,      kCarParking, kMegaRamp, kCarMission,
                                kHelicopterMission, kBoatMission, kDuck, kWarZone, kTram};
constexpr std::span<const Offer> kBodyOrder[] = {kBodyRides, kBodyModes};
constexpr Offer kZoneRobot[] = {kRobot};
constexpr Offer kZoneRest[] = {kDino,      kBull,        kGorilla,    kHelicopter, kCrocodile, kBoat,
                               kFishMission, kBottle,    kCarParking, kMegaRamp,   kCarMission, kHelicopterMission,
                               kBoatMission, kDuck,      kWarZone,    kTram};
constexpr std::span<const Offer> kZoneOrder[] = {kZoneRobot, kZoneRest};

// What leaving an offer zone puts back, by the marker: the robot's row first (whatever follows), then
// the first of the rest that the marker has.
struct LeaveRow {
    bool Marker::*flag;
    Hub::ObjectRef Hub::*slot;     // cleared, or null
    bool contactZoneKeepsMarker;   // the contact zone remembers the marker instead
    int Hub::*count;               // given the marker's variant, or null
    Hub::ObjectRef Hub::*hidden;   // hidden, or null
};
constexpr LeaveRow kLeaveRobot{&Marker::RobotBool, &Hub::EnviormentRobot, true, &Hub::RobotCount, nullptr};
constexpr LeaveRow kLeaveRest[] = {
    {&Marker::DinoBool, &Hub::EnviormentDino, true, &Hub::DinoCount, nullptr},
    {&Marker::BullBool, &Hub::EnviormentBull, false, nullptr, nullptr},
    {&Marker::GorillaBool, &Hub::EnviormentGorilla, false, nullptr, &Hub::GorillaButton},
    {&Marker::HelicopterBool, &Hub::EnviormentHeliCopter, false, &Hub::HelicopterCount, nullptr},
    {&Marker::TramBool, nullptr, false, nullptr, &Hub::TramEnter},
};

// What an offer zone closes before it reads its marker, and what a motorcycle closes.
constexpr Hub::ObjectRef Hub::*kClosedByAnOfferZone[] = {
    &Hub::RobotRewardPannel, &Hub::GorillaRewardPannel, &Hub::HelicopterRewardPannel, &Hub::BulletRewardPannel,
    &Hub::VehicleRewardPannel, &Hub::BuffaloRewardPannel, &Hub::SpwanRobotButton,
};
constexpr Hub::ObjectRef Hub::*kClosedByAMotorcycle[] = {
    &Hub::HelicopterRewardPannel, &Hub::BulletRewardPannel,  &Hub::RobotRewardPannel,
    &Hub::SpwanRobotButton,       &Hub::VehicleRewardPannel, &Hub::BuffaloRewardPannel,
};

// Which rides and bodies keep a detector's offer zones shut, and the detector's own steps.
struct DetectorRules {
    bool (*opensOfferZones)(const Hub&);
    bool (*closesOfferZones)(const Hub&);
    bool (*offersTheBike)(const Hub&);
    std::span<const std::span<const Offer>> order;
    bool gorillaCanvas;  // hidden near a motorcycle while the gorilla is the body
};

constexpr DetectorRules kBody{
    [](const Hub& hub) { return !hub.Flying && !hub.MotorbikeBool; },
    [](const Hub&) { return true; },
    [](const Hub& hub) { return !hub.Flying && !hub.MotorbikeBool; },
    kBodyOrder,
    false,
};
constexpr DetectorRules kContactZone{
    [](const Hub& hub) {
        return !hub.Flying && !hub.SpwanRobotBool && !hub.BuffaloSpawnBool && !hub.MotorbikeBool &&
               !hub.GorillaSpawnBool;
    },
    [](const Hub& hub) { return !hub.SpwanRobotBool && !hub.MotorbikeBool && !hub.GorillaSpawnBool; },
    [](const Hub& hub) { return !hub.MotorbikeBool; },
    kZoneOrder,
    true,
};

const DetectorRules& RulesOf(Detector detector) { return detector == Detector::HeroBody ? kBody : kContactZone; }

void Hide(Hub& hub, std::span<Hub::ObjectRef Hub::* const> objects) {
    for (auto object : objects) hub::SetShown(hub.*object, false);
}

const Marker* MarkerOf(const engine::SceneObject& zone) {
    const Marker* marker = zone.GetComponent<Marker>();
    if (!marker)
        engine::Log::Warning("Offer zone {} is tagged \"Robot\" but carries no DummyRobots marker; it offers nothing.",
                             zone.name());
    return marker;
}

void Open(Hub& hub, const OfferRow& row, engine::SceneObject& zone, const Marker& marker) {
    if (row.code == kCodeStays)
        hub::SetShown(hub.*row.panel, true);
    else
        hub.OpenOffer(hub.*row.panel, row.code);
    if (row.slot) hub.*row.slot = &zone;
    if (row.count) hub.*row.count = marker.Count;
    if (row.image) hub::ShowSprite(hub.*row.image, hub.*row.sprites, marker.Count, "the zone's offered variant (Count)");
}

void EnterOfferZone(const DetectorRules& rules, Hub& hub, engine::SceneObject& zone) {
    if (!rules.opensOfferZones(hub)) return;
    const Marker* marker = MarkerOf(zone);
    if (!marker) return;
    Hide(hub, kClosedByAnOfferZone);
    for (std::span<const Offer> group : rules.order)
        for (Offer offer : group)
            if (marker->*kOffers[offer].flag) {
                Open(hub, kOffers[offer], zone, *marker);
                break;
            }
}

void PutBack(const LeaveRow& row, Hub& hub, engine::SceneObject& zone, const Marker& marker, Detector detector) {
    if (row.slot) {
        if (row.contactZoneKeepsMarker && detector == Detector::ContactZone)
            hub.*row.slot = &zone;
        else
            (hub.*row.slot).Reset();
    }
    if (row.count) hub.*row.count = marker.Count;
    if (row.hidden) hub::SetShown(hub.*row.hidden, false);
}

void LeaveOfferZone(Detector detector, Hub& hub, engine::SceneObject& zone) {
    if (!RulesOf(detector).closesOfferZones(hub)) return;
    hub.CloseZoneOffers();
    const Marker* marker = zone.GetComponent<Marker>();
    if (!marker) return;
    if (marker->*kLeaveRobot.flag) PutBack(kLeaveRobot, hub, zone, *marker, detector);
    for (const LeaveRow& row : kLeaveRest)
        if (marker->*row.flag) {
            PutBack(row, hub, zone, *marker, detector);
            break;
        }
}

void EnterBike(const DetectorRules& rules, Hub& hub) {
    if (!rules.offersTheBike(hub)) return;
    hub::SetShown(hub.MotorCycleSpwanButton, true);
    Hide(hub, kClosedByAMotorcycle);
    hub.RewardCount = kBikeOffer;
    if (rules.gorillaCanvas && hub.GorillaSpawnBool) hub::SetShown(hub.GorillaCanvas, false);
}

void LeaveBike(const DetectorRules& rules, Hub& hub) {
    hub::SetShown(hub.MotorCycleSpwanButton, false);
    if (rules.gorillaCanvas && hub.GorillaSpawnBool) hub::SetShown(hub.GorillaCanvas, true);
}

// A traffic car's door, met by either detector: a plain car's shows the enter button at once, an offered
// special car (the door carries its CarHandler) opens the car offer with the car's picture. Either way
// the vehicle HUD remembers the car and its drivable counterpart.
void EnterTrafficCarDoor(Hub& hub, engine::SceneObject& door) {
    HeroUIManager* hud = HeroUIManager::instance.get();
    if (!hud || hud->EnterCarBool || hub.Flying) return;
    const bool special = door.GetComponent<CarHandler>() != nullptr;
    engine::Transform* carAt = special ? &door.transform() : door.transform().parent();
    if (!carAt) return;
    engine::SceneObject& car = carAt->gameObject();
    const TrafficCarSpawner* hooks = car.GetComponent<TrafficCarSpawner>();
    if (special) {
        hub.OpenOffer(hub.VehicleRewardPannel, 1);
        if (hooks) hub::ShowSprite(hub.VehicleRewardImage, hub.VehicleRewardSprite, hooks->CarCount, "the car's picture");
    } else {
        hub::SetShown(hud->TraficCarEnterButton, true);
        for (const auto* hidden : {&hud->XVBCarEnterButton, &hub.SpwanBullButton, &hub.GorillaButton,
                                   &hub.HelicopterButton, &hub.VehicleRewardPannel})
            hub::SetShown(*hidden, false);
    }
    for (const auto* hidden : {&hub.GorillaRewardPannel, &hub.HelicopterRewardPannel, &hub.BulletRewardPannel,
                               &hub.RobotRewardPannel, &hub.SpwanRobotButton, &hub.BuffaloRewardPannel})
        hub::SetShown(*hidden, false);
    hub.SelectMobileCarsBool = false;
    hub.CarCounter = 0;
    hud->TraficCarPos = carAt;
    hud->XVBTraficCarModel = hooks ? hooks->NewTrafficCar : Hub::ObjectRef{};
    hud->PickedTraficCarModel = &car;
    engine::Log::Debug("colliiondetection: at the door of {}", car.name());
}

void LeaveTrafficCarDoor(Hub& hub, const engine::SceneObject& door) {
    if (door.GetComponent<CarHandler>())
        hub::SetShown(hub.VehicleRewardPannel, false);
    else if (const HeroUIManager* hud = HeroUIManager::instance.get())
        hub::SetShown(hud->TraficCarEnterButton, false);
}

// A parked drivable car's door, met by either detector out of flight: the HUD's enter button for that
// car (the CarHandler's object on the door or above it). A door with no car above it offers nothing.
void EnterParkedCarDoor(Hub& hub, const engine::SceneObject& door) {
    HeroUIManager* hud = HeroUIManager::instance.get();
    if (!hud || hub.Flying) return;
    CarHandler* car = door.GetComponentInParent<CarHandler>();
    if (!car) {
        engine::Log::Warning("colliiondetection: the car door \"{}\" belongs to no car; no enter button.", door.name());
        return;
    }
    hub::SetShown(hud->XVBCarEnterButton, true);
    hub::SetShown(hud->TraficCarEnterButton, false);
    hud->LastInstantiatedTrafficCarModel = &car->gameObject();
}

void LeaveParkedCarDoor() {
    if (const HeroUIManager* hud = HeroUIManager::instance.get()) hub::SetShown(hud->XVBCarEnterButton, false);
}

bool IsParkedCarDoor(const engine::SceneObject& object) {
    return object.CompareTag("XVBCarDoor") || object.CompareTag("Vehicle");
}

}  // namespace

bool Busy(const SuperHero_CharacterController& hero) {
    return hero.PunchAttackBool || hero.PickVehicleBool || hero.isStonePickedUp || hero.attackbool ||
           hero.heldVehicle || hero.currentStone;
}

void Enter(Detector detector, Hub& hub, const SuperHero_CharacterController* hero, engine::Collider& zone) {
    if (hero && Busy(*hero)) return;
    engine::SceneObject& object = zone.gameObject();
    const DetectorRules& rules = RulesOf(detector);
    if (object.CompareTag("TrafficCarDoor")) {
        EnterTrafficCarDoor(hub, object);
    } else if (IsParkedCarDoor(object)) {
        EnterParkedCarDoor(hub, object);
    } else if (object.CompareTag("MotorCycle")) {
        EnterBike(rules, hub);
    } else if (object.CompareTag("Home")) {
        hub.EnterHomeBool = true;
        hub.EnterHome();
    } else if (object.CompareTag("Robot")) {
        EnterOfferZone(rules, hub, object);
    }
}

void Leave(Detector detector, Hub& hub, engine::Collider& zone) {
    engine::SceneObject& object = zone.gameObject();
    if (object.CompareTag("TrafficCarDoor")) {
        LeaveTrafficCarDoor(hub, object);
    } else if (IsParkedCarDoor(object)) {
        LeaveParkedCarDoor();
    } else if (object.CompareTag("MotorCycle")) {
        LeaveBike(RulesOf(detector), hub);
    } else if (object.CompareTag("Home")) {
        hub.EnterHomeBool = false;
        hub.EnterHome_Exit();
    } else if (object.CompareTag("Robot")) {
        LeaveOfferZone(detector, hub, object);
    }
}

}  // namespace offer_zones
