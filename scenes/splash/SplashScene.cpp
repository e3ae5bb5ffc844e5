#include "scenes/splash/SplashScene.h"

#include "engine/core/World.h"
#include "scenes/SceneRegistry.h"
#include "scenes/SceneTimer.h"
#include "scenes/shell/AdsManagerBuilder.h"

namespace scenes::splash {

void BuildSplash(engine::World& world) {
    shell::BuildAdsManager(world);  // kept across scene loads from here on
    auto& timer = world.CreateObject("SplashManager").AddComponent<SceneTimer>();
    timer.nextScene = kMainMenu;
    timer.seconds = 15;
}

}  // namespace scenes::splash
