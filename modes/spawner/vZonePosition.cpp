/*
 * Runs one zone's share of the spawning with the settings its spawner copies in before InitZone().
 * InitZone() checks the group and makes the pool if asked; from then on Update() tracks the
 * player, prunes the dead and opens the spawn gate, without waiting for the spawner's own loop.
 */
#include "modes/spawner/vZonePosition.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "modes/spawner/vObjectPoolingZone.h"
#include "modes/spawner/vSpawnerSettings.h"

namespace Quelvora {

void vZonePosition::BindMethods(engine::MethodBinder& bind) {
    bind("UpdateTimerZone", &vZonePosition::UpdateTimerZone);
}

void vZonePosition::InitZone() {
    startingPosition = transform().position();
    if (SpawnType == vTypeSpawner::FSM_AI && (!AIPrefab || AIPrefab->AIPrefab.empty())) {
        engine::Log::Warning(
            "vZonePosition \"{}\": it spawns AIs but its group (AIPrefab) is unset or has no AI "
            "rows; the zone stays idle.",
            gameObject().name());
        SetEnabled(false);
        return;
    }
    SetSpawnDistanceLimit();
    if (UsePoolingsystem == vGenerationSystem::Object_Pooling) CreatePool();
}

void vZonePosition::RemoveDeadPooling() {
    if (const engine::SceneObject* player = TrackPlayer(); player && DisableAIOnRadiusDetection)
        HideFarObjects(*player);
    PruneDeadRows();
}

void vZonePosition::Update() {
    RemoveDeadPooling();
    // There is no partial refill here: a zone asks for its next batch only at 0, even if the
    // spawner has KeepMaxSpawn set.
    if (spawned == 0) ObjectDestroyed = true;
    RunPlayerGate();
}

bool vZonePosition::Continuous() const {
    const vSpawnerSettings* spawner = AISpawner.get();
    // A zone without a spawner counts as continuous.
    return !spawner || spawner->TypeSpawn == vSpawnerType::ContinuousSpawner;
}

vPooledObject& vZonePosition::AttachPooling(engine::SceneObject& object) {
    auto& pooling = object.AddComponent<vObjectPoolingZone>();
    pooling.AISpawner = this;
    return pooling;
}

}  // namespace Quelvora
