#pragma once
// The splash (scene 0): the ad manager's object (kept from here on), the game's logo with its pictures
// swapping, and the manager that opens the menu.
namespace engine {
class World;
}

namespace scenes::splash {

void BuildSplash(engine::World& world);

}  // namespace scenes::splash
