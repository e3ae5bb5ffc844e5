#pragma once
// The spawn cycle that the enemy spawner (vSpawnerSettings) and each of its zones (vZonePosition) run,
// each around its own centre, with its own population, countdown and player tracking:
//
//   idle (ControlUpdate 1) -> refill due (ObjectDestroyed, set by the owner's refill test) -> the
//   counters run down while the player condition holds -> countdown running (ControlUpdate 2, InitGame,
//   a tick by name every 1 s) -> one batch (ObjectDestroyed off, respawnTime from SecondsToRespawn;
//   the batch puts ControlUpdate back to 1) -> idle.
//
// `SecondsFistSpawn` and `respawnTime` (from `SecondsToRespawn`) count frames, not seconds: each is
// lowered by 1 in every frame in which the loop reaches it, so their length in time follows the frame
// rate (100 is 1.7 s at 60 frames a second). Only the countdown (`minutes`, `seconds`) counts seconds.
//
// A batch fills the population toward MaxSpawn: new copies of the group's templates, or, with
// Object_Pooling, dead members of the pool created at start moved, shown and re-armed. Every object a
// batch makes carries a pooling component (vObjectPooling, vObjectPoolingZone) that reports its death.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "modes/spawner/vSpawnerRows.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Quelvora {

class vPooledObject;
class vSpawnerSettings;

class vSpawnCycle : public engine::Behaviour {
public:
    // ---- Settings: the scene's (a zone takes them from its spawner and its row) ---------------------
    bool DeactivateGeneratorKillingBoss = false;  // a dead boss sets MaxSpawn to 0: no batch any more
    vGenerationSystem UsePoolingsystem = vGenerationSystem::Instantiate_All_Objects;
    vTypeSpawner SpawnType = vTypeSpawner::FSM_AI;
    std::shared_ptr<vGroupAI> AIPrefab;  // the group of continuous spawning and of the pool
    float AIDetectPlayerRadius = 80;     // m: the player's detection radius, and beyond it living objects hide
    bool DisableAIOnRadiusDetection = true;
    bool GenerateAIOnRadiusAreaSpawner = false;  // spawn only with the player inside (true) or outside (false)
    int MaxSpawn = 1;                            // the population cap
    bool RandomMaxSpawner = false;               // batches of a drawn size, 1 to MaxSpawn - 1
    int minutes = 1;                             // the countdown before a batch
    int seconds = 0;
    bool TimeToFirtSpawn = false;             // the first batch waits for SecondsFistSpawn instead of the countdown
    int SecondsFistSpawn = 100;               // frames
    float AutomaticPositionSpawnRadius = 50;  // m: half-width of the square positions are drawn in
    float SecondsToRespawn = 10;              // frames: respawnTime after every batch
    std::string TagPlayer = "Player";         // handed on; the player is the hub's active body

    // ---- Run time -----------------------------------------------------------------------------------
    int spawned = 0;  // living objects that count (bosses do not)
    int m = 0;        // the countdown's minutes and seconds
    int s = 0;
    bool PlayerInArea = false;
    float PlayerDist = 0;           // m, player to centre
    float DistplayertoRespanw = 0;  // m: nearer than this a player inside lets the countdown start
    bool ObjectDestroyed = false;   // a refill is due
    float respawnTime = 0;          // frames
    int ControlUpdate = 1;          // 1: a countdown may start; 2: one runs
    bool InitGame = false;          // the countdown runs
    engine::Vector3 startingPosition;
    engine::Vector3 objectPosition;  // where the next object goes
    int objectsToCreate = 0;
    vFsmAI _ai;  // the last rows chosen, and the last object made
    vLootType _item;
    engine::Ref<engine::SceneObject> _AIInst;
    bool BossGenerate = false;  // the bosses of continuous spawning are made (once)
    int aiNoDrop = 0;           // the rotating choice's counter
    int spawnedInAll = 0;       // objects that counted, made or re-armed since the start

    // ---- Operations -----------------------------------------------------------------------------------
    // Starts the countdown; with TimeToFirtSpawn set, the first batch comes at once instead.
    void startTimer();
    // A refill now: ObjectDestroyed off, respawnTime from SecondsToRespawn, one batch.
    void spawnObjects();
    void incrementObjectsDestroyed() { ObjectDestroyed = true; }
    // One batch toward MaxSpawn, then ControlUpdate back to 1 and onSpawn raised.
    void GetPooledObject();
    // Sets objectPosition for the next object; false when there is no place for it (it is skipped).
    virtual bool NewPosition();

    // The spawner whose loot, destroy, waypoint and event settings this cycle uses (a zone's spawner).
    virtual vSpawnerSettings* MainSpawner() = 0;
    // One row per object made: the object and the drop rate of the row it came from.
    virtual std::vector<vFsmAI>& SpawnedRows() = 0;
    // The hub's active body; null, with the spawner's one warning, when there is none.
    engine::SceneObject* Player();
    // The countdown as it reads: minutes, a colon, seconds in two digits ("1:05", "0:59").
    static std::string CountdownText(int minutes_, int seconds_);

protected:
    // ---- The loop's parts, for the owners' frame loops ---------------------------------------------
    // PlayerDist and PlayerInArea from the player's distance to this object; each crossing of the radius
    // raises the spawner's enter or exit event with this object. Returns the player (null without one).
    engine::SceneObject* TrackPlayer();
    // Living objects of the pool beyond the radius hidden, nearer ones shown; the dead are left alone.
    void HideFarObjects(const engine::SceneObject& player);
    // Instantiated AIs that are gone or dead leave SpawnedRows.
    void PruneDeadRows();
    // The counters, then the countdown, when the player condition holds and a refill is due: the
    // first-spawn counter before the respawn counter when `firstSpawnFirst`; with `nearEnough`, the
    // player must be nearer than DistplayertoRespanw.
    void RunSpawnGate(bool firstSpawnFirst, bool nearEnough);
    // The gate of the player condition: outside the radius, or (GenerateAIOnRadiusAreaSpawner) inside it
    // and near enough.
    void RunPlayerGate();
    // One tick of the countdown; the owner binds it under its tick's name.
    void CountdownTick();
    // The pool made at start: a batch of copies, each hidden or shown by the radius from then on.
    void CreatePoolObjects();
    // An automatic position around startingPosition, on the walkable area when one is within reach.
    bool AutomaticPosition();
    // Minimum countdowns: 5 s when every object is made anew, 10 s for a pool.
    void RaiseShortCountdown();
    // A player inside the radius lets a countdown start up to 5 m beyond it (DistplayertoRespanw).
    void SetSpawnDistanceLimit();

    virtual const char* TickName() const = 0;
    virtual void WriteCountdown() {}
    // The cap of the batch being made (a wave's own size, else MaxSpawn).
    virtual int BatchCap() { return MaxSpawn; }
    // The group that new copies of a batch come from.
    virtual std::shared_ptr<vGroupAI> BatchGroup() { return AIPrefab; }
    // Continuous spawning, not waves (a zone's, as its spawner's).
    virtual bool Continuous() const = 0;
    // False where the owner does not spawn by itself (a spawner whose zones spawn).
    virtual bool SpawnsItself() const { return true; }
    // After the objects of a batch: a spawner's waves.
    virtual void FinishBatch() {}
    // The pooling component of the owner's kind on a new object.
    virtual vPooledObject& AttachPooling(engine::SceneObject& object) = 0;

    // Bosses of the group, each at a new position under this object; `wave` is the wave's row.
    void CreateBosses(const vGroupAI& group, int wave);
    virtual void MarkWaveBoss(vPooledObject& /*boss*/, int /*wave*/) {}

private:
    bool RespawnStep();
    bool FirstSpawnStep();
    int BatchSize();
    void SpawnOne();
    vFsmAI* PickGroupRow(vGroupAI& group);
    // A new copy of a row: of `group` for AIs, of the spawner's table for items.
    void SpawnNewCopy(vGroupAI* group, bool parented);
    void ContinuousBosses();
    // A copy of a template at objectPosition, shown, with its pooling component; under this object when
    // `parented` (else it parents itself when it starts).
    vPooledObject* MakeCopy(const engine::SceneObject* prefab, int dropRate, bool parented);
    bool Rearm(vFsmAI* entry);
    vFsmAI* ChooseDeadEntry(bool byDropRate);
    // The pooling component of the child at `index`, kept by child index so that the frame's radius
    // check does not look through every child's components: a row is read again when another object
    // stands at its index or its component went.
    const vPooledObject* PooledChild(std::size_t index, const engine::SceneObject& child);

    struct PooledChildRow {
        std::uint64_t object = 0;  // the child's creation index
        engine::Ref<vPooledObject> pooled;
    };
    std::vector<PooledChildRow> pooledChildren_;
};

}  // namespace Quelvora
