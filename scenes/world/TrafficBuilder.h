#pragma once
// The district's road traffic: the roads of TrafficLayout, a traffic car template and the traffic
// manager "TrafficComponenet", following the hero.
namespace engine {
class SceneObject;
class Transform;
class World;
struct Vector3;
}  // namespace engine
class TrafficManager;

namespace scenes::world {

struct WeaponTemplates;

// A car's wreck template named `name` under `templates`: a loose body of the car's size that strikes what
// it is thrown at and burns out with the vehicle explosion (with weapon templates).
engine::SceneObject& BuildWreckTemplate(engine::World& world, const char* name, engine::Transform& templates,
                                        const WeaponTemplates* weapons);

// With weapon templates, a wrecked car explodes, flies and leaves the traffic. Returns the traffic's object.
engine::SceneObject& BuildTraffic(engine::World& world, engine::Transform& hero,
                                  const WeaponTemplates* weapons = nullptr);

// A car of the traffic's own make, named `name`, standing off the roads at `at` facing `heading` degrees
// and belonging to no traffic: the hero's powers and the animal bodies take it as they take a traffic
// car. Null (with a warning) when the traffic has no car template.
engine::SceneObject* PlaceStandingTrafficCar(engine::World& world, const TrafficManager& traffic, const char* name,
                                             const engine::Vector3& at, float heading);

}  // namespace scenes::world
