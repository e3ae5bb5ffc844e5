// The spawner district of the scene's recipe: its zones fill when the hero comes near, and its terrain
// pool stands on the low ground only and refills itself.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/EngineTest.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/third_person/health/vHealthController.h"
#include "modes/spawner/vSpawnerSettings.h"
#include "modes/spawner/vZonePosition.h"
#include "scenes/world/SpawnerBuilder.h"
#include "scenes/world/SpawnerLayout.h"

namespace {

using engine::Vector3;
using namespace scenes::world;

// The player is a bare object with no hero components, so the tests bring the hero near or far
// just by moving its transform.
class SpawnerDistrictTest : public engine::testing::EngineTest {
protected:
    SpawnerDistrictTest() {
        Block("Ground", {100, -0.5f, -90}, {120, 1, 140});
        Build([&](engine::World& world) {
            BuildSpawnerDistrict(world, world.CreateObject("Level").transform());
            // The hub and player are made in the same build as the district, and the player is
            // handed to the hub afterwards, before a test takes its first step.
            hub = &world.CreateObject("HeroPlayerSkinsHandler").AddComponent<HeroPlayerSkinsHandler>();
            hub->InterstitalTimer = 3600;  // s: no offer in the test's time
            player = &world.CreateObject("Player");
        });
        player->transform().SetPosition(kSpawnerDistrictArrival);
        hub->SelectedPlayer = player;
    }
    // Dereferences both lookups unchecked: the name must belong to an object of the district that
    // carries the settings component.
    Quelvora::vSpawnerSettings& Spawner(const char* name) {
        return *world().Find(name)->GetComponent<Quelvora::vSpawnerSettings>();
    }

    // Borrowed pointers to what the constructor created in the world; the fixture doesn't delete
    // them.
    HeroPlayerSkinsHandler* hub = nullptr;
    engine::SceneObject* player = nullptr;
};

// The first wait shows that time alone fills neither zone. The second, with the player 10 units
// from the first zone along x, shows that being near does, and that it fills just the zone
// approached.
TEST_F(SpawnerDistrictTest, AZoneFillsOnceTheHeroIsNearAndTheOtherWaits) {
    StepSeconds(6);
    auto& north = *world().Find(kSpawnZones[0].name)->GetComponent<Quelvora::vZonePosition>();
    auto& south = *world().Find(kSpawnZones[1].name)->GetComponent<Quelvora::vZonePosition>();
    EXPECT_EQ(north.spawnedInAll + south.spawnedInAll, 0);  // the hero far from both
    player->transform().SetPosition(kSpawnZones[0].position + Vector3(10, 0, 0));
    StepSeconds(5.5);
    EXPECT_EQ(north.spawned, kNorthZoneSize);
    EXPECT_EQ(south.spawnedInAll, 0);
}

// Follows the pool through three stages: placed but hidden while the player is far, shown once the
// player is at the centre, and refilled after one of its members is beaten.
TEST_F(SpawnerDistrictTest, TheTerrainPoolStandsOnTheLowGroundAndABeatenOneComesBack) {
    Quelvora::vSpawnerSettings& terrain = Spawner(kTerrainSpawner);
    Step(2);
    // An assertion rather than an expectation, since the test later indexes the first row of the
    // pool.
    ASSERT_EQ(terrain.spawned, kTerrainPoolSize);
    // Compares in plan only, leaving the height to the check on y below. Distances are taken from
    // the centre against half the size: for a side of 20, a point 9 away is on the hill and one
    // exactly 10 away is not.
    const auto onTheHill = [](const Vector3& at) {
        const Vector3 half = kSpawnerHill.size * 0.5f;
        return std::abs(at.x - kSpawnerHill.centre.x) < half.x && std::abs(at.z - kSpawnerHill.centre.z) < half.z;
    };
    for (const Quelvora::vFsmAI& row : terrain.PoolingSpawnedList) {
        const Vector3 at = row.AIPrefab->transform().position();
        EXPECT_FALSE(onTheHill(at)) << at.x << ", " << at.z;
        EXPECT_LT(at.y, kTerrainLowGround);
        EXPECT_FALSE(row.AIPrefab->activeSelf());  // the hero is far: hidden
    }
    player->transform().SetPosition(kTerrainSpawnerCentre);
    Step(2);  // shown, and started
    // The reference is kept to the end so that the last check is on this same object: the refill
    // has to bring the beaten one back, not merely restore the count with another.
    engine::SceneObject& beaten = *terrain.PoolingSpawnedList[0].AIPrefab;
    ASSERT_TRUE(beaten.activeSelf());
    beaten.GetComponent<vHealthController>()->ChangeHealth(0);
    Step();
    EXPECT_EQ(terrain.spawned, kTerrainPoolSize - 1);
    // The count was one short a step after the beating; this wait leaves time for the refill.
    StepSeconds(10.5);
    EXPECT_EQ(terrain.spawned, kTerrainPoolSize);
    EXPECT_TRUE(beaten.activeSelf());
}

}  // namespace
