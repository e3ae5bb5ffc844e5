#pragma once
// The splash (scene 0): the game's logo, its pictures swapping, and the manager that opens the menu.
namespace engine {
class World;
}

namespace scenes::shell {

void BuildSplashScene(engine::World& world);

}  // namespace scenes::shell
