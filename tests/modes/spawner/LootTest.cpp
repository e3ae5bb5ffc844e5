// What a death leaves: each loot row at its rate, in percent, all in one container where the body
// fell; no container without its template; and a wave boss that takes every living enemy with it.
#include <memory>

#include "SpawnerFixture.h"
#include "kits/third_person/inventory/vItem.h"
#include "kits/third_person/inventory/vItemCollection.h"

namespace spawner_testing {
namespace {

class Loot : public SpawnerTest {
protected:
    static std::shared_ptr<vItem> Item(int id, bool stackable) {
        auto item = std::make_shared<vItem>();
        item->id = id;
        item->stackable = stackable;
        return item;
    }
    // The rate is a percentage for this row alone, not a weight against the other rows. The amount
    // runs from min up to but not including max: 1 and 3 give 1 or 2, while 2 and 3 give 2 each
    // time.
    static vLootType Row(std::shared_ptr<vItem> item, int rate, int min, int max) {
        vLootType row(std::move(item));
        row.dropRate = rate;
        row.min = min;
        row.max = max;
        return row;
    }
    // A spawner of two enemies near the player (manual, waves of one row each), with loot.
    vSpawnerSettings& WithLoot(const std::function<void(vSpawnerSettings&)>& configure) {
        SceneObject& enemy = Enemy("Enemy");
        // The template is an item collection too, yet it must stay out of what Containers() finds:
        // the tests expect an item in each container found, and exactly one container after a
        // single death.
        SceneObject& container = Create("LootBag", templates);
        container.AddComponent<vItemCollection>();
        PlayerAt({500, 0, 0});
        vSpawnerSettings& spawner = Spawner({0, 0, 0}, [&](vSpawnerSettings& s) {
            s.SpawnPosition = vPositionType::Automatic;
            s.AIPrefab = Group({{&enemy, 100}});
            s.MaxSpawn = 2;
            s.minutes = 0;
            s.DisableAIOnRadiusDetection = false;
            s.EnableLootsystem = true;
            s.collectionObject = &container;
            // Comes after the defaults, so a test can clear the container, or read the enemy group
            // back and build waves from it.
            configure(s);
        });
        // Added once the spawner is placed and before any enemy dies. The count belongs to the
        // fixture, so it runs on over several spawners in one test unless it is reset.
        spawner.onCreate.AddListener([&] { ++containersMade; });
        return spawner;
    }
    std::vector<vItemCollection*> Containers() {
        std::vector<vItemCollection*> found;
        world().FindObjectsOfType(found);
        return found;
    }
    int containersMade = 0;
};

TEST_F(Loot, EachRowDropsAtItsRateInPercentAndAllOfADeathGoIntoOneContainer) {
    vSpawnerSettings& spawner = WithLoot([&](vSpawnerSettings& s) {
        // One row that drops at each death, one that must not drop at all and one at 1 percent, so
        // the contents of a container show which rows were drawn.
        s.table = {Row(Item(1, true), 100, 1, 3), Row(Item(2, false), 0, 1, 1), Row(Item(3, false), 1, 2, 3)};
    });
    ASSERT_TRUE(StepUntil(6, [&] { return spawner.spawned == 2; }));
    vPooledObject& dead = *Made(spawner)[0]->GetComponent<vPooledObject>();
    constexpr int kDeaths = 2000;
    // The loot is asked for directly, 2000 times from one enemy that is still alive. This gives
    // enough draws for a 1 percent rate without killing and refilling, and leaves the population
    // alone.
    for (int i = 0; i < kDeaths; ++i) dead.SpawnLoot(&dead.gameObject());
    EXPECT_EQ(containersMade, kDeaths);  // the first row always drops
    int withThird = 0;
    for (vItemCollection* container : Containers()) {
        ASSERT_FALSE(container->items.empty());
        const vItemReference& first = container->items[0];
        EXPECT_EQ(first.id, 1);
        EXPECT_TRUE(first.amount == 1 || first.amount == 2);  // stackable: once, with its amount
        // A single entry means that only the first row dropped. Otherwise there must be exactly
        // three: the first row's one and the third row's two, with no entry of item 2.
        if (container->items.size() == 1) continue;
        ++withThird;
        ASSERT_EQ(container->items.size(), 3u);  // not stackable: twice, one each
        for (std::size_t i = 1; i < 3; ++i) EXPECT_TRUE(container->items[i].id == 3 && container->items[i].amount == 1);
    }
    // 2000 deaths at 1 percent give 20 on average with a standard deviation of about 4.5, so 5 to
    // 35 is a margin of more than three.
    EXPECT_NEAR(withThird, kDeaths / 100, 15);  // one death in a hundred
}

TEST_F(Loot, ADeathLeavesItsContainerWhereItFellAndWithoutATemplateTheLootIsSkipped) {
    for (const bool template_ : {true, false}) {
        SCOPED_TRACE(template_ ? "with a container" : "without one");
        // The case before has already counted its container.
        containersMade = 0;
        vSpawnerSettings& spawner = WithLoot([&](vSpawnerSettings& s) {
            s.table = {Row(Item(1, false), 100, 1, 1)};
            if (!template_) s.collectionObject = nullptr;
        });
        ASSERT_TRUE(StepUntil(6, [&] { return spawner.spawned == 2; }));
        Step();
        SceneObject& enemy = *Made(spawner)[0];
        Kill(enemy);
        Step();
        EXPECT_EQ(containersMade, template_ ? 1 : 0);
        if (template_) {
            ASSERT_EQ(Containers().size(), 1u);
            // The enemy's object is still there a frame after its death, so its position can be
            // compared with the container's.
            EXPECT_TRUE(Containers()[0]->transform().position() == enemy.transform().position());
            Containers()[0]->gameObject().SetActive(false);
        } else {
            // The missing container is reported as a warning, and the death itself goes through
            // without it.
            EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                               "Spawner: no loot container (collectionObject, an item collection) is set; the loot "
                               "is skipped."));
        }
        spawner.gameObject().SetActive(false);
    }
}

TEST_F(Loot, AWaveBossWhoseRowAsksForItTakesEveryLivingEnemyWithItEachDroppingItsLoot) {
    SceneObject& boss = Enemy("Boss");
    vSpawnerSettings& spawner = WithLoot([&](vSpawnerSettings& s) {
        s.TypeSpawn = vSpawnerType::WavesSpawner;
        s.WavesSpawnerAmount = 2;
        // Takes the enemy template back out of the group that WithLoot has just set, so that the
        // waves use the same enemy with a boss added.
        auto withBoss = Group({{s.AIPrefab->AIPrefab[0].AIPrefab.get(), 100}});
        withBoss->Boss = true;
        withBoss->AIBoss = vBoss(&boss, 1);
        s.Waves.emplace_back(1, "first", false, 1, withBoss);
        // back() is the first wave only until the next row is added, so the flag has to be set
        // here. The second wave is left with its default.
        s.Waves.back().KillAllAiByKillingTheBoss = true;
        s.Waves.emplace_back(2, "second", false, 1, withBoss);
        s.table = {Row(Item(1, false), 100, 1, 1)};
    });
    ASSERT_TRUE(StepUntil(6, [&] { return spawner.ControlWave == 1; }));
    Step();
    SceneObject* theBoss = nullptr;
    // The boss is found by the flag on its pooled component. The component is used without a
    // check, so each child of the spawner must have one.
    for (std::size_t i = 0; i < spawner.transform().childCount(); ++i)
        if (SceneObject& child = spawner.transform().GetChild(i)->gameObject();
            child.GetComponent<vPooledObject>()->Boss)
            theBoss = &child;
    ASSERT_NE(theBoss, nullptr);
    // Two enemies, though a boss stands beside them: it is not part of the count.
    EXPECT_EQ(spawner.spawned, 2);
    Kill(*theBoss);
    // Only the boss is killed by the test. These frames let its death reach the two enemies and
    // theirs be counted.
    Step(2);
    EXPECT_EQ(spawner.spawned, 0);
    // The table's only row has a rate of 100, so each death leaves one container: 1 for the boss
    // and 2 for the enemies. An enemy merely removed, without dying, would leave the count short.
    EXPECT_EQ(containersMade, 3);  // the boss's and each enemy's
}

}  // namespace
}  // namespace spawner_testing
