// The spawner's continuous cycle: when a refill is due, how large a batch is, where the player must be,
// the first spawn by the frame counter, and a countdown that ends with the population full.
#include <algorithm>
#include <set>

#include "SpawnerFixture.h"
#include "modes/spawner/vObjectPooling.h"

namespace spawner_testing {
namespace {

class ContinuousCycle : public SpawnerTest {
protected:
    // An automatic spawner at the origin, radius 80, with a 5 s countdown, the player far outside.
    vSpawnerSettings& Continuous(const std::function<void(vSpawnerSettings&)>& configure, bool ai = true) {
        SceneObject& enemy = Enemy("Enemy", ai);
        PlayerAt({500, 0, 0});
        return Spawner({0, 0, 0}, [&](vSpawnerSettings& s) {
            s.SpawnPosition = vPositionType::Automatic;
            s.AIPrefab = Group({{&enemy, 100}});
            s.minutes = 0;
            s.seconds = 5;
            s.DisableAIOnRadiusDetection = false;
            configure(s);
        });
    }
    // The next batch, within a countdown and the frames before it.
    bool NextBatch(vSpawnCycle& spawner) {
        const int before = spawner.spawnedInAll;
        const bool came = StepUntil(5.5, [&] { return spawner.spawnedInAll > before; });
        Step();  // the new ones start
        return came;
    }
    void KillAll(vSpawnCycle& spawner) {
        for (SceneObject* made : Made(spawner)) Kill(*made);
        Step();
    }
};

TEST_F(ContinuousCycle, ARefillIsDueAtTheFirstDeathWithKeepMaxSpawnElseOnceAllAreDead) {
    // An enemy without AI is seen dying by its health all the same.
    for (const auto& [keep, ai] : {std::pair{true, true}, std::pair{false, true}, std::pair{true, false}}) {
        SCOPED_TRACE(::testing::Message() << (keep ? "KeepMaxSpawn" : "refill when empty") << (ai ? "" : ", no AI"));
        vSpawnerSettings& spawner = Continuous(
            [&](vSpawnerSettings& s) {
                s.MaxSpawn = 4;
                s.KeepMaxSpawn = keep;
            },
            ai);
        ASSERT_TRUE(NextBatch(spawner));
        EXPECT_EQ(spawner.spawned, 4);
        Kill(*Made(spawner)[0]);
        EXPECT_EQ(NextBatch(spawner), keep);
        EXPECT_EQ(spawner.spawned, keep ? 4 : 3);
        EXPECT_EQ(spawner.spawnedInAll, keep ? 5 : 4);  // the refill made only the one missing
        KillAll(spawner);
        ASSERT_TRUE(NextBatch(spawner));
        EXPECT_EQ(spawner.spawned, 4);
        spawner.gameObject().SetActive(false);
    }
}

TEST_F(ContinuousCycle, RandomBatchesAreOneToOneBelowMaxSpawn) {
    for (const auto& [maxSpawn, sizes] : {std::pair{1, std::set<int>{1}}, std::pair{5, std::set<int>{1, 2, 3, 4}}}) {
        vSpawnerSettings& spawner = Continuous([&](vSpawnerSettings& s) {
            s.MaxSpawn = maxSpawn;
            s.RandomMaxSpawner = true;
        });
        std::set<int> seen;
        for (int batch = 0; batch < 12; ++batch) {
            ASSERT_TRUE(NextBatch(spawner));
            seen.insert(spawner.spawned);
            KillAll(spawner);
        }
        EXPECT_TRUE(std::includes(sizes.begin(), sizes.end(), seen.begin(), seen.end())) << "MaxSpawn " << maxSpawn;
        EXPECT_GE(seen.size(), std::min<std::size_t>(sizes.size(), 3));  // drawn, not fixed
        spawner.gameObject().SetActive(false);
    }
}

TEST_F(ContinuousCycle, ThePlayerMustBeOutsideOrInsideAndNearEnoughAsTheSpawnerSays) {
    struct Case {
        bool insideOnly;  // GenerateAIOnRadiusAreaSpawner
        float at;         // m from the spawner
        bool spawns;
    };
    // Radius 80: inside is nearer than 80; a player inside lets the countdown start within 85.
    for (const Case& c : {Case{true, 84, false}, Case{true, 79, true}, Case{false, 79, false}, Case{false, 84, true}}) {
        SCOPED_TRACE(::testing::Message() << (c.insideOnly ? "inside only, " : "outside only, ") << c.at << " m");
        vSpawnerSettings& spawner = Continuous([&](vSpawnerSettings& s) {
            s.AIDetectPlayerRadius = 80;
            s.GenerateAIOnRadiusAreaSpawner = c.insideOnly;
        });
        PlayerAt({c.at, 0, 0});
        StepSeconds(6);
        EXPECT_EQ(spawner.spawnedInAll > 0, c.spawns);
        EXPECT_EQ(spawner.PlayerInArea, c.at < 80);
        spawner.gameObject().SetActive(false);
    }
}

TEST_F(ContinuousCycle, TheFirstBatchWaitsForItsFrameCounterAndTheCountdownThatFollowsTicksOnceASecond) {
    vSpawnerSettings& spawner = Continuous([&](vSpawnerSettings& s) {
        s.TimeToFirtSpawn = true;
        s.SecondsFistSpawn = 100;  // frames
        s.MaxSpawn = 2;
    });
    Step(99);  // the gate is open from the first frame
    EXPECT_EQ(spawner.spawnedInAll, 0);
    Step();
    EXPECT_EQ(spawner.spawnedInAll, 2);
    Step();
    KillAll(spawner);  // at once: the next countdown starts while the first one's tick is still pending
    const int frames = [&] {
        int counted = 0;
        while (spawner.spawnedInAll == 2 && counted < 1000) Step(), ++counted;
        return counted;
    }();
    // The respawn counter's 10 frames, then 5 s.
    EXPECT_NEAR(frames, 10 + 5 * 60, 3);
}

TEST_F(ContinuousCycle, ACountdownThatEndsWithThePopulationFullGoesOnButABossCanStopTheSpawnerForGood) {
    SceneObject& boss = Enemy("Boss");
    vSpawnerSettings& spawner = Continuous([&](vSpawnerSettings& s) {
        s.MaxSpawn = 2;
        s.DeactivateGeneratorKillingBoss = true;
        s.AIPrefab->Boss = true;
        s.AIPrefab->AIBoss = vBoss(&boss, 1);
    });
    ASSERT_TRUE(NextBatch(spawner));
    spawner.incrementObjectsDestroyed();  // as a scene event may: a countdown while full
    StepSeconds(6);
    EXPECT_EQ(spawner.spawnedInAll, 2);
    EXPECT_EQ(spawner.ControlUpdate, 1);  // ready for the next one
    KillAll(spawner);
    ASSERT_TRUE(NextBatch(spawner));
    EXPECT_EQ(spawner.spawned, 2);

    SceneObject* theBoss = nullptr;
    for (std::size_t i = 0; i < spawner.transform().childCount(); ++i) {
        SceneObject& child = spawner.transform().GetChild(i)->gameObject();
        if (child.GetComponent<vObjectPooling>()->Boss) theBoss = &child;
    }
    ASSERT_NE(theBoss, nullptr);  // made once, with the first batch
    Kill(*theBoss);
    Step();
    EXPECT_EQ(spawner.MaxSpawn, 0);
    EXPECT_EQ(spawner.spawned, 2);  // a boss does not count
    KillAll(spawner);
    StepSeconds(12);
    EXPECT_EQ(spawner.spawnedInAll, 4);
    EXPECT_EQ(spawner.ControlUpdate, 2);
}

}  // namespace
}  // namespace spawner_testing
