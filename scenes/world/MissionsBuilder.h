#pragma once
// The target missions of the game world: the fish mission with its fish, the vehicle-destroying mission
// on the road traffic, and the shark hunt with its sharks; their HUD groups, accept panel, pop-ups,
// success panels and buttons, effects and sounds; the hub holds the three.
#include <nlohmann/json_fwd.hpp>

class HeroPlayerSkinsHandler;

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace scenes::world {

void BuildMissions(engine::World& world, HeroPlayerSkinsHandler& hub);

// A traffic car's death reaches its hooks: its reset 1 s later and the vehicle-destroying mission.
void BindTrafficCarHooks(engine::SceneObject& car);

// The summary's `missions`: each mission's counter and target.
void DescribeMissions(nlohmann::json& summary);

}  // namespace scenes::world
