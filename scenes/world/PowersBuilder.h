#pragma once
// The hero's powers in the game world: the layers the crosshair finds targets on, the laser's and the
// burns' templates on every playable character, and on the on-foot HUD the six power buttons with their
// charge texts, the laser and cancel buttons, the ability and attack pickers, the recharge offer and the
// on-screen stick under the touch pad. Built after the gameplay hub.
#include <nlohmann/json_fwd.hpp>
#include <span>

namespace engine {
class World;
}
class HeroPlayerSkinsHandler;

namespace scenes::world {

struct Hero;

void BuildPowers(engine::World& world, HeroPlayerSkinsHandler& hub, std::span<const Hero> characters);

// The summary's `hub.target` (the object under the crosshair the hero targets, by its traffic car's name
// for a car) and `traffic.wrecked` (traffic cars taken off the road as wrecks).
void DescribePowers(nlohmann::json& summary);

}  // namespace scenes::world
