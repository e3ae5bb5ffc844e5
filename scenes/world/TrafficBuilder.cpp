/*
 * Sets up the road traffic and the car templates it draws on. BuildTraffic first makes the car
 * template, with its wreck beside it under a switched-off parent, then fills the manager with the
 * road network, the template, the hero and the density limits. PlaceStandingTrafficCar later
 * copies that same template for a car outside the traffic, and BuildWreckTemplate also serves
 * callers that need loose wrecks.
 */
#include "scenes/world/TrafficBuilder.h"

#include "abilities/core/zkHealthController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "hero/controller/StonePhysics.h"
#include "kits/outline/Outline.h"
#include "kits/traffic/TrafficCarBuilder.h"
#include "kits/traffic/TrafficManager.h"
#include "modes/missions/TrafficCarSpawner.h"
#include "scenes/world/DrivingBuilder.h"
#include "scenes/world/HeroBuilder.h"
#include "scenes/world/MissionsBuilder.h"
#include "scenes/world/TrafficLayout.h"
#include "scenes/world/VehicleWeaponsBuilder.h"

namespace scenes::world {

// With null weapons the wreck has no explosion but is otherwise complete. Switching it off is left
// to the caller, through the parent it passes.
engine::SceneObject& BuildWreckTemplate(engine::World& world, const char* name, engine::Transform& templates,
                                        const WeaponTemplates* weapons) {
    engine::SceneObject& wreck = world.CreateObject(name, &templates);
    wreck.SetTag("DummyCar");
    const TrafficCarSpec spec;
    wreck.AddComponent<engine::RigidBody>().SetMass(spec.mass);
    auto& box = wreck.AddComponent<engine::BoxCollider>();
    box.SetSize(spec.size);
    // Raised by half the height so that the box stands on the object's origin: a body 1.5 m high
    // gets its centre at 0.75 and spans 0 to 1.5. Centred on the origin, half of it would be below
    // the ground.
    box.SetCenter({0.0f, spec.size.y * 0.5f, 0.0f});
    wreck.AddComponent<zkHealthController>();
    wreck.AddComponent<StonePhysics>();
    if (weapons) AddDeadExplosion(wreck, *weapons);
    return wreck;
}

namespace {

// The car and its parts on the vehicles' layer, where the hero's crosshair finds them.
void PutOnVehicleLayer(engine::Transform& part) {
    // Recurses through all children, so it has to run after BuildTrafficCar has made them; parts
    // added later keep their own layer.
    part.gameObject().SetLayer(kVehicleLayer);
    for (std::size_t i = 0; i < part.childCount(); ++i) PutOnVehicleLayer(*part.GetChild(i));
}

// A city car, with the pack's health so that the hero's powers and the vehicle weapons can wreck it,
// its outline for when the hero targets it, and its hooks with its wreck.
engine::SceneObject& BuildCarTemplate(engine::World& world, const WeaponTemplates* weapons) {
    engine::SceneObject& templates = world.CreateObject("TrafficTemplates");
    engine::SceneObject& car = world.CreateObject("TrafficCar", &templates.transform());
    BuildTrafficCar(car);
    PutOnVehicleLayer(car.transform());
    car.AddComponent<zkHealthController>();
    if (weapons) AddDeadExplosion(car, *weapons);
    car.AddComponent<Outline>().SetEnabled(false);
    // The wreck is a sibling of the car, not a child, so a copy of the car does not carry a wreck
    // inside it.
    car.AddComponent<TrafficCarSpawner>().DummyCar =
        &BuildWreckTemplate(world, "TrafficCarWreck", templates.transform(), weapons);
    // Comes after the health, the explosion and the spawner, so that they are on the car when its
    // hooks are bound.
    BindTrafficCarHooks(car);
    AddDrivableCounterpart(world, car, templates.transform());
    templates.SetActive(false);
    return car;
}

}  // namespace

engine::SceneObject& BuildTraffic(engine::World& world, engine::Transform& hero, const WeaponTemplates* weapons) {
    engine::SceneObject& car = BuildCarTemplate(world, weapons);
    auto& traffic = world.CreateObject("TrafficComponenet").AddComponent<TrafficManager>();
    // Roads name junctions by index, so all junctions go in first and in table order; Build
    // follows once both tables are in. Road {0, 4}, for example, joins (-150, 0, -150) to (-150,
    // 0, -30), a stretch of 120 m.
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

engine::SceneObject* PlaceStandingTrafficCar(engine::World& world, const TrafficManager& traffic, const char* name,
                                             const engine::Vector3& at, float heading) {
    // The first template decides the make; an empty list and a null first entry both end in the
    // warning below.
    const engine::SceneObject* make =
        traffic.vehicleTemplates.empty() ? nullptr : traffic.vehicleTemplates.front().get();
    if (!make) {
        engine::Log::Warning("No traffic car template: the standing car \"{}\" is not placed.", name);
        return nullptr;
    }
    engine::SceneObject& car = world.Instantiate(*make, at, engine::Quaternion::Euler(0, heading, 0));
    car.SetName(name);
    // Switched on explicitly, so that the car shows whatever active state the copy starts with. It
    // is not entered in the manager here.
    car.SetActive(true);
    return &car;
}

}  // namespace scenes::world
