#pragma once
#include <nlohmann/json_fwd.hpp>

// The level modes' districts: the bottle range with its levels of bottles, the duck pond with its levels
// of ducks of the four kinds, and the jungle stunt's courses with their car, each with its manager and the
// manager's HUD, handed to the hub (ModesLayout.h has where each stands).
namespace engine {
class World;
}
class HeroPlayerSkinsHandler;

namespace scenes::world {

void BuildModes(engine::World& world, HeroPlayerSkinsHandler& hub);

// The summary's `modes`: each mode's level (the one playing, or the next to play) and its count.
void DescribeModes(nlohmann::json& summary);

}  // namespace scenes::world
