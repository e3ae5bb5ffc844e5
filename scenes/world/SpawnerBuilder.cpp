/*
 * Builds the spawner district and reports on its spawners as they run. The build goes from ground
 * and terrain to switched-off templates, then to three spawners that are only configured here and
 * keep pointers to templates, terrain and marker objects. One test for the hill's footprint shapes
 * both the walkable ground and the terrain heights, so the two agree. The report looks the
 * spawners up in the current world, not in anything the build kept, and turns their live counters
 * into JSON.
 */
#include "scenes/world/SpawnerBuilder.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "abilities/core/zkControlAIMelee.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Terrain.h"
#include "engine/navigation/TerrainData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kits/third_person/inventory/vItem.h"
#include "kits/third_person/inventory/vItemCollection.h"
#include "modes/spawner/vPooledObject.h"
#include "modes/spawner/vSpawnerSettings.h"
#include "modes/spawner/vZonePosition.h"
#include "scenes/world/EnemyBuilder.h"
#include "scenes/world/SpawnerLayout.h"
#include "scenes/world/WorldScene.h"

namespace scenes::world {

namespace {

using namespace Quelvora;
using engine::SceneObject;
using engine::Vector3;
using engine::World;

// Tests the block's footprint from above, here x 120 to 140 and z -140 to -120. The edges count as
// hill: terrain samples fall exactly on them and must be raised, while the centres of the walkable
// squares never do.
bool OnTheHill(float x, float z) {
    const Vector3 half = kSpawnerHill.size * 0.5f;
    return x >= kSpawnerHill.centre.x - half.x && x <= kSpawnerHill.centre.x + half.x &&
           z >= kSpawnerHill.centre.z - half.z && z <= kSpawnerHill.centre.z + half.z;
}

void BuildWalkableGround(World& world, engine::Transform& district) {
    auto& ground = world.CreateObject("SpawnerNavigation", &district).AddComponent<engine::NavMeshSurface>();
    // Starting half a cell in makes x and z the centres of the squares: 62 to 138 across and -138
    // to -42 along, 20 by 25 of them. The hill takes out exactly 5 by 5, because its edges lie on
    // cell borders; a hill off this grid would leave squares partly under it.
    for (float z = kDistrictMinZ + kDistrictCell * 0.5f; z < kDistrictMaxZ; z += kDistrictCell)
        for (float x = kDistrictMinX + kDistrictCell * 0.5f; x < kDistrictMaxX; x += kDistrictCell)
            if (!OnTheHill(x, z)) ground.AddRectangle({x, 0, z}, {kDistrictCell, kDistrictCell});
}

engine::Terrain& BuildTerrain(World& world, engine::Transform& district) {
    auto data = std::make_shared<engine::TerrainData>();
    data->SetHeightmapResolution(kDistrictTerrainResolution);
    data->SetSize(kDistrictTerrainSize);
    // Nine samples enclose eight gaps, so they stand 40 / 8 = 5 m apart; dividing by nine would
    // leave the last sample short of the far edge.
    const float step = kDistrictTerrainSize.x / static_cast<float>(kDistrictTerrainResolution - 1);
    // Filled row by row with x running fastest. Each height is a fraction of the terrain's
    // greatest height, so the hill is 4 / 10 = 0.4; 25 of the 81 samples are raised.
    std::vector<float> heights;
    for (int z = 0; z < kDistrictTerrainResolution; ++z)
        for (int x = 0; x < kDistrictTerrainResolution; ++x)
            heights.push_back(OnTheHill(kDistrictTerrainCorner.x + step * static_cast<float>(x),
                                        kDistrictTerrainCorner.z + step * static_cast<float>(z))
                                  ? kSpawnerHill.size.y / kDistrictTerrainSize.y
                                  : 0.0f);
    data->SetHeights(heights);
    SceneObject& object = world.CreateObject("SpawnerTerrain", &district);
    object.transform().SetPosition(kDistrictTerrainCorner);
    auto& terrain = object.AddComponent<engine::Terrain>();
    terrain.SetTerrainData(std::move(data));
    return terrain;
}

// What the spawners copy from: switched off under their holder, as a scene keeps its templates.
struct Templates {
    // Plain pointers to objects of the world, which must outlive every spawner that copies from
    // them.
    SceneObject* enemy = nullptr;
    SceneObject* brute = nullptr;
    SceneObject* boss = nullptr;
    SceneObject* lootBag = nullptr;
    std::vector<vLootType> loot;
};

SceneObject& BuildSpawnedEnemy(World& world, engine::Transform& holder, const SpawnedEnemyRow& row) {
    SceneObject& enemy = world.CreateObject(row.name, &holder);
    // Made on the first call and kept from then on, so all three templates are given the same one.
    static const auto animator = MakeEnemyAnimator();
    zkControlAIMelee& ai = AddEnemyBody(enemy, animator);
    ai.maxHealth = row.health;
    // Set along with the maximum, so that a copy starts at full health.
    ai.currentHealth = static_cast<float>(row.health);
    ai.damage = vDamage(row.damage, true);
    ai.maxDetectDistance = row.detect;
    ai.fieldOfView = 360;
    // Greater than the detect distance (30 m against 24), so a hero who steps just out of sight
    // range is not dropped at once.
    ai.lostTargetDistance = row.lostDistance;
    return enemy;
}

Templates BuildTemplates(World& world) {
    SceneObject& holder = world.CreateObject("SpawnerTemplates");
    // Switched off before anything hangs under it, so that no template is ever live in the scene,
    // even while it is being built.
    holder.SetActive(false);
    Templates templates;
    templates.enemy = &BuildSpawnedEnemy(world, holder.transform(), kSpawnedEnemy);
    templates.brute = &BuildSpawnedEnemy(world, holder.transform(), kSpawnedBrute);
    templates.boss = &BuildSpawnedEnemy(world, holder.transform(), kSpawnedBoss);
    SceneObject& bag = world.CreateObject("LootBag", &holder.transform());
    auto& trigger = bag.AddComponent<engine::BoxCollider>();
    trigger.SetSize({1, 1, 1});
    // Raised by half its height, so the box stands on the bag's origin instead of sinking halfway
    // into the ground.
    trigger.SetCenter({0, 0.5f, 0});
    trigger.SetIsTrigger(true);
    bag.AddComponent<vItemCollection>().destroyAfter = true;
    templates.lootBag = &bag;
    for (const LootRow& row : kDistrictLoot) {
        auto item = std::make_shared<vItem>();
        item->id = row.id;
        item->name = row.name;
        item->stackable = row.stackable;
        vLootType& loot = templates.loot.emplace_back(std::move(item));
        // With the maximum exclusive, coins (1, 4) come one to three at a time and a medkit (1, 2)
        // comes singly.
        loot.min = row.min;
        loot.max = row.max;
        loot.dropRate = row.dropRate;
    }
    return templates;
}

// Makes a new group on each call, holding one entry, so a caller can extend or change its own
// without touching another spawner's.
std::shared_ptr<vGroupAI> GroupOf(SceneObject& enemy) {
    auto group = std::make_shared<vGroupAI>();
    group->AIPrefab.emplace_back(&enemy, 100);
    return group;
}

// The wave countdown and the wave's number, at the top of the screen, empty until a countdown runs.
engine::Text& CountdownText(World& world, engine::Transform& canvas, const char* name, float below) {
    SceneObject& object = world.CreateObject(name, &canvas);
    auto& rect = engine::RectTransform::Of(object);
    // Both anchors sit at the top centre, so the size is taken as given and the position counts
    // from that point.
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetSizeDelta({240, 50});
    // Negative y runs down the screen: offsets 0 and 50 give -40 and -90, which stacks two 50-high
    // texts without overlap.
    rect.SetAnchoredPosition({0, -40 - below});
    return object.AddComponent<engine::Text>();
}

vSpawnerSettings& PlaceSpawner(World& world, engine::Transform& district, const char* name, const Vector3& at) {
    SceneObject& object = world.CreateObject(name, &district);
    object.transform().SetPosition(at);
    return object.AddComponent<vSpawnerSettings>();
}

// Called for the wave and zone spawners; the terrain spawner gets no loot. The rows are copied,
// while the bag stays the one shared template.
void GiveLoot(vSpawnerSettings& spawner, const Templates& templates) {
    spawner.EnableLootsystem = true;
    spawner.table = templates.loot;
    spawner.collectionObject = templates.lootBag;
}

void BuildWaveSpawner(World& world, engine::Transform& district, const Templates& templates) {
    vSpawnerSettings& spawner = PlaceSpawner(world, district, kWaveSpawner, kWaveSpawnerCentre);
    spawner.SpawnPosition = vPositionType::Manual;
    spawner.TypeSpawn = vSpawnerType::WavesSpawner;
    spawner.GenerateAIOnRadiusAreaSpawner = true;
    spawner.AIDetectPlayerRadius = kWaveRadius;
    spawner.MaxSpawn = kWaveSize;
    spawner.minutes = 0;
    spawner.seconds = 5;
    // Must match the number of waves added below.
    spawner.WavesSpawnerAmount = kWaves;
    const std::shared_ptr<vGroupAI> enemies = GroupOf(*templates.enemy);
    enemies->UseDropRate = false;
    // The group already holds the common enemy once, so this second entry and the brute make a
    // turn of three, which one wave of kWaveSize uses up exactly.
    enemies->AIPrefab.emplace_back(templates.enemy, 100);
    enemies->AIPrefab.emplace_back(templates.brute, 100);
    std::shared_ptr<vGroupAI> withBoss = GroupOf(*templates.enemy);
    withBoss->Boss = true;
    withBoss->AIBoss = vBoss(templates.boss, 1);
    // The first and last waves are handed the same group, so a change to it affects both.
    spawner.Waves.emplace_back(1, "First", false, kWaveSize, enemies);
    spawner.Waves.emplace_back(2, "Boss", true, kBossWaveSize, withBoss);
    // Has to stand between the second and third additions: here the back of the list is still the
    // boss wave.
    spawner.Waves.back().KillAllAiByKillingTheBoss = true;
    spawner.Waves.emplace_back(3, "Last", false, kWaveSize, enemies);
    for (const SpawnPointRow& row : kWavePoints) {
        SceneObject& point = world.CreateObject(row.name, &district);
        point.transform().SetPosition(row.position);
        spawner.TransfornManualPositionSpawn.emplace_back(&point.transform());
    }
    SceneObject& canvas = world.CreateObject("SpawnerCanvas");
    canvas.AddComponent<engine::Canvas>();
    spawner.TextTime = &CountdownText(world, canvas.transform(), "TextTime", 0);
    spawner.TextWave = &CountdownText(world, canvas.transform(), "TextWave", 50);
    GiveLoot(spawner, templates);
}

void BuildZoneSpawner(World& world, engine::Transform& district, const Templates& templates) {
    vSpawnerSettings& spawner = PlaceSpawner(world, district, kZoneSpawner, kZoneSpawnerCentre);
    spawner.SpawnPosition = vPositionType::MultipleZones;
    spawner.GenerateAIOnRadiusAreaSpawner = true;
    spawner.AIDetectPlayerRadius = kZoneDetectRadius;
    spawner.MaxSpawn = kZoneSize;
    // Only the minutes are set; the seconds keep the component's own default.
    spawner.minutes = 0;
    for (const SpawnPointRow& row : kSpawnZones) {
        SceneObject& centre = world.CreateObject(row.name, &district);
        centre.transform().SetPosition(row.position);
        // Recognises the first zone by its address in the layout array, so the loop must go on
        // taking rows by reference; with a copy this would be false for both.
        const bool north = &row == &kSpawnZones[0];
        // Both zones are passed the north size of 3, but the flag is true for the north one alone;
        // the south one falls back on the spawner's MaxSpawn of 2.
        spawner.ZoneToSpawn.emplace_back(row.name, &centre.transform(), kZoneRadius, north, kNorthZoneSize,
                                         GroupOf(*templates.enemy), false);
    }
    GiveLoot(spawner, templates);
    spawner.DestroyGameObject = true;  // a zone fills itself for as long as the hero stays: no bodies kept
}

void BuildTerrainSpawner(World& world, engine::Transform& district, const Templates& templates,
                         engine::Terrain& terrain) {
    vSpawnerSettings& spawner = PlaceSpawner(world, district, kTerrainSpawner, kTerrainSpawnerCentre);
    spawner.SpawnPosition = vPositionType::TerrainBiome;
    spawner.UsePoolingsystem = vGenerationSystem::Object_Pooling;
    spawner.AIPrefab = GroupOf(*templates.enemy);
    spawner.MaxSpawn = kTerrainPoolSize;
    spawner.KeepMaxSpawn = true;
    spawner.minutes = 0;
    spawner.AIDetectPlayerRadius = kTerrainDetectRadius;
    // Points to the component without owning it, so the terrain has to stay in the world as long
    // as this spawner.
    spawner.TerrainData = &terrain;
    // Four by four sites, each exactly on a terrain sample. The four with x 125 or 135 and z -135
    // or -125 lie at 4 m, above the 1 m limit, which leaves twelve for the pool of four.
    for (float z : kTerrainSiteZs)
        for (float x : kTerrainSiteXs) spawner.possibleTreeSites.push_back({x, 0, z});
    spawner.placing = vPlacingSetting::UseMaximumThresholdOnly;
    spawner.AttitudeToStopPlacing = kTerrainLowGround;
}

// Serves spawners and their zones alike, since both are spawn cycles; the caller passes null as
// the wave where there are none.
nlohmann::json DescribeCycle(vSpawnCycle& cycle, nlohmann::json wave) {
    int hidden = 0;
    const engine::Transform& pool = cycle.transform();
    for (std::size_t i = 0; i < pool.childCount(); ++i) {
        const SceneObject& child = pool.GetChild(i)->gameObject();
        const auto* pooled = child.GetComponent<vPooledObject>();
        // Counts a direct child only if it is pooled, not dead and itself switched off: of one
        // active, one switched-off living and one switched-off dead enemy, the result is 1.
        // Children without the pooled component are passed over.
        hidden += pooled && !pooled->onDeadAI && !child.activeSelf();
    }
    return {
        {"alive", cycle.spawned},
        {"spawnedInAll", cycle.spawnedInAll},
        {"wave", std::move(wave)},
        {"countdown", cycle.InitGame ? nlohmann::json(vSpawnCycle::CountdownText(cycle.m, cycle.s)) : nlohmann::json()},
        {"hidden", hidden}};
}

}  // namespace

// Terrain and templates come before the spawners that point to them. The Templates struct itself
// ends with this call, but the objects it names belong to the world and remain.
void BuildSpawnerDistrict(World& world, engine::Transform& level) {
    engine::Transform& district = world.CreateObject("SpawnerDistrict", &level).transform();
    BuildWalkableGround(world, district);
    PlaceBlock(world, kSpawnerHill, district);
    engine::Terrain& terrain = BuildTerrain(world, district);
    const Templates templates = BuildTemplates(world);
    BuildWaveSpawner(world, district, templates);
    BuildZoneSpawner(world, district, templates);
    BuildTerrainSpawner(world, district, templates, terrain);
}

void DescribeSpawners(nlohmann::json& summary) {
    const World* world = World::current;
    if (!world) return;
    std::vector<vSpawnerSettings*> spawners;
    world->FindObjectsOfType(spawners);
    if (spawners.empty()) return;
    // Indexing creates the key, so it waits until a spawner has been found; without a world or
    // spawners the summary is left untouched.
    nlohmann::json& described = summary["spawners"];
    for (vSpawnerSettings* spawner : spawners) {
        const bool waves = spawner->TypeSpawn == vSpawnerType::WavesSpawner;
        nlohmann::json entry = DescribeCycle(*spawner, waves ? nlohmann::json(spawner->ControlWave) : nlohmann::json());
        for (const vSpanerZone& row : spawner->ZoneToSpawn) {
            const engine::Transform* centre = row.TransfornZonePositionSpawn.get();
            // The build puts no vZonePosition on a centre, so a zone is listed only once its
            // centre has one. The "zones" key likewise appears with the first such zone.
            if (auto* zone = centre ? centre->gameObject().GetComponent<vZonePosition>() : nullptr)
                entry["zones"][centre->gameObject().name()] = DescribeCycle(*zone, nlohmann::json());
        }
        // Keyed by object name, so of two spawners with the same name only the later one would
        // remain.
        described[spawner->gameObject().name()] = std::move(entry);
    }
}

}  // namespace scenes::world
