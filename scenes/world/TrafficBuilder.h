#pragma once
// The district's road traffic: the roads of TrafficLayout, a traffic car template and the traffic
// manager "TrafficComponenet", following the hero.
namespace engine {
class Transform;
class World;
}  // namespace engine

namespace scenes::world {

void BuildTraffic(engine::World& world, engine::Transform& hero);

}  // namespace scenes::world
