#include "scenes/SceneRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "scenes/SceneTimer.h"
#include "scenes/world/WorldScene.h"

namespace scenes {

namespace {

void BuildSplash(engine::World& world) {
    auto& timer = world.CreateObject("SplashManager").AddComponent<SceneTimer>();
    timer.nextScene = kMainMenu;
    timer.seconds = 15;
}

void BuildMainMenu(engine::World& world) {
    auto& timer = world.CreateObject("MainMenuManager").AddComponent<SceneTimer>();
    timer.nextScene = kGameWorld;
    timer.seconds = 3;
}

}  // namespace

void RegisterScenes(engine::Scenes& scenes) {
    scenes.Register(kSplash, "Splash", BuildSplash);
    scenes.Register(kMainMenu, "MainMenu", BuildMainMenu);
    scenes.Register(kGameWorld, "GamePlay", world::BuildGameWorld);
}

void DescribeRun(nlohmann::json&) {}

const char* BuiltInTour() {
    return R"(# The built-in tour: the splash, the menu, then a look at the world.
at 0 wait
at 15 wait      # the splash hands over to the menu
at 18 wait      # the menu hands over to the world
at 20 wait
)";
}

}  // namespace scenes
