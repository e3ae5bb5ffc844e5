#include "scenes/SceneRegistry.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "scenes/HeroProbe.h"
#include "scenes/shell/MainMenuScene.h"
#include "scenes/shell/SplashScene.h"
#include "scenes/world/WorldScene.h"

namespace scenes {

namespace {

void BuildSplash(engine::World& world) { shell::BuildSplashScene(world); }

void BuildMainMenu(engine::World& world) { shell::BuildMainMenuScene(world); }

// The summary holds no NaN or infinity: a value that is not finite reads as null.
nlohmann::json FiniteNumber(double value) { return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(); }

nlohmann::json FiniteNumbers(const engine::Vector3& v) {
    return nlohmann::json::array({FiniteNumber(v.x), FiniteNumber(v.y), FiniteNumber(v.z)});
}

}  // namespace

void RegisterScenes(engine::Scenes& scenes) {
    scenes.Register(kSplash, "Splash", BuildSplash);
    scenes.Register(kMainMenu, "MainMenu", BuildMainMenu);
    scenes.Register(kGameWorld, "GamePlay", world::BuildGameWorld);
}

void DescribeRun(nlohmann::json& summary) {
    HeroState hero;
    HeroProbe probe;
    if (!probe.Read(hero)) return;
    summary["body"] = {{"name", hero.name},
                       {"position", FiniteNumbers(hero.position)},
                       {"health", FiniteNumber(hero.health)},
                       {"action", hero.action ? nlohmann::json(hero.action) : nlohmann::json(nullptr)}};
}

const char* BuiltInTour() {
    return R"(# The built-in tour: the splash, the menu, then the hero on foot and in flight in the world.
at 15 wait              # the splash hands over to the menu
at 18 wait              # the menu hands over to the world
at 19 axis Vertical 1   # walk toward the ramp
at 20.5 key down LeftShift
at 22.5 key up LeftShift
at 23 key down Space    # a jump on the way up
at 23.1 key up Space
at 32 axis Vertical 0   # over the ledge and down: the fall hurts
at 33 wait
at 34 tap Fly           # take off: a short lift-off, then flying forward
at 36 key down LeftControl  # boost
at 36.1 key up LeftControl
at 37 key down Space    # brake in the air, down to a stop
at 39.5 key up Space
at 40 tap Fly           # land
at 42 tap Fly           # take off again
at 43.5 axis Vertical -1  # nose up: a steep climb
at 45 axis Vertical 0
at 48 tap Fly           # let go high up: the hero drops, and the fall hurts
at 52 wait
)";
}

}  // namespace scenes
