#pragma once
// The builder of the game world (scene 2).
namespace engine {
class BoxCollider;
class Transform;
class World;
}  // namespace engine

namespace scenes::world {

struct Block;

void BuildGameWorld(engine::World& world);
// A block of a layout table under `parent`: its name, tag, layer, pose and box collider.
engine::BoxCollider& PlaceBlock(engine::World& world, const Block& block, engine::Transform& parent, float pitch = 0);
// Makes `block` (a building, a wall) stand in the way of a vehicle placed beside the player; the ground
// and what lies flat on it never do.
engine::BoxCollider& BlockVehicleSpots(engine::World& world, engine::BoxCollider& block);

}  // namespace scenes::world
