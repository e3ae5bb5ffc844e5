#pragma once
// The gameplay hub of the game world with the vehicle HUD, and the on-screen controls, canvases and
// crosshair they hold. Built after the hero and the motorbike, which the hub holds.
namespace engine {
class SceneObject;
class World;
}  // namespace engine
class HeroPlayerSkinsHandler;

namespace scenes::world {

struct Hero;

HeroPlayerSkinsHandler& BuildGameplayHub(engine::World& world, const Hero& hero, engine::SceneObject& motorbike);

}  // namespace scenes::world
