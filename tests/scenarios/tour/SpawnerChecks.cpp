// The tour in the spawner district: the wave spawner's countdown and first wave, two enemies beaten
// leaving their loot, and the brute left behind hidden once the hero has flown beyond the radius.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "abilities/core/zkControlAIMelee.h"
#include "abilities/flying/zkSoftFlying.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "kits/third_person/health/vHealthController.h"
#include "kits/third_person/inventory/vItemCollection.h"

namespace scenarios {

namespace {

std::vector<vItemCollection*> LootBags(engine::World& world) {
    std::vector<vItemCollection*> bags;
    world.FindObjectsOfType(bags);
    return bags;
}

}  // namespace

void CheckSpawner(SegmentRun& run) {
    engine::World& world = run.world();
    const auto waves = [&] { return run.Described()["spawners"]["WaveSpawner"]; };
    const engine::Text& countdown = *world.Find("TextTime")->GetComponent<engine::Text>();
    run.ExpectBy(1.1, "the countdown shown",
                 [&] { return countdown.text() == "0:04" && waves()["countdown"] == "0:04"; });
    run.ExpectBy(6, "the first wave, three strong", [&] {
        const nlohmann::json spawner = waves();
        return spawner["wave"] == 1 && spawner["alive"] == 3 &&
               world.Find("TextWave")->GetComponent<engine::Text>()->text() == "Wave 1";
    });
    engine::SceneObject* brute = world.Find("SpawnedBrute");
    ASSERT_NE(brute, nullptr);
    run.ExpectBy(10.5, "the brute after the hero",
                 [&] { return brute->GetComponent<zkControlAIMelee>()->CurrentTarget() == &run.Hero().transform(); });
    run.ExpectBy(14.5, "the two common enemies beaten, each leaving its bag of loot", [&] {
        const std::vector<vItemCollection*> bags = LootBags(world);
        return waves()["alive"] == 1 && bags.size() == 2 && !bags[0]->items.empty() && !bags[1]->items.empty();
    });
    EXPECT_FALSE(brute->GetComponent<vHealthController>()->isDead);
    auto& flying = *run.Hero().GetComponent<zkSoftFlying>();
    run.ExpectBy(23.5, "the hero flown away and the brute hidden beyond the radius",
                 [&] { return flying.isOnAction && !brute->activeSelf() && waves()["hidden"] == 1; });
    EXPECT_EQ(waves()["wave"], 1);  // the next wave waits for the brute
    EXPECT_GT(run.Hero().GetComponent<vHealthController>()->currentHealth, 50);
    // The district's other spawners, far from the fight, keep still: no zone has spawned, and the
    // terrain's pool stands hidden.
    const nlohmann::json spawners = run.Described()["spawners"];
    EXPECT_EQ(spawners["ZoneSpawner"]["zones"]["SpawnZone_North"]["spawnedInAll"], 0);
    EXPECT_EQ(spawners["ZoneSpawner"]["zones"]["SpawnZone_South"]["spawnedInAll"], 0);
    EXPECT_EQ(spawners["TerrainSpawner"]["hidden"], 4);
}

}  // namespace scenarios
