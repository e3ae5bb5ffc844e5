#include "scenes/SceneRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "kits/third_person/health/vHealthController.h"
#include "scenes/SceneTimer.h"
#include "scenes/shell/AdsManagerBuilder.h"
#include "scenes/world/WorldScene.h"
#include "services/Services.h"

namespace scenes {

namespace {

void BuildSplash(engine::World& world) {
    shell::BuildAdsManager(world);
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

void DescribeRun(nlohmann::json& summary) {
    if (const auto* services = engine::Engine::Current().FindModule<services::Services>()) services->Describe(summary);
    if (engine::Scenes::activeSceneIndex() != kGameWorld || !engine::World::current) return;
    const engine::SceneObject* body = engine::World::current->FindWithTag("Player");
    if (!body) return;
    const engine::Vector3 p = body->transform().position();
    summary["body"] = {{"name", body->name()}, {"position", {p.x, p.y, p.z}}};
    if (const auto* health = body->GetComponent<vHealthController>()) summary["body"]["health"] = health->currentHealth;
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
