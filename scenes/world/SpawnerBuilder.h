#pragma once
// The spawner district of SpawnerLayout: its walkable ground, hill and terrain, the templates of the
// enemies it sends and of the loot they leave, the wave countdown on its own screen canvas, and its
// three enemy spawners (waves at manual points, zones, terrain sites).
#include <nlohmann/json_fwd.hpp>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace scenes::world {

void BuildSpawnerDistrict(engine::World& world, engine::Transform& level);

// What the run's summary says of the world's enemy spawners: "spawners", by spawner, with `alive`
// (living enemies that count), `spawnedInAll`, `wave` (the waves started, or null without waves),
// `countdown` ("m:ss" while one runs, else null), `hidden` (living enemies hidden beyond the radius)
// and, for a zone spawner, its `zones` by name with the same keys.
void DescribeSpawners(nlohmann::json& summary);

}  // namespace scenes::world
