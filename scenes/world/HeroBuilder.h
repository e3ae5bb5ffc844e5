#pragma once
// The hero's body and its camera in the game world.
namespace engine {
class World;
}

namespace scenes::world {

// The hero's layer: the hero's own rays and the vehicle entries' rider checks rely on it.
constexpr int kPlayerLayer = 8;

void BuildHero(engine::World& world);

}  // namespace scenes::world
