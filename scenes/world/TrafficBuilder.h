#pragma once
// The district's road traffic: the roads of TrafficLayout, a traffic car template and the traffic
// manager "TrafficComponenet", following the hero.
namespace engine {
class Transform;
class World;
}  // namespace engine

namespace scenes::world {

struct WeaponTemplates;

// With weapon templates, a wrecked car explodes, flies and leaves the traffic.
void BuildTraffic(engine::World& world, engine::Transform& hero, const WeaponTemplates* weapons = nullptr);

}  // namespace scenes::world
