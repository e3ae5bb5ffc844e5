#pragma once
// A zone of an enemy spawner in zone mode: the spawner adds one to each zone row's centre object at
// start, hands it its settings and starts it. Each zone runs the spawn cycle by itself around its
// centre, spawning continuously at automatic positions within its radius, with its own population,
// pool, countdown ("UpdateTimerZone", no text) and player tracking; it raises its spawner's events
// with its own object, so that a listener knows which zone spawned or was crossed.
#include <vector>

#include "engine/core/Ref.h"
#include "modes/spawner/vSpawnCycle.h"

namespace Quelvora {

class vZonePosition final : public vSpawnCycle {
    ENGINE_COMPONENT(vZonePosition)
public:
    vZonePosition() { AIDetectPlayerRadius = 50; }

    engine::Ref<vSpawnerSettings> AISpawner;  // the main spawner
    std::vector<vFsmAI> PoolingSpawnedListZone;

    // The centre, the spawn limit for a player inside, and the pool when the spawner pools. A zone that
    // spawns AIs without a group of rows says so and stays idle.
    void InitZone();
    void CreatePool() { CreatePoolObjects(); }
    void Update() override;
    // The player's radius and the hiding of far objects, then the dead rows pruned.
    void RemoveDeadPooling();
    void UpdateTimerZone() { CountdownTick(); }

    vSpawnerSettings* MainSpawner() override { return AISpawner.get(); }
    std::vector<vFsmAI>& SpawnedRows() override { return PoolingSpawnedListZone; }

protected:
    static void BindMethods(engine::MethodBinder& bind);
    const char* TickName() const override { return "UpdateTimerZone"; }
    bool Continuous() const override;
    vPooledObject& AttachPooling(engine::SceneObject& object) override;
};

}  // namespace Quelvora
