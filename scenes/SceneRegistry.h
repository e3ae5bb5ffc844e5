#pragma once
// The game's three scenes under their build indexes: 0 splash, 1 main menu, 2 game world.
#include <nlohmann/json_fwd.hpp>

namespace engine {
class Scenes;
}

namespace scenes {

constexpr int kSplash = 0;
constexpr int kMainMenu = 1;
constexpr int kGameWorld = 2;

void RegisterScenes(engine::Scenes& scenes);

// What the end-of-run summary says of the run beyond the scene's index and name: once the menu has run,
// the chosen "character" and its "skin" (see menu/ChoiceSummary); in the game scene, "body" with the
// hero's name, position, health and ride or ability in action (see HeroProbe), and "vehicle", the one
// the hero rides with its speed in km/h, or null; a value that is not finite is null.
void DescribeRun(nlohmann::json& summary);

}  // namespace scenes
