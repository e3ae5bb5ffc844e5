// The tour's fights: the lock-on among the target dummies, and the enemy yard's guard.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "abilities/core/zkControlAIMelee.h"
#include "abilities/core/zkLadderAction.h"
#include "abilities/lockon/zkTarget.h"
#include "abilities/lockon/zkTargetManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "kits/third_person/health/vHealthController.h"
#include "vehicles/weapons/zkVWAITower.h"
#include "vehicles/weapons/zkVWRocketLauncher.h"

namespace scenarios {

namespace {

using engine::Vector3;

// The current target's name while it is locked, else empty.
std::string Locked(const zkTargetManager& targets) {
    const zkTarget* target = targets.CurrentTarget();
    return target && target->isLocked ? target->targetName : std::string();
}

}  // namespace

// One press a second: the nearest dummy first, then farther, never the one behind the wall, and from
// the farthest back to the nearest; then punches until the locked one falls and leaves the targets.
void CheckLockOn(SegmentRun& run) {
    zkTargetManager* targets = zkTargetManager::Instance();
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(targets->EnemyCount(), 7);  // the five dummies, the target car and the rocket turret
    struct Stage {
        double by;
        const char* locked;
    };
    for (const Stage& stage : {Stage{1.1, "Dummy A"}, Stage{2.1, "Dummy B"}, Stage{3.1, "Dummy C"},
                               Stage{4.1, "Dummy D"}, Stage{5.1, "Dummy A"}}) {
        run.ExpectBy(stage.by, std::string("the lock on ") + stage.locked,
                     [&] { return Locked(*targets) == stage.locked; });
        run.PlayTo(stage.by);
        EXPECT_EQ(Locked(*targets), stage.locked);  // and held until the next press
    }
    engine::SceneObject* dummy = run.world().Find("TrainingDummy_A");
    ASSERT_NE(dummy, nullptr);
    auto& health = *dummy->GetComponent<vHealthController>();
    run.ExpectBy(11, "the dummy hurt by the punches", [&] { return health.currentHealth < health.MaxHealth(); });
    run.ExpectBy(12.5, "the dummy down and gone from the targets",
                 [&] { return health.isDead && !run.world().Find("TrainingDummy_A_ZRKTarget"); });
    EXPECT_EQ(targets->EnemyCount(), 6);
    run.ExpectBy(13, "the nearest one left locked", [&] { return Locked(*targets) == "Dummy B"; });
    const nlohmann::json lockOn = run.Described()["lockOn"];
    EXPECT_EQ(lockOn, (nlohmann::json{{"enemies", 6}, {"locked", true}, {"target", "Dummy B"}}));
}

// From the road into the enemy yard: a guard that sees the hero, comes for it and strikes it, is shot
// down; the others patrol; the hero climbs the depot's ladder. The rocket turret, out of sight, never
// fires.
void CheckEnemies(SegmentRun& run) {
    engine::World& world = run.world();
    engine::SceneObject& hero = run.Hero();
    auto& health = *hero.GetComponent<vHealthController>();
    const float atTheStart = health.currentHealth;
    const auto enemy = [&](const char* name) {
        engine::SceneObject* object = world.Find(name);
        return object ? object->GetComponent<zkControlAIMelee>() : nullptr;
    };
    zkControlAIMelee* guard = enemy("YardGuard");
    zkControlAIMelee* patrol = enemy("YardPatrol_West");
    auto* turret = world.Find("RocketTurret")->GetComponent<zkVWAITower>();
    ASSERT_TRUE(guard && patrol && turret);
    const int turretRockets = turret->rocketLauncher->remainAmmo;
    const Vector3 patrolStart = patrol->transform().position();
    float patrolled = 0;  // the farthest the west patrol has gone from there
    const auto watchPatrol = [&] {
        if (zkControlAIMelee* walker = enemy("YardPatrol_West"))
            patrolled = std::max(patrolled, Vector3::Distance(walker->transform().position(), patrolStart));
    };

    run.ExpectBy(8.4, "the guard after the hero", [&] {
        watchPatrol();
        return guard->CurrentTarget() == &hero.transform() && guard->isInCombat;
    });
    run.ExpectBy(10.6, "the guard down, its AI gone with its body's collider", [&] {
        watchPatrol();
        return enemy("YardGuard") == nullptr;
    });
    EXPECT_LT(health.currentHealth, atTheStart);  // struck before it fell
    EXPECT_FALSE(health.isDead);
    EXPECT_EQ(run.Described()["enemies"], (nlohmann::json{{"count", 4}, {"hunting", 0}, {"beaten", 1}}));

    auto& ladder = *hero.GetComponent<zkLadderAction>();
    run.ExpectBy(16.4, "up the ladder", [&] {
        watchPatrol();
        return ladder.isUsingLadder && run.Described()["body"]["action"] == "Ladder";
    });
    run.ExpectBy(21.05, "on the depot's roof", [&] {
        watchPatrol();
        return !ladder.isUsingLadder && std::abs(hero.transform().position().y - 6) < 0.05f;
    });
    EXPECT_GT(patrolled, 5);
    EXPECT_EQ(turret->rocketLauncher->remainAmmo, turretRockets);
    // The markers over the enemies face the way the camera looks.
    const engine::Transform& camera = engine::Camera::main()->transform();
    EXPECT_TRUE(world.Find("YardPatrol_West")->transform().Find("Marker")->forward() == camera.forward());
    EXPECT_TRUE(world.Find("TrainingDummy_B_ZRKTarget")->transform().Find("Marker")->forward() == camera.forward());
}

}  // namespace scenarios
