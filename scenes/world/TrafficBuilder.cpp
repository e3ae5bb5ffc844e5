#include "scenes/world/TrafficBuilder.h"

#include "abilities/core/zkHealthController.h"
#include "engine/core/World.h"
#include "kits/traffic/TrafficCarBuilder.h"
#include "kits/traffic/TrafficManager.h"
#include "scenes/world/TrafficLayout.h"
#include "scenes/world/VehicleWeaponsBuilder.h"

namespace scenes::world {

namespace {

// A city car, with the pack's health so that the hero's powers and the vehicle weapons can wreck it.
engine::SceneObject& BuildCarTemplate(engine::World& world, const WeaponTemplates* weapons) {
    engine::SceneObject& templates = world.CreateObject("TrafficTemplates");
    engine::SceneObject& car = world.CreateObject("TrafficCar", &templates.transform());
    BuildTrafficCar(car);
    car.AddComponent<zkHealthController>();
    if (weapons) AddDeadExplosion(car, *weapons);
    templates.SetActive(false);
    return car;
}

}  // namespace

engine::SceneObject& BuildTraffic(engine::World& world, engine::Transform& hero, const WeaponTemplates* weapons) {
    engine::SceneObject& car = BuildCarTemplate(world, weapons);
    auto& traffic = world.CreateObject("TrafficComponenet").AddComponent<TrafficManager>();
    for (const engine::Vector3& junction : kJunctions) traffic.roads.AddJunction(junction);
    for (const RoadRow& road : kRoads) traffic.roads.AddRoad(road.from, road.to, road.speed);
    traffic.roads.Build();
    traffic.vehicleTemplates = {&car};
    traffic.player = &hero;
    traffic.vehicleCount = kTraffic.vehicleCount;
    traffic.minDistanceToAdd = kTraffic.minDistanceToAdd;
    traffic.distanceToRemove = kTraffic.distanceToRemove;
    return traffic.gameObject();
}

}  // namespace scenes::world
