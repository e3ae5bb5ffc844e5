/*
 * Binds the three scene indexes to their builders and puts together the end-of-run summary as one
 * JSON object. DescribeRun hands that object in turn to the services, the menu and the world's
 * describers, and adds the parts it reads itself through the small helpers here: traffic, hub,
 * yard enemies, hero, vehicle, lock-on and traversal. A part whose source is absent is left out or
 * reads as null. The order matters in two places: nothing after the hero's read is written when
 * there is no hero, and "vehicle" is filled only if an earlier step has not set it.
 */
#include "scenes/SceneRegistry.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "abilities/core/zkControlAI.h"
#include "abilities/lockon/zkTargetManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/scenes/Scenes.h"
#include "kits/traffic/TrafficManager.h"
#include "scenes/HeroProbe.h"
#include "scenes/menu/ChoiceSummary.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/world/AirfieldBuilder.h"
#include "scenes/world/DrivingBuilder.h"
#include "scenes/world/EnemyLayout.h"
#include "scenes/world/FunFairBuilder.h"
#include "scenes/world/GrapplingBuilder.h"
#include "scenes/world/MissionsBuilder.h"
#include "scenes/world/ModesBuilder.h"
#include "scenes/world/PowersBuilder.h"
#include "scenes/world/SpawnerBuilder.h"
#include "scenes/world/TraversalTally.h"
#include "scenes/world/VehicleWeaponsBuilder.h"
#include "scenes/world/WaterBuilder.h"
#include "scenes/world/WorldScene.h"
#include "services/Services.h"

namespace scenes {

namespace {

// The summary holds no NaN or infinity: a value that is not finite reads as null.
nlohmann::json FiniteNumber(double value) { return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(); }

// Each component is tested on its own, so (1, NaN, 3) becomes [1, null, 3] and the good values
// survive.
nlohmann::json FiniteNumbers(const engine::Vector3& v) {
    return nlohmann::json::array({FiniteNumber(v.x), FiniteNumber(v.y), FiniteNumber(v.z)});
}

// The yard's enemies: how many, how many are hunting the hero (chasing or fighting it) and how many
// have been beaten (a beaten one keeps its body, without its AI).
nlohmann::json DescribeEnemies(const engine::Transform& enemies) {
    // An enemy with a live AI but no target counts in neither: of 5 children, one without its AI
    // and two with a target give count 5, hunting 2, beaten 1.
    int hunting = 0, beaten = 0;
    for (std::size_t i = 0; i < enemies.childCount(); ++i) {
        const zkControlAI* ai = enemies.GetChild(i)->gameObject().GetComponent<zkControlAI>();
        // The null test must come first, as the other tests read through the pointer; a dead AI
        // counts as beaten even if it still has a target.
        if (!ai || ai->isDead)
            ++beaten;
        else if (ai->CurrentTarget())
            ++hunting;
    }
    return {{"count", enemies.childCount()}, {"hunting", hunting}, {"beaten", beaten}};
}

// The lock-on's current target (by the name its indicator shows, else its object's), whether it is
// locked, and how many enemies are registered.
nlohmann::json LockOnState(const zkTargetManager& manager) {
    const zkTarget* target = manager.CurrentTarget();
    // Stays null when nothing is targeted, while "locked" below then reads false.
    nlohmann::json name;
    if (target) name = target->targetName.empty() ? target->gameObject().name() : target->targetName;
    return {{"target", name}, {"locked", target && target->isLocked}, {"enemies", manager.EnemyCount()}};
}

// A const char* picks this overload, which keeps a null pointer away from string_view, whose
// constructor must not be given one.
nlohmann::json OrNull(const char* text) { return text ? nlohmann::json(text) : nlohmann::json(); }
nlohmann::json OrNull(std::string_view text) { return text.empty() ? nlohmann::json() : nlohmann::json(text); }

nlohmann::json HubSummary(const HubState& hub) {
    return {{"body", OrNull(hub.body)},
            {"ride", OrNull(hub.ride)},
            {"form", OrNull(hub.form)},
            {"mode", OrNull(hub.mode)},
            {"charges", hub.charges},
            {"gun", hub.gun < 0 ? nlohmann::json() : nlohmann::json(hub.gun)},
            {"panel", OrNull(hub.panel)},
            {"RewardCount", hub.rewardCount},
            {"skin", hub.skin},
            {"hair", hub.hair}};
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
    // The world may be gone when the run ends, so it is tested before each search; without a
    // traffic manager the key is missing, not null.
    if (const auto* traffic =
            engine::World::current ? engine::World::current->FindObjectOfType<TrafficManager>() : nullptr)
        summary["traffic"] = {{"cars", traffic->vehiclesInTraffic()},
                              {"removed", traffic->removedCount()},
                              {"readded", traffic->readdedCount()}};
    world::DescribeGrappling(summary);
    world::DescribeVehicleWeapons(summary);
    world::DescribeSwimming(summary);
    world::DescribeSpawners(summary);
    world::DescribeModes(summary);
    if (HubState hub; ReadHub(hub)) summary["hub"] = HubSummary(hub);
    world::DescribePowers(summary);
    world::DescribeFunFair(summary);
    world::DescribeAirplane(summary);
    world::DescribeMissions(summary);
    if (const engine::SceneObject* enemies =
            engine::World::current ? engine::World::current->Find(world::kYardEnemies) : nullptr)
        summary["enemies"] = DescribeEnemies(enemies->transform());
    world::DescribeDriving(summary);
    HeroState hero;
    // This probe is new, so it has no earlier read to measure a carried body's motion from;
    // velocity is therefore not written below.
    HeroProbe probe;
    // Anything that must appear without a hero belongs above this return.
    if (!probe.Read(hero)) return;
    // The JSON stores its own copy of the name, so the summary may outlive the body that the view
    // points into.
    summary["body"] = {{"name", hero.name},
                       {"position", FiniteNumbers(hero.position)},
                       {"health", FiniteNumber(hero.health)},
                       {"action", hero.action ? nlohmann::json(hero.action) : nlohmann::json(nullptr)}};
    // Keeps a "vehicle" that one of the describers above has already written.
    if (!summary.contains("vehicle"))
        summary["vehicle"] = hero.vehicle.empty()
                             ? nlohmann::json(nullptr)
                             : nlohmann::json{{"name", hero.vehicle}, {"speed", FiniteNumber(hero.vehicleSpeed)}};
    if (const zkTargetManager* targets = zkTargetManager::Instance()) summary["lockOn"] = LockOnState(*targets);
    if (const auto* tally =
            engine::World::current ? engine::World::current->FindObjectOfType<world::TraversalTally>() : nullptr)
        summary["traversal"] = {{"wallRuns", tally->wallRuns},
                                {"wallJumps", tally->wallJumps},
                                {"landingRolls", tally->landingRolls},
                                {"airJumps", tally->airJumps}};
}

}  // namespace scenes
