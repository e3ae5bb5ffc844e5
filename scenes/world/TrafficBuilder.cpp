#include "scenes/world/TrafficBuilder.h"

#include "abilities/core/zkHealthController.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "kits/traffic/TrafficCarBuilder.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficObstacle.h"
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

void BuildTraffic(engine::World& world, engine::Transform& hero, const WeaponTemplates* weapons) {
    engine::SceneObject& car = BuildCarTemplate(world, weapons);
    auto& traffic = world.CreateObject("TrafficComponenet").AddComponent<TrafficManager>();
    for (const engine::Vector3& junction : kJunctions) traffic.roads.AddJunction(junction);
    for (const RoadRow& road : kRoads) traffic.roads.AddRoad(road.from, road.to, road.speed);
    traffic.roads.Build();
    traffic.vehicleTemplates = {&car};
    traffic.player = &hero;
    hero.gameObject().AddComponent<TrafficObstacle>();  // cars stop short of the hero on the road
    const bool reduced = engine::Application::systemMemorySize() <= kReducedTrafficMemoryMB;
    const TrafficDensity& density = reduced ? kReducedTraffic : kTraffic;
    traffic.vehicleCount = density.vehicleCount;
    traffic.minDistanceToAdd = density.minDistanceToAdd;
    traffic.distanceToRemove = density.distanceToRemove;
}

}  // namespace scenes::world
