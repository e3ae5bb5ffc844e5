#pragma once
// The gameplay hub of the game world with the vehicle HUD, and the on-screen controls, canvases and
// crosshair they hold. Built after the characters, the motorbike and the traffic, which the hub holds.
#include <nlohmann/json_fwd.hpp>
#include <span>

namespace engine {
class SceneObject;
class World;
}  // namespace engine
class HeroPlayerSkinsHandler;

namespace scenes::world {

struct Hero;

// `characters` in the menu's order: the hub switches the chosen one on.
HeroPlayerSkinsHandler& BuildGameplayHub(engine::World& world, std::span<const Hero> characters,
                                         engine::SceneObject& motorbike, engine::SceneObject& traffic);

// What the summary says of the hub: "hub" with the active body, its ride, form and mode, the six power
// charges, the gun in hand, the open panel, the grant code, and the character's stored skin and hair.
void DescribeHub(nlohmann::json& summary);

}  // namespace scenes::world
