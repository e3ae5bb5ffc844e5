#pragma once
// The pool of WaterLayout: its basin, shore, beach and jetty, the water (a trigger tagged "Water" on
// the water layer, its object at the surface), the diving spot, the exit trigger, the oxygen
// pick-ups and the school of fish; and the ambient water sound on the hero's camera.
#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector2.h"

namespace engine {
class BoxCollider;
class SceneObject;
class Transform;
class World;
}  // namespace engine

namespace scenes::world {

struct Hero;

// A body of water: a trigger tagged "Water" on the water layer over the ground from `min` to `max` (x
// and z), filling it from the ground up to `surface`, where its object stands.
engine::BoxCollider& PlaceWaterVolume(engine::World& world, const char* name, engine::Transform& level,
                                      const engine::Vector2& min, const engine::Vector2& max, float surface);
void BuildPool(engine::World& world, engine::Transform& level);
// The template the school's fish are copied from, switched off: a target of the hero's attacks
// ("Enemy", on the fish's layer, with a sphere for its body) whose own health raises its hit and
// its death.
engine::SceneObject& BuildFishTemplate(engine::World& world);
// The sound above and under the surface, on the hero's camera; the hero's swimming drives it.
void AddWaterAmbient(engine::World& world, const Hero& hero);
// What the run's summary says of the hero's swimming: "swimming" with its mode, its state and the
// oxygen left, in the game scene only.
void DescribeSwimming(nlohmann::json& summary);

}  // namespace scenes::world
