#include "scenes/SceneRegistry.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "abilities/core/zkControlAI.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/scenes/Scenes.h"
#include "kits/traffic/TrafficManager.h"
#include "scenes/HeroProbe.h"
#include "scenes/menu/ChoiceSummary.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/world/WorldScene.h"
#include "services/Services.h"

namespace scenes {

namespace {

// The summary holds no NaN or infinity: a value that is not finite reads as null.
nlohmann::json FiniteNumber(double value) { return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(); }

nlohmann::json FiniteNumbers(const engine::Vector3& v) {
    return nlohmann::json::array({FiniteNumber(v.x), FiniteNumber(v.y), FiniteNumber(v.z)});
}

// The enemies of the world: how many, how many are hunting the hero (chasing or fighting it) and how
// many have been beaten.
nlohmann::json DescribeEnemies(const engine::World& world) {
    std::vector<engine::SceneObject*> enemies;
    world.FindGameObjectsWithTag("Enemy", enemies);
    int hunting = 0, beaten = 0;
    for (const engine::SceneObject* enemy : enemies) {
        const zkControlAI* ai = enemy->GetComponent<zkControlAI>();
        if (!ai || ai->isDead)
            ++beaten;
        else if (ai->CurrentTarget())
            ++hunting;
    }
    return {{"count", enemies.size()}, {"hunting", hunting}, {"beaten", beaten}};
}

}  // namespace

void RegisterScenes(engine::Scenes& scenes) {
    scenes.Register(kSplash, "Splash", splash::BuildSplash);
    scenes.Register(kMainMenu, "MainMenu", menu::BuildMainMenu);
    scenes.Register(kGameWorld, "GamePlay", world::BuildGameWorld);
}

void DescribeRun(nlohmann::json& summary) {
    if (const auto* services = engine::Engine::Current().FindModule<services::Services>()) services->Describe(summary);
    menu::DescribeChoice(summary);
    if (const auto* traffic =
            engine::World::current ? engine::World::current->FindObjectOfType<TrafficManager>() : nullptr)
        summary["traffic"] = {{"cars", traffic->vehiclesInTraffic()},
                              {"removed", traffic->removedCount()},
                              {"readded", traffic->readdedCount()}};
    if (const engine::World* world = engine::World::current; world && world->FindWithTag("Enemy"))
        summary["enemies"] = DescribeEnemies(*world);
    HeroState hero;
    HeroProbe probe;
    if (!probe.Read(hero)) return;
    summary["body"] = {{"name", hero.name},
                       {"position", FiniteNumbers(hero.position)},
                       {"health", FiniteNumber(hero.health)},
                       {"action", hero.action ? nlohmann::json(hero.action) : nlohmann::json(nullptr)}};
}

}  // namespace scenes
