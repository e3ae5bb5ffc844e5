#include "scenes/menu/MainMenuScene.h"

#include "engine/core/World.h"
#include "scenes/SceneRegistry.h"
#include "scenes/SceneTimer.h"

namespace scenes::menu {

void BuildMainMenu(engine::World& world) {
    auto& timer = world.CreateObject("MainMenuManager").AddComponent<SceneTimer>();
    timer.nextScene = kGameWorld;
    timer.seconds = 3;
}

}  // namespace scenes::menu
