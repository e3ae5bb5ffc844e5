#pragma once
// The main menu (scene 1): the menu, exit, selection and loading panels with their buttons, the two
// cameras and the character models, wired to the menu's handler.
namespace engine {
class World;
}

namespace scenes::menu {

void BuildMainMenu(engine::World& world);

}  // namespace scenes::menu
