#pragma once
// The builder of the splash (scene 0): it hands over to the main menu after a while.
namespace engine {
class World;
}

namespace scenes::splash {

void BuildSplash(engine::World& world);

}  // namespace scenes::splash
