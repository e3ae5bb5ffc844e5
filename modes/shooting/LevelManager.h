#pragma once
// The bottle placer on each level template of bottle shooting: one bottle, of a template drawn at
// random, at each of its spawn points.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class LevelManager : public engine::Behaviour {
    ENGINE_COMPONENT(LevelManager)
public:
    std::vector<engine::Ref<engine::SceneObject>> bottlePrefabs;
    std::vector<engine::Ref<engine::Transform>> bottleSpawnPoints;
    std::vector<engine::Ref<engine::SceneObject>> bottles;  // the bottles placed

    void OnCreate() override { bottles.clear(); }
    void InstantiateBottles();
    // Every bottle that still stands destroyed; none left in the list.
    void DestroyBottles();
    int GetBottleCount() const { return static_cast<int>(bottles.size()); }
    void OnBottleDestroyed(engine::SceneObject* bottle);
};
