/*
 * Places one bottle at each usable spawn point and keeps a list of them, which gives the count
 * when a level starts and the objects to destroy when it is removed.
 */
#include "modes/shooting/LevelManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"

void LevelManager::InstantiateBottles() {
    if (bottleSpawnPoints.empty() || bottlePrefabs.empty()) {
        engine::Log::Error("No bottle prefabs or spawn points set.");
        return;
    }
    engine::World& world = gameObject().world();
    for (const engine::Ref<engine::Transform>& point : bottleSpawnPoints) {
        // The draw is used as an index with no further check, so it relies on Range leaving out
        // its upper bound: three templates give 0, 1 or 2.
        const int pick = engine::Random::Range(0, static_cast<int>(bottlePrefabs.size()));
        const engine::SceneObject* bottle = bottlePrefabs[static_cast<std::size_t>(pick)].get();
        engine::Transform* at = point.get();
        if (!bottle || !at) {
            engine::Log::Warning("LevelManager: a bottle template or a spawn point is missing; no bottle there.");
            // The point is skipped, so the list can end up shorter than bottleSpawnPoints.
            continue;
        }
        engine::SceneObject& copy = world.Instantiate(*bottle, at->position(), at->rotation());
        copy.transform().SetParent(at, true);
        copy.SetActive(true);
        bottles.emplace_back(&copy);
    }
}

void LevelManager::DestroyBottles() {
    engine::World& world = gameObject().world();
    for (const engine::Ref<engine::SceneObject>& bottle : bottles)
        if (bottle) world.Destroy(*bottle);
    bottles.clear();
}

// Takes the bottle off the list without destroying it; one that is not listed changes nothing.
void LevelManager::OnBottleDestroyed(engine::SceneObject* bottle) {
    auto found = std::find_if(bottles.begin(), bottles.end(), [&](const auto& kept) { return kept.get() == bottle; });
    if (found != bottles.end()) bottles.erase(found);
}
