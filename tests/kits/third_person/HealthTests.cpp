// The health controller on its own (the base of characters and vehicles) and the damage record's
// delivery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "kits/third_person/character/vDestroyGameObject.h"
#include "kits/third_person/health/vHealthController.h"

namespace tptest {
namespace {

using namespace engine;

// Adds no behaviour of its own, so what the tests see is the base controller's.
class Health final : public vHealthController {
    ENGINE_COMPONENT(Health)
};

class HealthTest : public engine::testing::EngineTest {
protected:
    // The maximum is set inside the build, before the first step, so the component starts with it:
    // 100 gives a current health of 100, and a negative value has already been corrected when this
    // returns.
    Health& MakeHealth(int maxHealth = 100) {
        Health* health = nullptr;
        Build([&](World& world) {
            health = &world.CreateObject("Crate").AddComponent<Health>();
            health->maxHealth = maxHealth;
        });
        Step();
        return *health;
    }
};

TEST_F(HealthTest, DamageEventsComeInOrderAndAHitOnTheDeadStillReportsItself) {
    Health& health = MakeHealth();
    std::vector<std::string> journal;
    health.onStartReceiveDamage.AddListener(
        [&](const vDamage& d) { journal.push_back("start " + std::to_string(d.damageValue)); });
    health.onChangeHealth.AddListener(
        [&](float h) { journal.push_back("health " + std::to_string(static_cast<int>(h))); });
    health.onDead.AddListener([&](SceneObject* who) { journal.push_back("dead " + who->name()); });
    health.onReceiveDamage.AddListener([&](const vDamage& d) {
        journal.push_back("damage " + std::to_string(d.damageValue) + (health.isDead ? " dead" : ""));
    });
    health.TakeDamage(vDamage(70));
    health.TakeDamage(vDamage(70));
    health.TakeDamage(vDamage(5));
    // From 100 the first hit leaves 30. The second would leave -40 but stops at 0, and the death
    // is told between the health change and the damage, so isDead is already set for damage
    // listeners. The third hit finds no health to change and nobody left to kill: it raises the
    // start and damage events only.
    EXPECT_EQ(journal, (std::vector<std::string>{"start 70", "health 30", "damage 70", "start 70", "health 0",
                                                 "dead Crate", "damage 70 dead", "start 5", "damage 5 dead"}));
    health.TakeDamage(vDamage(-20));  // a negative value heals nothing
    EXPECT_EQ(health.currentHealth, 0.0f);
}

TEST_F(HealthTest, RecoversAfterItsDelay) {
    Health& health = MakeHealth();
    health.healthRecovery = 10;
    health.healthRecoveryDelay = 1;
    health.TakeDamage(vDamage(50));
    StepSeconds(0.9);
    EXPECT_EQ(health.currentHealth, 50.0f);
    // Two seconds after the hit one second of recovery has passed beyond the delay: 50 + 10 * 1 =
    // 60. The tolerance of 0.5 allows for 0.05 s of recovery. Ten more seconds would give 160, but
    // the maximum of 100 stops it.
    StepSeconds(1.1);
    EXPECT_NEAR(health.currentHealth, 60.0f, 0.5f);
    StepSeconds(10);
    EXPECT_EQ(health.currentHealth, 100.0f);
}

TEST_F(HealthTest, MaximumChangesKeepTheCurrentHealthWithinIt) {
    Health& health = MakeHealth();
    std::vector<float> changes;
    health.onChangeHealth.AddListener([&](float h) { changes.push_back(h); });
    health.ChangeMaxHealth(150);
    EXPECT_EQ(health.MaxHealth(), 150.0f);
    EXPECT_EQ(health.currentHealth, 100.0f);
    health.ChangeMaxHealth(60);
    EXPECT_EQ(health.currentHealth, 60.0f);
    health.ChangeMaxHealth(-5);
    EXPECT_EQ(health.maxHealth, 0);
    EXPECT_TRUE(health.isDead);
    health.ChangeMaxHealth(80);
    health.ResetHealth();
    EXPECT_FALSE(health.isDead);
    EXPECT_EQ(health.currentHealth, 80.0f);
    // Just the changes of the current health are told. Raising the maximum to 150, and later from
    // 0 to 80, sends nothing; lowering it to 60 and then to 0 cuts the health with it, and the
    // reset fills it to 80.
    EXPECT_EQ(changes, (std::vector<float>{60, 0, 80}));
    health.ChangeHealth(0);  // an absolute value; 0 kills
    EXPECT_TRUE(health.isDead);
}

TEST_F(HealthTest, DeliveryHandsTheRecordToEveryReceiverOnTheObject) {
    Health* first = nullptr;
    Health* second = nullptr;
    SceneObject* target = nullptr;
    Build([&](World& world) {
        target = &world.CreateObject("Target");
        first = &target->AddComponent<Health>();
        second = &target->AddComponent<Health>();
        // A receiver on a child is not reached: the delivery below counts 2, not 3, and each of
        // the two loses the full 30 rather than a share.
        world.CreateObject("Child", &target->transform()).AddComponent<Health>();
    });
    Step();
    vDamage explosion(30);
    explosion.damageType = "Explosion";
    std::string seen;
    first->onReceiveDamage.AddListener([&](const vDamage& d) { seen = d.damageType; });
    EXPECT_EQ(ApplyDamage(*target, explosion), 2);
    EXPECT_EQ(first->currentHealth, 70.0f);
    EXPECT_EQ(second->currentHealth, 70.0f);
    EXPECT_EQ(seen, "Explosion");
}

TEST_F(HealthTest, ANegativeMaximumIsClampedWithAWarningAtStart) {
    Health& health = MakeHealth(-10);
    EXPECT_EQ(health.maxHealth, 0);
    // The warning gives the value as it was set, while the field already holds 0.
    EXPECT_TRUE(Logged(LogLevel::Warning, "Crate: maxHealth -10 is negative, using 0"));
}

// A body's self-destruction takes its object after its delay; removed before then, it takes nothing.
TEST_F(HealthTest, ASelfDestructionTakesItsObjectAfterItsDelayUnlessItIsRemovedFirst) {
    for (const bool removed : {false, true}) {
        SceneObject& body = Create("Body");
        auto& selfDestruction = body.AddComponent<vDestroyGameObject>();
        selfDestruction.delay = 2;
        // The reference turns false once the object is destroyed, so it can be tested after the
        // body is gone.
        const Ref<SceneObject> kept = &body;
        StepSeconds(1.9);
        ASSERT_TRUE(kept);
        // Removes the component alone, at 1.9 s of its 2 s delay. The next 0.2 s pass the due
        // time, and the body has to be still there.
        if (removed) world().Destroy(selfDestruction);
        StepSeconds(0.2);
        EXPECT_EQ(bool(kept), removed);
    }
}

}  // namespace
}  // namespace tptest
