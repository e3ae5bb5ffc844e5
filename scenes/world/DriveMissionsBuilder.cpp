#include "scenes/world/DriveMissionsBuilder.h"

#include <fmt/format.h>


#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/StuntDetector.h"
#include "hero/hud/XVB_CameraController.h"
#include "kits/car_physics/XVB_CarBuilder.h"
#include "kits/car_physics/XVB_CarController.h"
#include "kits/traffic/TrafficCarBuilder.h"
#include "modes/missions/TrafficCarSpawner.h"
#include "modes/population/HandleTyreGrip.h"
#include "modes/stunts/CarHandler.h"
#include "scenes/world/DriveMissionsLayout.h"
#include "scenes/world/DrivingBuilder.h"
#include "scenes/world/HeroBuilder.h"

namespace scenes::world {

namespace {

using engine::SceneObject;
using engine::Vector3;
using engine::World;
using Hub = HeroPlayerSkinsHandler;

// The drive mission's car: parked, held still, with its door; taken, its drivable counterpart drives.
void BuildDriveMissionCar(World& world) {
    SceneObject& templates = world.CreateObject("DriveMissionTemplates");
    SceneObject& car = world.CreateObject("DriveMissionCar");
    car.transform().SetPositionAndRotation(kDriveMissionCar, engine::Quaternion::Euler(0, kDriveMissionCarHeading, 0));
    car.SetLayer(kVehicleLayer);
    const TrafficCarSpec spec;
    car.AddComponent<engine::RigidBody>().SetIsKinematic(true);
    auto& shell = car.AddComponent<engine::BoxCollider>();
    shell.SetSize(spec.size);
    shell.SetCenter({0, spec.size.y * 0.5f, 0});
    car.AddComponent<TrafficCarSpawner>();
    AddDrivableCounterpart(world, car, templates.transform());
    templates.SetActive(false);
}

// A phone's car: a car of the car kit parked with its controller off (the vehicle HUD switches it on
// for a driver), with the game's driving parts and its door, on the vehicles' layer where it blocks a
// later spot.
SceneObject& BuildRewardCar(World& world, int index) {
    SceneObject& car = world.CreateObject(fmt::format("MobileCars_{}", index));
    const Vector3 parked = kRewardCars[static_cast<std::size_t>(index)];
    car.transform().SetPosition(parked + Vector3{0, XVB_CarSpec{}.RestHeight(), 0});
    car.SetTag("Vehicle");
    XVB_CarController& controller = XVB_BuildCar(car);
    controller.SetEnabled(false);
    car.AddComponent<CarHandler>();
    car.AddComponent<XVB_CameraController>();
    car.AddComponent<HandleTyreGrip>();
    auto& stunts = car.AddComponent<StuntDetector>();
    stunts.car = &controller;
    stunts.carTransform = &car.transform();
    stunts.carRigidbody = car.GetComponent<engine::RigidBody>();
    car.SetLayer(kVehicleLayer);  // its shell, which a later spot's check meets
    AddParkedCarDoor(world, car);
    car.SetActive(false);
    return car;
}

}  // namespace

void BuildDriveMissions(World& world, Hub& hub) {
    BuildDriveMissionCar(world);
    for (std::size_t i = 0; i < kRewardCars.size(); ++i)
        hub.MobileCars.emplace_back(&BuildRewardCar(world, static_cast<int>(i)));
}

}  // namespace scenes::world
