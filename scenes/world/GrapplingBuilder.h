#pragma once
// The grappling yard of GrapplingLayout: its blocks, the hook targets, the pick-ups (each collected by
// a player trigger on its own object) and the hook and rope counters on their own screen canvas.
namespace engine {
class Transform;
class World;
}  // namespace engine

namespace scenes::world {

struct Hero;

void BuildGrapplingYard(engine::World& world, engine::Transform& level);
// The world's hero counts its hooks and ropes.
void CountGrapplingUses(Hero& hero);

}  // namespace scenes::world
