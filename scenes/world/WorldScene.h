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

}  // namespace scenes::world
