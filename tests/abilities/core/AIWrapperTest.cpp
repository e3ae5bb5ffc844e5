// The pack's AI on the scene's hero: an enemy that sees it across the navigation area, chases it,
// strikes it in reach until it is dead and then stops; a shooter whose rhythm is changed and
// restored; and an enemy beaten into its ragdoll.
#include <gtest/gtest.h>

#include <vector>

#include "HeroFixture.h"
#include "abilities/core/zkAIShooterManager.h"
#include "abilities/core/zkControlAIMelee.h"
#include "abilities/core/zkControlAIShooter.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "kits/third_person/character/vRagdoll.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "tests/kits/third_person/EnemyYard.h"

namespace spinetest {
namespace {

using enemyyard::MakeEnemyAnimator;

class AIWrapperTest : public SpineTest {
protected:
    // Level ground with the walkable area and its hole from -4 to 2 on both axes.
    AIWrapperTest() {
        Block("Ground", {0, -0.5f, 0}, {200, 1, 200});
        enemyyard::AddWalkableSquares(Create("NavArea").AddComponent<NavMeshSurface>());
    }

    template <class AI>
    AI& MakeEnemy(const Vector3& at, float yaw = 0) {
        AI* ai = nullptr;
        Build([&](World& world) {
            SceneObject& object = world.CreateObject("Enemy");
            object.SetTag("Enemy");
            object.transform().SetPositionAndRotation(at, Quaternion::Euler(0, yaw, 0));
            object.AddComponent<RigidBody>().SetMass(70);
            AddPersonCapsule(object);
            object.AddComponent<Animator>().SetController(MakeEnemyAnimator());
            object.AddComponent<NavMeshAgent>();
            ai = &object.AddComponent<AI>();
            ai->maxDetectDistance = 20;
            ai->detectionLayer = 1 << scenes::world::kPlayerLayer;
            object.AddComponent<vRagdoll>();
        });
        return *ai;
    }

    Hero<zkThirdPersonInput> MakeTarget(const Vector3& at) { return MakeHero<zkThirdPersonInput>(at); }
};

TEST_F(AIWrapperTest, AnEnemySeesTheHeroChasesItStrikesUntilItIsDeadAndStops) {
    Hero<zkThirdPersonInput> hero = MakeTarget({8, 0.05f, -3});
    auto& enemy = MakeEnemy<zkControlAIMelee>({-8, 0, -3}, 90);  // facing the hero across the hole
    enemy.minTimeToAttack = enemy.maxTimeToAttack = 0.5f;
    enemy.damage.damageValue = 25;
    int updates = 0, moves = 0, lates = 0;
    enemy.onUpdate.AddListener([&] { ++updates; });
    enemy.onAnimatorMove.AddListener([&] { ++moves; });
    enemy.onLateUpdate.AddListener([&] { ++lates; });

    for (int frame = 0; frame < 60 * 8 && !enemy.isInCombat; ++frame) Step();
    ASSERT_TRUE(enemy.isInCombat);
    EXPECT_EQ(enemy.CurrentTarget(), &hero.object->transform());
    EXPECT_EQ(updates, lates);
    EXPECT_GT(moves, 60);  // every step of the chase
    const std::vector<Vector3>& corners = enemy.navMeshAgent->path().corners();
    EXPECT_TRUE(enemyyard::TurnsRoundTheSouthEastCorner(corners));  // round the hole

    moves = 0;
    StepSeconds(4);
    EXPECT_EQ(moves, 0);  // standing to strike: held on the root, no move to tell
    EXPECT_TRUE(hero.controller->isDead);
    EXPECT_EQ(enemy.CurrentTarget(), nullptr);
    EXPECT_FALSE(enemy.isInCombat);
    const float healthAfter = hero.controller->currentHealth;
    StepSeconds(2);
    EXPECT_EQ(hero.controller->currentHealth, healthAfter);
    EXPECT_LT(enemy.input.magnitude(), 0.01f);
}

TEST_F(AIWrapperTest, AShooterKeepsItsRhythmAndGetsItBackAfterAChange) {
    Hero<zkThirdPersonInput> hero = MakeTarget({0, 0.05f, 8});
    hero.controller->maxHealth = 100000;
    hero.controller->ResetHealth();
    auto& enemy = MakeEnemy<zkControlAIShooter>({0, 0, 4});
    zkAIShooterManager* manager = nullptr;
    Build([&](World& world) {
        enemy.gameObject().GetComponent<Animator>()->SetHuman(true);
        SceneObject& hand = world.CreateObject("RightHand", &enemy.transform());
        hand.transform().SetLocalPosition({0.3f, 1.4f, 0.4f});
        auto& gun = world.CreateObject("Gun", &hand.transform()).AddComponent<vShooterWeapon>();
        gun.isInfinityAmmo = true;
        gun.shootFrequency = 0.1f;
        gun.damage = 1;
        gun.hitLayer = 1 | 1 << scenes::world::kPlayerLayer;
        manager = &enemy.gameObject().AddComponent<zkAIShooterManager>();
        manager->ignoreTags = {"Enemy"};
    });
    enemy.minTimeShooting = enemy.maxTimeShooting = 1.0f;
    enemy.minShotWaiting = enemy.maxShotWaiting = 2.0f;
    std::vector<float> shots;
    hero.controller->onReceiveDamage.AddListener([&](const vDamage&) { shots.push_back(Time::time()); });
    // The length of the last whole burst and the gap between the starts of the last two.
    auto rhythm = [&](float from) {
        std::vector<std::pair<float, float>> bursts;  // start, end
        for (float t : shots) {
            if (t < from) continue;
            if (bursts.empty() || t - bursts.back().second > 0.5f)
                bursts.push_back({t, t});
            else
                bursts.back().second = t;
        }
        EXPECT_GE(bursts.size(), 3u);
        if (bursts.size() < 3) return std::pair<float, float>{0, 0};
        const auto& last = bursts[bursts.size() - 2];
        return std::pair<float, float>{last.second - last.first, last.first - bursts[bursts.size() - 3].first};
    };
    StepSeconds(10);
    EXPECT_EQ(manager->CurrentWeapon()->gameObject().name(), "Gun");  // the gun in the right hand
    EXPECT_EQ(std::count(manager->ignoreTags.begin(), manager->ignoreTags.end(), "Enemy"), 1);
    auto [burst, cycle] = rhythm(0);
    EXPECT_NEAR(burst, 0.9f, 0.15f);
    EXPECT_NEAR(cycle, 3.0f, 0.15f);

    enemy.ChangeShootingFrequency(0.5f, 0.5f, 1.0f, 1.0f);
    EXPECT_EQ(enemy.oldMinTimeShooting, 1.0f);
    EXPECT_EQ(enemy.oldMaxShotWaiting, 2.0f);
    float from = Time::time() + 3.5f;  // a burst and a pause of the old rhythm at most
    StepSeconds(9);
    std::tie(burst, cycle) = rhythm(from);
    EXPECT_NEAR(burst, 0.4f, 0.15f);
    EXPECT_NEAR(cycle, 1.5f, 0.15f);

    enemy.RestoreShootingFrequency();
    EXPECT_EQ(enemy.minTimeShooting, 1.0f);
    EXPECT_EQ(enemy.maxTimeShooting, 1.0f);
    EXPECT_EQ(enemy.minShotWaiting, 2.0f);
    EXPECT_EQ(enemy.maxShotWaiting, 2.0f);
    from = Time::time() + 2.0f;
    StepSeconds(11);
    std::tie(burst, cycle) = rhythm(from);
    EXPECT_NEAR(burst, 0.9f, 0.15f);
    EXPECT_NEAR(cycle, 3.0f, 0.15f);
}

TEST_F(AIWrapperTest, EnoughHitsKillAnEnemyIntoItsRagdoll) {
    Hero<zkThirdPersonInput> hero = MakeTarget({0, 0.05f, -8});
    auto& enemy = MakeEnemy<zkControlAIMelee>({0, 0, 6});  // its back to the hero, out of sight
    enemy.deathBy = vDeathBy::Ragdoll;
    StepSeconds(0.5);
    EXPECT_EQ(enemy.CurrentTarget(), nullptr);
    EXPECT_FALSE(enemy.IsRagdolled());
    vDamage hit(40);
    hit.sender = &hero.object->transform();
    ApplyDamage(enemy.gameObject(), hit);
    EXPECT_EQ(enemy.CurrentTarget(), &hero.object->transform());  // turns on its attacker
    StepSeconds(0.5);
    ApplyDamage(enemy.gameObject(), hit);
    ApplyDamage(enemy.gameObject(), hit);
    EXPECT_TRUE(enemy.isDead);
    EXPECT_TRUE(enemy.IsRagdolled());  // its ragdoll component is active
    const zkControlAI& asConst = enemy;
    EXPECT_TRUE(asConst.IsRagdolled());  // and the character's own flag agrees
    StepSeconds(0.3);
    const Vector3 lying = enemy.transform().position();
    StepSeconds(2);
    EXPECT_LT(Vector3::Distance(enemy.transform().position(), lying), 0.05f);
    EXPECT_FALSE(enemy.navMeshAgent->hasPath());
}

}  // namespace
}  // namespace spinetest
