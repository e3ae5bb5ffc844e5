// Zones: each keeps its own population, cap, countdown and radius, spawns within its square, has the
// spawner's shortest countdown, and passes itself with the spawner's events.
#include <cmath>

#include "SpawnerFixture.h"
#include "modes/spawner/vZonePosition.h"

namespace spawner_testing {
namespace {

class Zones : public SpawnerTest {
protected:
    // Two zones 200 m apart: the west one three strong, the east one at the spawner's cap of one.
    vSpawnerSettings& TwoZones(vGenerationSystem system) {
        SceneObject& enemy = Enemy("Enemy");
        west = &Point({-100, 0, 0});
        west->gameObject().SetName("West");
        east = &Point({100, 0, 0});
        east->gameObject().SetName("East");
        PlayerAt({0, 0, 0});
        vSpawnerSettings& spawner = Spawner({0, 0, 0}, [&](vSpawnerSettings& s) {
            s.SpawnPosition = vPositionType::MultipleZones;
            s.UsePoolingsystem = system;
            s.minutes = 0;
            s.seconds = 2;  // below the shortest countdown
            s.AIDetectPlayerRadius = 30;
            s.DisableAIOnRadiusDetection = false;
            s.ZoneToSpawn.emplace_back("west", west, 15, true, 3, Group({{&enemy, 100}}), false);
            s.ZoneToSpawn.emplace_back("east", east, 15, false, 3, Group({{&enemy, 100}}), false);
        });
        spawner.onPlayerEnterRadiusAreaSpawner.AddListener(
            [&](SceneObject* zone) { crossings += "in " + zone->name() + ";"; });
        spawner.onPlayerExitRadiusAreaSpawner.AddListener(
            [&](SceneObject* zone) { crossings += "out " + zone->name() + ";"; });
        spawner.onSpawn.AddListener([&](SceneObject* zone) { spawns += zone->name() + ";"; });
        Step();
        return spawner;
    }
    vZonePosition& Zone(engine::Transform* centre) { return *centre->gameObject().GetComponent<vZonePosition>(); }

    engine::Transform* west = nullptr;
    engine::Transform* east = nullptr;
    std::string crossings, spawns;
};

TEST_F(Zones, EachZoneKeepsItsOwnPopulationWithinItsSquareAndPassesItselfWithTheEvents) {
    TwoZones(vGenerationSystem::Instantiate_All_Objects);
    StepSeconds(4.9);  // 5 s at least, as the spawner's own countdown
    EXPECT_EQ(Zone(west).spawnedInAll + Zone(east).spawnedInAll, 0);
    StepSeconds(0.3);
    EXPECT_EQ(Zone(west).spawned, 3);
    EXPECT_EQ(Zone(east).spawned, 1);
    EXPECT_EQ(spawns, "West;East;");
    for (vZonePosition* zone : {&Zone(west), &Zone(east)})
        for (SceneObject* made : Made(*zone)) {
            const Vector3 offset = made->transform().position() - zone->transform().position();
            EXPECT_TRUE(std::abs(offset.x) <= 15 && std::abs(offset.z) <= 15);
        }
    Step();
    Kill(*Made(Zone(west))[0]);
    StepSeconds(6);  // a zone refills once it is empty
    EXPECT_EQ(Zone(west).spawned, 2);
    for (SceneObject* made : Made(Zone(west))) Kill(*made);
    StepSeconds(6);
    EXPECT_EQ(Zone(west).spawned, 3);
    EXPECT_EQ(Zone(east).spawnedInAll, 1);  // the other zone untouched

    PlayerAt({-100, 0, 10});
    Step();
    PlayerAt({0, 0, 0});
    Step();
    EXPECT_EQ(crossings, "in West;out West;");
}

TEST_F(Zones, WithAPoolEachZoneMakesItsOwnAtStartAndReArmsOnlyItsOwnDead) {
    TwoZones(vGenerationSystem::Object_Pooling);
    EXPECT_EQ(Zone(west).spawned, 3);
    EXPECT_EQ(Zone(east).spawned, 1);
    EXPECT_EQ(spawns, "");  // pools come without the event
    Step();
    for (SceneObject* made : Made(Zone(east))) Kill(*made);
    StepSeconds(10.5);
    EXPECT_EQ(Zone(east).spawned, 1);
    EXPECT_EQ(Zone(east).spawnedInAll, 2);
    EXPECT_EQ(Zone(west).spawnedInAll, 3);
    EXPECT_EQ(Made(Zone(east)).size(), 1u);  // re-armed, not made anew
}

}  // namespace
}  // namespace spawner_testing
