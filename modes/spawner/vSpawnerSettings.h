#pragma once
// The enemy spawner, placed by the scene, configured in its fields and read by nothing else. It keeps
// a stretch of the world populated with AI enemies (or pick-up items) around the hub's active body,
// continuously or in numbered waves, placing them at hand-placed points (manual), at random around
// itself (automatic), in zones that each run the cycle by themselves (vZonePosition), or at terrain
// sites filtered by height. It makes every object anew (Instantiate_All_Objects) or makes a pool at
// start and re-arms its dead members (Object_Pooling). The cycle, its counters (frames) and its
// countdown (seconds) are vSpawnCycle's.
//
// Settings it cannot run with (waves without their rows, manual placement without a point, a
// terrain mode without sites or terrain, AI spawning without a group of rows, a negative countdown)
// are told by one warning each at start, and the spawner stays idle. The authoring view's values
// (colours, terrain previews, item filters) have no part in the game and are not kept.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "modes/spawner/vSpawnCycle.h"

namespace engine {
class Terrain;
class Text;
}  // namespace engine
class vWaypointArea;

namespace Quelvora {

class vManualPosition;

class vSpawnerSettings final : public vSpawnCycle {
    ENGINE_COMPONENT(vSpawnerSettings)
public:
    // ---- Placement and spawning ------------------------------------------------------------------------
    vPositionType SpawnPosition = vPositionType::Manual;
    vSpawnerType TypeSpawn = vSpawnerType::ContinuousSpawner;
    bool KeepMaxSpawn = false;  // continuous: refill below MaxSpawn (otherwise only when all are dead)
    int WavesSpawnerAmount = 0;
    std::vector<vWave> Waves;            // row ControlWave is the next wave
    engine::Ref<engine::Text> TextTime;  // the wave countdown, "m:ss"
    engine::Ref<engine::Text> TextWave;  // "Wave N"
    std::vector<engine::Ref<engine::Transform>> TransfornManualPositionSpawn;
    std::vector<vSpanerZone> ZoneToSpawn;
    engine::Ref<vWaypointArea> WaypointArea;  // the patrol every spawned AI gets

    // ---- Terrain sites ---------------------------------------------------------------------------------
    engine::Ref<engine::Terrain> TerrainData;        // sampled for each site's height
    std::vector<engine::Vector3> possibleTreeSites;  // the candidate sites
    vPlacingSetting placing = vPlacingSetting::UseMinimumThresholdOnly;
    float AttitudeToStartPlacing = 0;  // m: sites above it (exclusive), for UseMinimumThresholdOnly
    float AttitudeToStopPlacing = 0;   // m: sites below it (exclusive), for UseMaximumThresholdOnly

    // ---- Loot and bodies -------------------------------------------------------------------------------
    bool EnableLootsystem = false;
    std::vector<vLootType> table;                       // the loot rows; the item rows when items are spawned
    engine::Ref<engine::SceneObject> collectionObject;  // the loot container's template (an item collection)
    bool DestroyGameObject = false;                     // a dead AI is destroyed 5 s after its death instead of hidden

    // ---- Run time --------------------------------------------------------------------------------------
    std::vector<vFsmAI> PoolingSpawnedList;
    int ControlWave = 0;         // the next wave's row; after a wave starts, the waves started
    int indexOfDestination = 0;  // the manual point chosen last
    bool Eject1 = true;          // onWaveEnd not yet raised
    engine::Vector3 treeSite;    // the last terrain site, and its height
    float objectPositionTerrain = 0;

    // ---- Events (scene listeners) ----------------------------------------------------------------------
    // The spawning object (this spawner, or one of its zones) comes with the batch and the crossings.
    engine::Event<engine::SceneObject*> onSpawn;
    engine::Event<> onWaveStart;
    engine::Event<> onWaveEnd;  // once, when the last wave has been cleared
    engine::Event<engine::SceneObject*> onPlayerEnterRadiusAreaSpawner;
    engine::Event<engine::SceneObject*> onPlayerExitRadiusAreaSpawner;
    engine::Event<> onCreate;  // a loot container was made

    void Start() override;
    void Update() override;

    void UpdateTimer() { CountdownTick(); }
    void WriteTimer(int m_, int s_);
    void RemoveDeadPooling();
    void CreatePool();
    bool NewPosition() override;

    // A manual point's crossing: the player is inside while it is inside any of the points.
    void ManualPointCrossed();
    // No active body on the hub: told once, for the spawner, its points and its zones.
    void WarnNoPlayer();

    vSpawnerSettings* MainSpawner() override { return this; }
    std::vector<vFsmAI>& SpawnedRows() override { return PoolingSpawnedList; }

protected:
    static void BindMethods(engine::MethodBinder& bind);
    const char* TickName() const override { return "UpdateTimer"; }
    void WriteCountdown() override;
    int BatchCap() override;
    std::shared_ptr<vGroupAI> BatchGroup() override;
    bool Continuous() const override { return TypeSpawn == vSpawnerType::ContinuousSpawner; }
    bool SpawnsItself() const override { return SpawnPosition != vPositionType::MultipleZones; }
    void FinishBatch() override;
    vPooledObject& AttachPooling(engine::SceneObject& object) override;
    void MarkWaveBoss(vPooledObject& boss, int wave) override;

private:
    // The current wave's row, or null past the last row.
    const vWave* CurrentWave() const;
    bool SettingsHold();
    void StartUp();
    void AddManualPoints();
    void AddZones();
    void StartWave();
    void RefillTest();
    bool ManualPosition();
    bool TerrainPosition();

    std::vector<engine::Ref<vManualPosition>> manualPoints_;
    bool warnedNoPlayer_ = false;
};

}  // namespace Quelvora
