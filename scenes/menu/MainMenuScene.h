#pragma once
// The builder of the main menu (scene 1): it hands over to the game world after a while.
namespace engine {
class World;
}

namespace scenes::menu {

void BuildMainMenu(engine::World& world);

}  // namespace scenes::menu
