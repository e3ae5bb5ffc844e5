#pragma once
// The airfield: its runway deck, the airplane on its stand with its chase camera, the checkpoint course
// with its arrow and panel, the seat that takes the hero aboard, and a flying enemy that makes for the
// player: the camera of `viewer`, which follows whichever body is active.
#include <nlohmann/json_fwd.hpp>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace scenes::world {

struct Hero;

void BuildAirfield(engine::World& world, engine::Transform& level, const Hero& viewer);

// The summary's `airplane`: whether the hero flies it, its speed in km/h and height in metres, and the
// course's checkpoints passed of how many.
void DescribeAirplane(nlohmann::json& summary);

}  // namespace scenes::world
