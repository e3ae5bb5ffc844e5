#pragma once
// The grappling yard of GrapplingLayout: its blocks, the hook targets, the pick-ups (each collected by
// a player trigger on its own object), and the hook and rope counters and the rope's aim marker on
// their own screen canvas.
#include <nlohmann/json_fwd.hpp>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace scenes::world {

struct Hero;

void BuildGrapplingYard(engine::World& world, engine::Transform& level);
// The world's hero counts its hooks and ropes.
void CountGrapplingUses(Hero& hero);
// What the run's summary says of them: "grappling" with the hook and rope counters as they read
// ("3/10"), in the game scene only.
void DescribeGrappling(nlohmann::json& summary);

}  // namespace scenes::world
