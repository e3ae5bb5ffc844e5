#pragma once
// The builder of the game world (scene 2).
namespace engine {
class World;
}

namespace scenes::world {

void BuildGameWorld(engine::World& world);

}  // namespace scenes::world
