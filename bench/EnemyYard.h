#pragma once
// The game world's enemy yard for the benchmarks: more enemies than it is built with (copies of its
// western patrol, each on a route of its own), and the hero standing in it, in the guard's sight.
#include <vector>

#include "abilities/core/zkControlAIMelee.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "kits/third_person/ai/vWaypointArea.h"
#include "kits/third_person/health/vHealthController.h"
#include "scenes/world/EnemyLayout.h"

namespace bench {

// Copies of the yard's western patrol spread over the yard until it holds `enemies`, each walking a
// route of its own, 6 m long, so that the copies do not crowd one another.
inline void FillEnemyYard(engine::World& world, int enemies) {
    using engine::Vector3;
    const engine::SceneObject& patrol = *world.Find("YardPatrol_West");
    engine::Transform& enemiesParent = world.Find(scenes::world::kYardEnemies)->transform();
    const int extra = enemies - static_cast<int>(scenes::world::kEnemies.size());
    for (int i = 0; i < extra; ++i) {
        const Vector3 at(-52.0f + static_cast<float>(i) * 92.0f / static_cast<float>(extra), 0,
                         116.0f + static_cast<float>(i % 4) * 10);
        auto& route = world.CreateObject("BenchPatrol").AddComponent<vWaypointArea>();
        for (const Vector3& end : {at, at + Vector3(0, 0, 6)}) {
            auto& waypoint = world.CreateObject("Waypoint", &route.transform()).AddComponent<vWaypoint>();
            waypoint.transform().SetPosition(end);
            waypoint.timeToStay = 1;
            route.waypoints.emplace_back(&waypoint);
        }
        engine::SceneObject& copy = world.Instantiate(patrol, at, engine::Quaternion::identity, &enemiesParent);
        copy.GetComponent<zkControlAIMelee>()->SetWaypointArea(&route);
    }
}

// The hero standing in the yard, in the guard's sight, with health enough to outlast any benchmark.
inline engine::SceneObject& PutHeroInYard(engine::World& world) {
    engine::SceneObject& hero = *world.FindWithTag("Player");
    hero.GetComponent<vHealthController>()->maxHealth = 1000000;
    hero.GetComponent<vHealthController>()->ResetHealth();
    hero.transform().SetPosition({9.5f, 0.05f, 90});
    return hero;
}

struct Enemies {
    int count = 0;
    int hunting = 0;  // those with a target
};

inline Enemies CountEnemies(engine::World& world) {
    std::vector<zkControlAIMelee*> all;
    world.FindObjectsOfType(all);
    Enemies enemies;
    enemies.count = static_cast<int>(all.size());
    for (const zkControlAIMelee* ai : all) enemies.hunting += ai->CurrentTarget() != nullptr;
    return enemies;
}

}  // namespace bench
