#pragma once
// What the hero's pick, carry and throw and its area powers need in the world: the buttons of what the
// hero holds, the stone and the wrecks out of the air, and the powers' effects on each character.
#include <span>

namespace engine {
class World;
}
class HeroPlayerSkinsHandler;

namespace scenes::world {

struct Hero;
struct WeaponTemplates;

void BuildThrows(engine::World& world, HeroPlayerSkinsHandler& hub, std::span<const Hero> characters,
                 const WeaponTemplates& weapons);

}  // namespace scenes::world
