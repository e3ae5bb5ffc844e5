#pragma once
// The level modes' districts: the bottle range with its levels of bottles, the duck pond with its levels
// of ducks of the four kinds, and the jungle stunt's courses with their car, each with its manager and the
// manager's HUD, handed to the hub (ModesLayout.h has where each stands).
namespace engine {
class World;
}
class HeroPlayerSkinsHandler;

namespace scenes::world {

void BuildModes(engine::World& world, HeroPlayerSkinsHandler& hub);

}  // namespace scenes::world
