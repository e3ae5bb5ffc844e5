#pragma once
// The gameplay hub of the game world with the vehicle HUD, and the on-screen controls, canvases and
// crosshair they hold. Built after the characters, the motorbike and the traffic, which the hub holds.
#include <span>

namespace engine {
class SceneObject;
class World;
}  // namespace engine
class HeroPlayerSkinsHandler;

namespace scenes::world {

struct Hero;

// `characters` in the menu's order: the hub switches the chosen one on.
HeroPlayerSkinsHandler& BuildGameplayHub(engine::World& world, std::span<const Hero> characters,
                                         engine::SceneObject& motorbike, engine::SceneObject& traffic);

}  // namespace scenes::world
