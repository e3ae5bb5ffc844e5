// The enemy yard in the real game scene, as the tour meets it: a guard that sees the hero, comes
// for it and strikes it, is shot down; the others patrol; the hero climbs the depot's ladder.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "TourFixture.h"
#include "abilities/core/zkControlAIMelee.h"
#include "abilities/core/zkLadderAction.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scenes/Scenes.h"
#include "kits/third_person/health/vHealthController.h"
#include "scenes/SceneRegistry.h"
#include "scenes/Tour.h"

namespace {

using engine::Vector3;

class EnemyYard : public scenarios::TourScenario {
protected:
    // Seconds of the run, counted from the start of the tour's yard segment.
    static double InTheYard(double seconds) { return scenes::TourSegmentStart("enemies") + seconds; }
    void SetUp() override { StartAtSplash(); }
    zkControlAIMelee* Enemy(const char* name) { return world().Find(name)->GetComponent<zkControlAIMelee>(); }
};

TEST_F(EnemyYard, TheGuardComesForTheHeroAndIsShotDownThenTheHeroClimbsTheDepot) {
    Play(InTheYard(0));
    ASSERT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
    engine::SceneObject& hero = *world().FindWithTag("Player");
    auto& health = *hero.GetComponent<vHealthController>();
    const float atTheStart = health.currentHealth;
    zkControlAIMelee* patrol = Enemy("YardPatrol_West");
    const Vector3 patrolStart = patrol->transform().position();
    float patrolled = 0;  // the farthest the west patrol has gone from there, at the checks below
    auto check = [&](double seconds) {
        Play(InTheYard(seconds));
        patrolled = std::max(patrolled, Vector3::Distance(patrol->transform().position(), patrolStart));
    };
    check(23.35);
    zkControlAIMelee* guard = Enemy("YardGuard");
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->CurrentTarget(), &hero.transform());
    EXPECT_TRUE(guard->isInCombat);

    check(25.6);
    EXPECT_EQ(Enemy("YardGuard"), nullptr);       // dead, and its AI gone with its body's collider
    EXPECT_LT(health.currentHealth, atTheStart);  // struck before it fell
    EXPECT_FALSE(health.isDead);
    nlohmann::json summary;
    scenes::DescribeRun(summary);
    EXPECT_EQ(summary["enemies"], (nlohmann::json{{"count", 4}, {"hunting", 0}, {"beaten", 1}}));

    check(31.35);
    EXPECT_TRUE(hero.GetComponent<zkLadderAction>()->isUsingLadder);
    scenes::DescribeRun(summary);
    EXPECT_EQ(summary["body"]["action"], "Ladder");

    check(36.05);
    EXPECT_NEAR(hero.transform().position().y, 6, 0.05f);  // on the depot's roof
    EXPECT_GT(patrolled, 5);
    // The markers over the enemies face the way the camera looks.
    const engine::Transform& camera = engine::Camera::main()->transform();
    EXPECT_TRUE(world().Find("YardPatrol_West")->transform().Find("Marker")->forward() == camera.forward());
    EXPECT_TRUE(world().Find("TrainingDummy_B_ZRKTarget")->transform().Find("Marker")->forward() == camera.forward());
}

}  // namespace
