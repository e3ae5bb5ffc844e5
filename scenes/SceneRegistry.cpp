#include "scenes/SceneRegistry.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/scenes/Scenes.h"
#include "kits/traffic/TrafficManager.h"
#include "scenes/HeroProbe.h"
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
    if (const auto* services = engine::Engine::Current().FindModule<services::Services>()) services->Describe(summary);
    if (const auto* traffic =
            engine::World::current ? engine::World::current->FindObjectOfType<TrafficManager>() : nullptr)
        summary["traffic"] = {{"cars", traffic->vehiclesInTraffic()},
                              {"removed", traffic->removedCount()},
                              {"readded", traffic->readdedCount()}};
    HeroState hero;
    HeroProbe probe;
    if (!probe.Read(hero)) return;
    summary["body"] = {{"name", hero.name},
                       {"position", FiniteNumbers(hero.position)},
                       {"health", FiniteNumber(hero.health)},
                       {"action", hero.action ? nlohmann::json(hero.action) : nlohmann::json(nullptr)}};
}

const char* BuiltInTour() {
    return R"(# The built-in tour: the splash, the menu, then the hero on foot and in flight in the world,
# then on the road among the traffic.
at 20 wait              # the splash hands over to the menu (its first app-open ad pauses it for 5 s)
at 23 wait              # the menu hands over to the world
at 24 axis Vertical 1   # walk toward the ramp
at 25.5 key down LeftShift
at 27.5 key up LeftShift
at 28 key down Space    # a jump on the way up
at 28.1 key up Space
at 37 axis Vertical 0   # over the ledge and down: the fall hurts
at 38 wait
at 39 tap Fly           # take off: a short lift-off, then flying forward
at 41 key down LeftControl  # boost
at 41.1 key up LeftControl
at 42 key down Space    # brake in the air, down to a stop
at 44.5 key up Space
at 45 tap Fly           # land
at 47 tap Fly           # take off again
at 48.5 axis Vertical -1  # nose up: a steep climb
at 50 axis Vertical 0
at 53 tap Fly           # let go high up: the hero drops, and the fall hurts
at 58 axis Vertical 1   # on to the northern road
at 62 axis Vertical 0
at 62 axis Horizontal 1 # and along its lane: the traffic behind waits, the traffic ahead passes
at 77 axis Horizontal 0
at 78 wait
)";
}

}  // namespace scenes
