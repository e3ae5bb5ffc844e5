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
// the chosen "character" and its "skin" (see shell/ChoiceSummary); in the game scene, "body" with the
// hero's name, position, health and ride or ability in action (see HeroProbe); a value that is not
// finite is null.
void DescribeRun(nlohmann::json& summary);

// When the built-in tour enters the game world, in seconds of the run: the splash's 15 s and the 5 s of
// its first app-open ad, the menu's choice at 24 s, then the loading panel's 14 s of game time and the
// 5 s of its interstitial.
constexpr double kTourWorldEntry = 43;

// The timed input of the built-in tour, in the script format of the app.
const char* BuiltInTour();

}  // namespace scenes
