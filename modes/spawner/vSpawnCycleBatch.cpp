// The spawn cycle's batches: their size, the pool made at start, the copies of new batches and the dead
// pool members they re-arm, the bosses, and automatic positions.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "kits/third_person/ai/vIControlAI.h"
#include "kits/third_person/inventory/vItem.h"
#include "modes/spawner/vPooledObject.h"
#include "modes/spawner/vSpawnChoice.h"
#include "modes/spawner/vSpawnCycle.h"
#include "modes/spawner/vSpawnerSettings.h"

namespace Quelvora {

namespace {

// A position is moved to the nearest walkable point within this distance, when there is one.
constexpr float kWalkableReach = 1000;  // m
constexpr float kAboveGround = 0.2f;    // m: objects are placed this high above their point

bool AnyRow(const vFsmAI&) { return true; }

bool Dead(const vFsmAI& row) {
    const engine::SceneObject* object = row.AIPrefab.get();
    const vPooledObject* pooled = object ? object->GetComponent<vPooledObject>() : nullptr;
    return pooled && pooled->onDeadAI;
}

}  // namespace

int vSpawnCycle::BatchSize() {
    const int cap = BatchCap();
    return RandomMaxSpawner ? engine::Random::Range(1, cap) : cap - spawned;
}

bool vSpawnCycle::NewPosition() { return AutomaticPosition(); }

bool vSpawnCycle::AutomaticPosition() {
    const float rx = engine::Random::Range(-AutomaticPositionSpawnRadius, AutomaticPositionSpawnRadius);
    const float rz = engine::Random::Range(-AutomaticPositionSpawnRadius, AutomaticPositionSpawnRadius);
    objectPosition = {startingPosition.x + rx, startingPosition.y + kAboveGround, startingPosition.z + rz};
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(objectPosition, hit, kWalkableReach, engine::NavMesh::AllAreas))
        objectPosition = hit.position;
    return true;
}

vPooledObject* vSpawnCycle::MakeCopy(const engine::SceneObject* prefab, int dropRate, bool parented) {
    if (!prefab) {
        engine::Log::Warning("{}: a spawn row has no template; its object is skipped.", gameObject().name());
        return nullptr;
    }
    engine::SceneObject& copy =
        engine::Instantiate(*prefab, objectPosition, engine::Quaternion::identity, parented ? &transform() : nullptr);
    copy.SetActive(true);
    _AIInst = &copy;
    if (SpawnType == vTypeSpawner::FSM_AI)
        if (vIControlAI* ai = copy.GetComponent<vIControlAI>(); ai && MainSpawner() && MainSpawner()->WaypointArea)
            ai->SetWaypointArea(MainSpawner()->WaypointArea.get());
    SpawnedRows().emplace_back(&copy, dropRate);
    vPooledObject& pooled = AttachPooling(copy);
    pooled.Pool = &transform();
    ++spawned;
    ++spawnedInAll;
    return &pooled;
}

vFsmAI* vSpawnCycle::PickGroupRow(vGroupAI& group) {
    return group.UseDropRate ? PickByDropRate(group.AIPrefab) : PickInRotation(group.AIPrefab, aiNoDrop, AnyRow);
}

void vSpawnCycle::SpawnNewCopy(vGroupAI* group, bool parented) {
    if (SpawnType == vTypeSpawner::FSM_AI) {
        vFsmAI* row = group ? PickGroupRow(*group) : nullptr;
        if (!row) return;
        _ai = *row;
        MakeCopy(row->AIPrefab.get(), row->dropRate, parented);
        return;
    }
    vSpawnerSettings* spawner = MainSpawner();
    vLootType* row = spawner ? PickByDropRate(spawner->table) : nullptr;
    if (!row) return;
    _item = *row;
    MakeCopy(row->item ? row->item->dropObject.get() : nullptr, row->dropRate, parented);
}

void vSpawnCycle::CreatePoolObjects() {
    objectsToCreate = BatchSize();
    for (int i = 0; i < objectsToCreate; ++i)
        if (NewPosition()) SpawnNewCopy(AIPrefab.get(), true);
    if (UsePoolingsystem == vGenerationSystem::Object_Pooling) ContinuousBosses();
}

void vSpawnCycle::ContinuousBosses() {
    if (!Continuous() || !AIPrefab || BossGenerate || !AIPrefab->Boss) return;
    CreateBosses(*AIPrefab, 0);
    BossGenerate = true;
}

void vSpawnCycle::CreateBosses(const vGroupAI& group, int wave) {
    for (int i = 0; i < group.AIBoss.Amount; ++i) {
        if (!NewPosition()) continue;
        const engine::SceneObject* prefab = group.AIBoss.AIPrefab.get();
        if (!prefab) continue;
        engine::SceneObject& boss =
            engine::Instantiate(*prefab, objectPosition, engine::Quaternion::identity, &transform());
        boss.SetActive(true);
        vPooledObject& pooled = AttachPooling(boss);
        pooled.Pool = &transform();
        pooled.Boss = true;
        MarkWaveBoss(pooled, wave);
    }
}

vFsmAI* vSpawnCycle::ChooseDeadEntry(bool byDropRate) {
    // Only dead members are re-armed: the choice is drawn among them, so that a living one is never
    // taken over and no slot of the batch goes to one.
    std::vector<vFsmAI>& rows = SpawnedRows();
    return byDropRate ? PickByDropRate(rows, Dead) : PickInRotation(rows, aiNoDrop, Dead);
}

bool vSpawnCycle::Rearm(vFsmAI* entry) {
    engine::SceneObject* object = entry ? entry->AIPrefab.get() : nullptr;
    vPooledObject* pooled = object ? object->GetComponent<vPooledObject>() : nullptr;
    if (!pooled) return false;
    _ai = *entry;
    object->transform().SetPosition(objectPosition);
    object->SetActive(true);
    pooled->EnableAI(true);
    ++spawned;
    ++spawnedInAll;
    return true;
}

void vSpawnCycle::SpawnOne() {
    if (!NewPosition()) return;
    const bool ai = SpawnType == vTypeSpawner::FSM_AI;
    if (UsePoolingsystem == vGenerationSystem::Object_Pooling)
        Rearm(ChooseDeadEntry(!ai || !AIPrefab || AIPrefab->UseDropRate));
    else
        SpawnNewCopy(ai ? BatchGroup().get() : nullptr, false);
}

void vSpawnCycle::GetPooledObject() {
    if (spawned >= MaxSpawn) {
        // Full: the cycle goes on (a later refill test starts it again), unless the spawner was stopped
        // for good (MaxSpawn 0, as a boss's death leaves it).
        if (MaxSpawn > 0) ControlUpdate = 1;
        return;
    }
    objectsToCreate = BatchSize();
    if (!SpawnsItself()) return;
    for (int i = 0; i < objectsToCreate; ++i) SpawnOne();
    ContinuousBosses();
    FinishBatch();
    ControlUpdate = 1;
    if (vSpawnerSettings* spawner = MainSpawner()) spawner->onSpawn.Invoke(&gameObject());
}

}  // namespace Quelvora
