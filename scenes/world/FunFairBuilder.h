#pragma once
// The fun-fair district: its rides with their manager and buttons, the tram on its line, the nut hunt,
// a hovering drone, a wandering cart and a gun stall; and its people: the pedestrian pool's templates
// and walks, and the squirrels each playable body throws. Built after the gameplay hub, whose
// pedestrian pool it fills.
#include <nlohmann/json_fwd.hpp>
#include <span>

namespace engine {
class SceneObject;
class Transform;
class World;
}  // namespace engine
class JhulaRideManager;

namespace scenes::world {

struct Hero;

void BuildFunFair(engine::World& world, engine::Transform& level, std::span<const Hero> characters);

// The phone's rides page `page` (its list, "Frame/Scroll", when it has one) gets a button per ride, each
// named after the manager's operation it calls: "RollerCooster", "Tram", "FerrisWheel" and the others.
void BuildRidesPage(engine::World& world, JhulaRideManager& manager, engine::SceneObject& page);

// The fair's population: the pedestrian pool's templates and walks, and a squirrel thrower on each body;
// the templates go under `templates`.
void BuildFairPopulation(engine::World& world, engine::Transform& fair, engine::Transform& templates,
                         std::span<const Hero> characters);

// The summary's `funFair` (the ride the hero is on and its camera), `pedestrians` (pooled and active)
// and `nutHunt` (the coins and whether a hunt runs).
void DescribeFunFair(nlohmann::json& summary);

}  // namespace scenes::world
