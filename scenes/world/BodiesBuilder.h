#pragma once
// The hero's other bodies: the robot, dinosaur and buffalo suits, the gorilla body with its own
// controls, each body's canvas with its exit button, and the mount point and effect on every playable
// body.
#include <span>

namespace engine {
class World;
}
class HeroPlayerSkinsHandler;

namespace scenes::world {

struct Hero;

void BuildBodies(engine::World& world, HeroPlayerSkinsHandler& hub, std::span<const Hero> characters);

}  // namespace scenes::world
