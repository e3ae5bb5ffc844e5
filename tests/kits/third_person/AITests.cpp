// The AI chain: an enemy that sees its target across the navigation area and chases it round a
// hole, strikes in reach until the target is dead, shoots with its rhythm, and dies into the ragdoll.
#include <gtest/gtest.h>

#include <vector>

#include "EnemyYard.h"
#include "ThirdPersonFixture.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "kits/third_person/ai/vAICompanion.h"
#include "kits/third_person/ai/vAIHeadtrack.h"
#include "kits/third_person/ai/vAIShooterManager.h"
#include "kits/third_person/ai/vStandardAI.h"
#include "kits/third_person/ai/vWaypointArea.h"
#include "kits/third_person/combat/vShooterWeapon.h"

namespace tptest {
namespace {

using enemyyard::InHole;
using enemyyard::MakeEnemyAnimator;

class AITest : public ThirdPersonTest {
protected:
    // Ground, the walkable area, and a low block in its hole that leaves room for a body whose centre
    // walks the hole's edge.
    AITest() {
        Block("Ground", {0, -0.5f, 0}, {200, 1, 200});
        Block("Pit", {-1, 0.25f, -1}, {5, 0.5f, 5});
        enemyyard::AddWalkableSquares(Create("NavArea").AddComponent<NavMeshSurface>());
    }

    template <class AI>
    AI& MakeEnemy(const Vector3& at, float yaw = 0) {
        AI* ai = nullptr;
        Build([&](World& world) {
            SceneObject& object = world.CreateObject("Enemy");
            object.SetTag("Enemy");
            object.transform().SetPosition(at);
            object.transform().SetRotation(Quaternion::Euler(0, yaw, 0));
            object.AddComponent<RigidBody>().SetMass(70);
            AddPersonCapsule(object);
            object.AddComponent<Animator>().SetController(MakeEnemyAnimator());
            object.AddComponent<NavMeshAgent>();
            ai = &object.AddComponent<AI>();
            ai->maxDetectDistance = 20;
            object.AddComponent<vRagdoll>();
        });
        return *ai;
    }

    Hero MakeTarget(const Vector3& at) {
        Hero hero = MakeHero(at, {.input = false});
        hero.object->SetTag("Player");
        return hero;
    }
};

TEST_F(AITest, AnEnemySeesItsTargetAndChasesItRoundTheHole) {
    Hero hero = MakeTarget({8, 0, -3});
    auto& enemy = MakeEnemy<vStandardControlAIMelee>({-8, 0, -3}, 90);  // facing the target
    bool enteredTheHole = false;
    for (int frame = 0; frame < 60 * 8 && !enemy.isInCombat; ++frame) {
        Step();
        enteredTheHole |= InHole(enemy.transform().position());
    }
    EXPECT_EQ(enemy.CurrentTarget(), &hero.object->transform());
    EXPECT_TRUE(enemy.isInCombat);
    EXPECT_FALSE(enteredTheHole);
    EXPECT_LE(Vector3::Distance(enemy.transform().position(), hero.position()), enemy.attackDistance + 0.1f);
    // It went the short way round, under the hole.
    const std::vector<Vector3>& corners = enemy.navMeshAgent->path().corners();
    EXPECT_TRUE(enemyyard::TurnsRoundTheSouthEastCorner(corners));
}

TEST_F(AITest, AMeleeEnemyStrikesInReachWithItsRhythmAndStopsWhenTheTargetIsDead) {
    Hero hero = MakeTarget({0, 0, 5});
    auto& enemy = MakeEnemy<vStandardControlAIMelee>({0, 0, 3.8f});
    enemy.minTimeToAttack = enemy.maxTimeToAttack = 0.5f;
    enemy.damage.damageValue = 30;
    std::vector<float> hits;
    hero.controller->onReceiveDamage.AddListener([&](const vDamage&) { hits.push_back(Time::time()); });
    StepSeconds(4);
    ASSERT_EQ(hits.size(), 4u);  // 30, 60, 90, then dead at 100
    for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 0.5f + 0.3f, 0.05f);
    EXPECT_TRUE(hero.controller->isDead);
    EXPECT_EQ(enemy.CurrentTarget(), nullptr);
    EXPECT_FALSE(enemy.isInCombat);
    StepSeconds(2);
    EXPECT_EQ(hits.size(), 4u);
}

TEST_F(AITest, AShooterFiresInBurstsThatFollowItsRhythmSettings) {
    Hero hero = MakeTarget({0, 0, 6});
    hero.controller->maxHealth = 100000;
    auto& enemy = MakeEnemy<vStandardControlAIShooter>({0, 0, 0});
    Build([&](World& world) {
        SceneObject& gun = world.CreateObject("Gun", &enemy.transform());
        gun.transform().SetLocalPosition({0.3f, 1.4f, 0.4f});
        auto& weapon = gun.AddComponent<vShooterWeapon>();
        weapon.isInfinityAmmo = true;
        weapon.shootFrequency = 0.1f;
        weapon.damage = 1;
        enemy.gameObject().AddComponent<vAIShooterManager>();
    });
    enemy.minTimeShooting = enemy.maxTimeShooting = 1.0f;
    enemy.minShotWaiting = enemy.maxShotWaiting = 2.0f;
    std::vector<float> shots;
    hero.controller->onReceiveDamage.AddListener([&](const vDamage&) { shots.push_back(Time::time()); });
    // The bursts (start, length) among the shot times: a gap of more than half a second ends one.
    auto bursts = [&](float from) {
        std::vector<std::pair<float, float>> found;
        for (float t : shots) {
            if (t < from) continue;
            if (found.empty() || t - (found.back().first + found.back().second) > 0.5f)
                found.push_back({t, 0});
            else
                found.back().second = t - found.back().first;
        }
        return found;
    };
    StepSeconds(7);
    auto first = bursts(0);
    ASSERT_GE(first.size(), 2u);
    EXPECT_NEAR(first[0].second, 0.9f, 0.15f);                  // a second of shots, one every 0.1 s
    EXPECT_NEAR(first[1].first - first[0].first, 3.0f, 0.15f);  // then two seconds without
    EXPECT_TRUE(enemy.isAiming && enemy.canAim && enemy.isStrafing);

    const float saved[] = {enemy.minTimeShooting, enemy.maxTimeShooting, enemy.minShotWaiting, enemy.maxShotWaiting};
    enemy.minTimeShooting = enemy.maxTimeShooting = 0.5f;
    enemy.minShotWaiting = enemy.maxShotWaiting = 1.0f;
    const float changedAt = Time::time() + 3.5f;  // a burst and a pause of the old rhythm at most
    StepSeconds(7);
    auto changed = bursts(changedAt);
    ASSERT_GE(changed.size(), 2u);
    EXPECT_NEAR(changed[0].second, 0.4f, 0.15f);
    EXPECT_NEAR(changed[1].first - changed[0].first, 1.5f, 0.15f);

    enemy.minTimeShooting = saved[0], enemy.maxTimeShooting = saved[1];
    enemy.minShotWaiting = saved[2], enemy.maxShotWaiting = saved[3];
    const float restoredAt = Time::time() + 2.0f;
    StepSeconds(8);
    auto restored = bursts(restoredAt);
    ASSERT_GE(restored.size(), 2u);
    EXPECT_NEAR(restored[0].second, 0.9f, 0.15f);
    EXPECT_NEAR(restored[1].first - restored[0].first, 3.0f, 0.15f);
}

TEST_F(AITest, AHitTurnsTheEnemyOnItsAttackerAndEnoughHitsKillItIntoTheRagdoll) {
    Hero hero = MakeTarget({0, 0, -6});
    auto& enemy = MakeEnemy<vStandardControlAIMelee>({0, 0, 0});  // its back to the hero
    enemy.deathBy = vDeathBy::Ragdoll;
    bool died = false;
    enemy.onDead.AddListener([&](SceneObject*) { died = true; });
    StepSeconds(0.5);
    EXPECT_EQ(enemy.CurrentTarget(), nullptr);  // out of its field of view
    vDamage hit(30);
    hit.sender = &hero.object->transform();
    ApplyDamage(enemy.gameObject(), hit);
    EXPECT_EQ(enemy.CurrentTarget(), &hero.object->transform());
    StepSeconds(0.5);
    EXPECT_GT(enemy.input.magnitude(), 0.5f);  // coming for it
    for (int i = 0; i < 3; ++i) ApplyDamage(enemy.gameObject(), hit);
    EXPECT_TRUE(enemy.isDead);
    EXPECT_TRUE(died);
    EXPECT_TRUE(enemy.ragdolled);
    EXPECT_TRUE(enemy.gameObject().GetComponent<vRagdoll>()->isActive());
    EXPECT_FALSE(enemy.animator->enabled());
    EXPECT_TRUE(enemy.animator->GetBool("isDead"));
    StepSeconds(0.3);
    const Vector3 lying = enemy.transform().position();
    StepSeconds(2);
    EXPECT_LT(Vector3::Distance(enemy.transform().position(), lying), 0.05f);
    EXPECT_FALSE(enemy.navMeshAgent->hasPath());
    // Reused by a pool: health, ragdoll and behaviour back to the start.
    enemy.ResetHealth();
    enemy.ResetRagdoll();
    enemy.ResetBehaviour();
    EXPECT_FALSE(enemy.isDead);
    EXPECT_FALSE(enemy.ragdolled);
    EXPECT_TRUE(enemy.animator->enabled());
}

TEST_F(AITest, WithoutATargetAnEnemyWalksItsWaypointsInTurnAndStaysAtEach) {
    auto& enemy = MakeEnemy<vStandardControlAIMelee>({-8, 0, 6});
    Build([&](World& world) {
        auto& area = world.CreateObject("Patrol").AddComponent<vWaypointArea>();
        for (const Vector3& at : {Vector3(-8, 0, 6), Vector3(8, 0, 6)}) {
            auto& waypoint = world.CreateObject("Waypoint").AddComponent<vWaypoint>();
            waypoint.transform().SetPosition(at);
            waypoint.timeToStay = 1;
            area.waypoints.emplace_back(&waypoint);
        }
        enemy.SetWaypointArea(&area);
    });
    // A second at the first, some eight seconds across at a walk, a second at the second, and back.
    std::vector<float> arrivals;
    bool there = true;
    for (int frame = 0; frame < 60 * 26; ++frame) {
        Step();
        const bool nowThere = std::abs(enemy.transform().position().x) > 7.6f;
        if (nowThere && !there) arrivals.push_back(Time::time());
        there = nowThere;
    }
    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_GT(enemy.transform().position().x, -7);                      // on its way again
    EXPECT_NEAR(arrivals[1] - arrivals[0] - 1, arrivals[0] - 1, 1.0f);  // the way back as long as the way there
}

TEST_F(AITest, ACompanionKeepsUpWithItsLeaderAndLooksAtTheEnemyItTakesOn) {
    Hero hero = MakeTarget({-8, 0, -8});
    auto& companion = MakeEnemy<vStandardControlAIMelee>({-8, 0, 8});
    companion.gameObject().SetTag("Companion");
    companion.detectionTags = {"Enemy"};
    Build([&](World&) {
        companion.gameObject().AddComponent<vAICompanion>().leader = &hero.object->transform();
        companion.gameObject().AddComponent<vAIHeadtrack>();
    });
    StepSeconds(6);
    const float apart = Vector3::Distance(companion.transform().position(), hero.position());
    EXPECT_LE(apart, companion.gameObject().GetComponent<vAICompanion>()->followDistance + 0.3f);
    EXPECT_GT(apart, 1.0f);                         // near, not on top of it
    EXPECT_EQ(companion.CurrentTarget(), nullptr);  // the leader is not an enemy

    auto& enemy = MakeEnemy<vStandardControlAIMelee>({-8, 0, -5});
    enemy.detectionTags = {"Companion"};
    StepSeconds(1);
    EXPECT_EQ(companion.CurrentTarget(), &enemy.transform());
    EXPECT_GT(companion.gameObject().GetComponent<vAIHeadtrack>()->weight, 0.9f);
    EXPECT_TRUE(companion.animator->lookAtPosition() == enemy.transform().position() + Vector3(0, 1.6f, 0));
}

}  // namespace
}  // namespace tptest
