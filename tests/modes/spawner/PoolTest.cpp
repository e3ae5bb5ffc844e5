// Spawned objects in and out of the pool: a dead member hidden (or destroyed) 5 s after its death and
// re-armed by a later batch, living members never taken over, far ones hidden, and spawned items
// taken and re-armed.
#include <memory>

#include "SpawnerFixture.h"
#include "kits/third_person/character/vDestroyGameObject.h"
#include "kits/third_person/inventory/vItem.h"
#include "kits/third_person/inventory/vItemCollection.h"

namespace spawner_testing {
namespace {

class Pool : public SpawnerTest {
protected:
    // A pool of three, kept full, around the origin; the player far away.
    vSpawnerSettings& PoolOfThree(bool destroyDead) {
        SceneObject& enemy = Enemy("Enemy");
        enemy.AddComponent<vDestroyGameObject>().delay = 1;  // the package's own end of a body, which the pool removes
        PlayerAt({500, 0, 0});
        return Spawner({0, 0, 0}, [&](vSpawnerSettings& s) {
            s.SpawnPosition = vPositionType::Automatic;
            s.UsePoolingsystem = vGenerationSystem::Object_Pooling;
            s.AIPrefab = Group({{&enemy, 100}});
            s.MaxSpawn = 3;
            s.KeepMaxSpawn = true;
            s.minutes = 0;
            s.DisableAIOnRadiusDetection = false;
            s.DestroyGameObject = destroyDead;
        });
    }
    static RecordingAI& AI(SceneObject& object) { return *object.GetComponent<RecordingAI>(); }
};

TEST_F(Pool, ADeadMemberIsHiddenFiveSecondsAfterItsDeathAndReArmedByTheNextBatch) {
    vSpawnerSettings& spawner = PoolOfThree(false);
    Step(2);
    const std::vector<SceneObject*> pool = Made(spawner);  // made at start
    ASSERT_EQ(pool.size(), 3u);
    EXPECT_EQ(spawner.spawned, 3);
    StepSeconds(2);
    for (SceneObject* member : pool) {
        EXPECT_TRUE(member->activeSelf());  // the self-destruction is gone
        EXPECT_FALSE(AI(*member).removeComponentsAfterDie);
        EXPECT_EQ(&member->transform().parent()->gameObject(), &spawner.gameObject());
    }
    SceneObject& dead = *pool[0];
    Kill(dead);
    Step();
    EXPECT_EQ(spawner.spawned, 2);
    EXPECT_FALSE(AI(dead).enabled());
    StepSeconds(4.9);
    EXPECT_TRUE(dead.activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(dead.activeSelf());
    EXPECT_TRUE(AI(dead).enabled());
    EXPECT_EQ(AI(dead).ragdollResets, 1);

    ASSERT_TRUE(StepUntil(5.5, [&] { return spawner.spawned == 3; }));  // the pool's 10 s countdown from the death
    EXPECT_TRUE(dead.activeSelf());
    EXPECT_FALSE(dead.GetComponent<vPooledObject>()->onDeadAI);
    EXPECT_EQ(dead.GetComponent<vHealthController>()->currentHealth, 100);
    EXPECT_EQ(AI(dead).behaviourResets, 1);
    for (SceneObject* living : {pool[1], pool[2]}) EXPECT_EQ(AI(*living).behaviourResets, 0);  // never taken over
    EXPECT_EQ(Made(spawner).size(), 3u);
}

TEST_F(Pool, ADeadMemberDestroyedFiveSecondsAfterItsDeathIsNeverReArmed) {
    vSpawnerSettings& spawner = PoolOfThree(true);
    Step(2);
    const engine::Ref<SceneObject> dead = Made(spawner)[0];
    Kill(*dead);
    StepSeconds(4.9);
    EXPECT_TRUE(dead);
    StepSeconds(0.2);
    EXPECT_FALSE(dead);
    StepSeconds(12);  // a batch came and found no dead member to re-arm
    EXPECT_EQ(spawner.spawned, 2);
    EXPECT_EQ(spawner.spawnedInAll, 3);
}

TEST_F(Pool, LivingEnemiesBeyondTheRadiusHideAndShowAgainNearerWhileTheDeadAreLeftAlone) {
    SceneObject& enemy = Enemy("Enemy");
    PlayerAt({500, 0, 0});
    vSpawnerSettings& spawner = Spawner({0, 0, 0}, [&](vSpawnerSettings& s) {
        s.SpawnPosition = vPositionType::Automatic;
        s.AIPrefab = Group({{&enemy, 100}});
        s.AutomaticPositionSpawnRadius = 5;
        s.AIDetectPlayerRadius = 30;
        s.MaxSpawn = 3;
        s.minutes = 0;
    });
    ASSERT_TRUE(StepUntil(6, [&] { return spawner.spawned == 3; }));
    Step(2);
    const std::vector<SceneObject*> made = Made(spawner);
    for (SceneObject* object : made) EXPECT_FALSE(object->activeSelf()) << "made far from the player";
    PlayerAt({0, 0, 10});
    Step();
    for (SceneObject* object : made) EXPECT_TRUE(object->activeSelf()) << "near the player";
    Kill(*made[0]);
    Step();
    PlayerAt({500, 0, 0});
    Step();
    EXPECT_TRUE(made[0]->activeSelf()) << "dead: left to its own 5 s";
    EXPECT_FALSE(made[1]->activeSelf());
    EXPECT_FALSE(made[2]->activeSelf());
}

TEST_F(Pool, ASpawnedItemTakenIsHiddenAndUncountedAndAPoolKeepsItForALaterBatch) {
    SceneObject& pickUp = Create("Medkit", templates);
    pickUp.AddComponent<vItemCollection>().destroyAfter = true;
    auto item = std::make_shared<vItem>();
    item->id = 4;
    item->dropObject = &pickUp;
    PlayerAt({500, 0, 0});
    vSpawnerSettings& spawner = Spawner({0, 0, 0}, [&](vSpawnerSettings& s) {
        s.SpawnPosition = vPositionType::Automatic;
        s.SpawnType = vTypeSpawner::Palomir_Item;
        s.UsePoolingsystem = vGenerationSystem::Object_Pooling;
        s.table.emplace_back(item);
        s.KeepMaxSpawn = true;
        s.minutes = 0;
        s.DisableAIOnRadiusDetection = false;
    });
    Step(2);
    ASSERT_EQ(Made(spawner).size(), 1u);
    SceneObject& spawned = *Made(spawner)[0];
    auto& collection = *spawned.GetComponent<vItemCollection>();
    EXPECT_FALSE(collection.destroyAfter);   // kept for the pool
    collection.OnPressActionInput.Invoke();  // the player uses it
    EXPECT_FALSE(spawned.activeSelf());
    EXPECT_EQ(spawner.spawned, 0);
    ASSERT_TRUE(StepUntil(11, [&] { return spawner.spawned == 1; }));
    EXPECT_TRUE(spawned.activeSelf());
    EXPECT_FALSE(spawned.GetComponent<vPooledObject>()->onDeadAI);
}

}  // namespace
}  // namespace spawner_testing
