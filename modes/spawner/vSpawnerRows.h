#pragma once
// The spawner pack's data: the enumerations of its settings and the small rows a spawner is configured
// with (what to spawn, when and where). Rows are plain records set by the scene; the group asset
// `vGroupAI` is shared by reference between spawners, waves and zones.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
struct vItem;

namespace Quelvora {

enum class vPositionType { Manual, Automatic, MultipleZones, TerrainBiome };
enum class vSpawnerType { ContinuousSpawner, WavesSpawner };
enum class vTypeSpawner { FSM_AI, Palomir_Item };  // AI characters, or pick-up items
enum class vGenerationSystem { Object_Pooling, Instantiate_All_Objects };
enum class vPlacingSetting { UseMinimumThresholdOnly, UseMaximumThresholdOnly, UseAllMapHeight };

// An AI template of a group, with its drop rate; in a spawner's run-time list, a created object and the
// drop rate of the row it was made from.
struct vFsmAI {
    engine::Ref<engine::SceneObject> AIPrefab;
    int dropRate = 0;  // 0 to 100: the row's weight in the drop-rate choice

    vFsmAI() = default;
    vFsmAI(engine::SceneObject* Fsmai, int Rate);
};

struct vBoss {
    engine::Ref<engine::SceneObject> AIPrefab;
    int Amount = 0;  // bosses created at a time

    vBoss() = default;
    vBoss(engine::SceneObject* Fsmaib, int Cantb);
};

// A loot row (also an item row when a spawner spawns items): `min` to `max` (exclusive; `min` when
// equal) of the item, dropped at `dropRate` percent.
struct vLootType {
    std::shared_ptr<const vItem> item;  // its id, stackable flag and drop object are used
    int min = 1;
    int max = 1;
    int dropRate = 100;

    vLootType() = default;
    explicit vLootType(std::shared_ptr<const vItem> item_) : item(std::move(item_)) {}
};

// A group of AI rows and its boss.
struct vGroupAI {
    bool UseDropRate = true;  // choose rows by drop rate; otherwise in rotation
    bool Boss = false;        // the group has a boss
    vBoss AIBoss;
    std::string NameGroup;
    std::vector<vFsmAI> AIPrefab;
};

struct vWave {
    int NumWave = 0;                         // display value
    std::string Name;                        // display value
    bool UseDifferentMaxSpawn = false;       // ZoneMaxSpawn is this wave's size instead of the spawner's MaxSpawn
    bool KillAllAiByKillingTheBoss = false;  // a dead boss of this wave kills every living AI of the spawner
    int ZoneMaxSpawn = 1;
    std::shared_ptr<vGroupAI> AIPrefab;

    vWave() = default;
    vWave(int numWave, std::string nameArea, bool useDifferentMaxSpawn, int zoneMaxSpawn,
          std::shared_ptr<vGroupAI> aIPrefab)
        : NumWave(numWave),
          Name(std::move(nameArea)),
          UseDifferentMaxSpawn(useDifferentMaxSpawn),
          ZoneMaxSpawn(zoneMaxSpawn),
          AIPrefab(std::move(aIPrefab)) {}
};

struct vSpanerZone {
    std::string NameArea;
    engine::Ref<engine::Transform> TransfornZonePositionSpawn;  // the zone's centre; its zone component goes there
    float ZoneRadius = 15;                                      // half-width of the zone's spawn square
    bool UseDifferentMaxSpawn = false;                          // ZoneMaxSpawn caps the zone instead of MaxSpawn
    int ZoneMaxSpawn = 1;
    std::shared_ptr<vGroupAI> AIPrefab;
    bool DeactivateGeneratorKillingBossZone = false;  // a dead boss of the zone stops the zone for good

    vSpanerZone() = default;
    vSpanerZone(std::string nameArea, engine::Transform* transfornZonePositionSpawn, float zoneRadius,
                bool useDifferentMaxSpawn, int zoneMaxSpawn, std::shared_ptr<vGroupAI> aIPrefab, bool DeactivateBoss);
};

}  // namespace Quelvora
