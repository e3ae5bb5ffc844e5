// The crosshair's target by layer, the laser on a pedestrian, and the punch combo with its timed hit.
#include <gtest/gtest.h>

#include <string>

#include "PowersFixture.h"
#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "hero/controller/FootCollider.h"
#include "kits/third_person/health/vHealthController.h"

namespace {

using engine::LogLevel;
using powers_testing::PowersRun;
constexpr int kVehicles = scenes::world::kVehicleLayer;
constexpr int kEnemies = scenes::world::kEnemyLayer;

TEST(Targeting, TheCrosshairPicksACarOrAnEnemyByLayerAndTheFirstHitDecides) {
    struct Row {
        const char* what;
        bool car, blocker, enemy, crosshairTaken;
        const char* target;  // the target after a few frames, or null
    };
    const Row rows[] = {
        {"a traffic car", true, false, false, false, "Car"},
        {"an enemy", false, false, true, false, "Enemy"},
        {"a vehicle that is no traffic car before an enemy", false, true, true, false, nullptr},
        {"the crosshair taken by a weapon", true, false, false, true, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PowersRun run;
        run.StartPowers();
        if (row.car) run.Ahead("Car", 10, kVehicles, "TrafficCar");
        if (row.blocker) run.Ahead("Van", 8, kVehicles, "Untagged");
        if (row.enemy) run.Ahead("Enemy", 12, kEnemies, "Enemy");
        run.hub->crosshairBool = row.crosshairTaken;
        run.Step(3);
        SuperHero_CharacterController& powers = *run.powers;
        if (!row.target) {
            EXPECT_FALSE(powers.currentTarget);
            continue;
        }
        ASSERT_TRUE(powers.currentTarget);
        EXPECT_EQ(powers.currentTarget->name(), row.target);
        EXPECT_TRUE(powers.currentTarget->GetComponent<Outline>()->enabled());
        EXPECT_EQ(run.hub->crosshairImage->color(), engine::Color(1, 0, 0, 1));
        EXPECT_FALSE(run.hub->RopeBool);
    }
}

// A beam resting on a pedestrian burns and damages it at most four times a second, whatever the frame rate.
TEST(Targeting, TheLaserOnAnEnemyBurnsItAtABoundedRate) {
    PowersRun run;
    run.StartPowers();
    engine::SceneObject& enemy = run.Ahead("Enemy", 10, kEnemies, "Enemy");
    auto& health = enemy.AddComponent<vHealthController>();
    health.maxHealth = 100000;
    health.currentHealth = 100000;
    engine::SceneObject& burn = run.Create("Burn");
    burn.SetActive(false);
    run.powers->fireEffectPedistian = &burn;
    run.Press("Lazer");
    run.StepSeconds(1);
    run.Release("Lazer");
    run.Step();
    const float burnt = 100000 - health.currentHealth;
    EXPECT_GE(burnt, 4 * 200.0f);
    EXPECT_LE(burnt, 5 * 200.0f);
}

// Five strikes in a row: back punch, up punch, back kick, up kick, then the back punch again, each with its
// hit time less the reduction.
TEST(PunchCombo, FiveStrikesCycleTheFourMovesWithTheirHitTimes) {
    PowersRun run;
    run.StartPowers();
    const char* expected[] = {"PushBackPunch: Time: 0.56", "PushUpPunch: Time: 0.66", "PushBackKick: Time: 0.195",
                              "PushupKick: Time: 0.45", "PushBackPunch: Time: 0.56"};
    for (const char* line : expected) {
        run.log().Clear();
        run.powers->ChooseAttak();
        EXPECT_TRUE(run.Logged(LogLevel::Info, line)) << line;
        run.StepSeconds(1.2);  // the strike's hit is over before the next
    }
    EXPECT_EQ(run.powers->index, 1);
}

// The punch at a target: the hero flies to it, strikes on contact, and the hit comes at the move's time;
// half a second later the charge is spent. A strike whose target was lost spends nothing.
TEST(PunchCombo, TheHitComesAtTheMovesTimeAndSpendsAChargeOnlyWithItsTarget) {
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "target lost" : "target kept");
        PowersRun run;
        run.StartPowers();
        run.hub->PunchFollowCounter = 2;
        SuperHero_CharacterController& powers = *run.powers;
        engine::SceneObject& target = run.Ahead("Target", 6, kEnemies, "Enemy", true);
        run.Step(2);
        ASSERT_EQ(powers.currentTarget.get(), &target);
        powers.PunchBoolFollow();
        EXPECT_TRUE(powers.PunchAttackBool && powers.attackbool);
        ASSERT_TRUE(run.StepUntilTrue([&] { return powers.index == 1; }, 2)) << "no contact";
        EXPECT_FALSE(powers.attackbool);
        if (lost) powers.currentTarget = {};
        run.StepSeconds(0.5);
        EXPECT_EQ(static_cast<bool>(powers.currentTarget), !lost) << "the hit has not come yet";
        run.StepSeconds(0.1);
        EXPECT_FALSE(powers.currentTarget) << "the hit has come";
        EXPECT_EQ(run.hub->PunchFollowCounter, 2);
        run.StepSeconds(0.5);
        EXPECT_EQ(run.hub->PunchFollowCounter, lost ? 2 : 1);
        EXPECT_FALSE(powers.RightHandCollider->GetComponent<FootCollider>()->otherRigidbody);
    }
}

// One strike at a time on a collider: a second asked for while one runs is not made, with a warning.
TEST(PunchCombo, AStrikeAskedForWhileOneRunsIsNotMade) {
    PowersRun run;
    run.StartPowers();
    auto& hand = *run.powers->RightHandCollider->GetComponent<FootCollider>();
    const std::string refused =
        "FootCollider on \"" + hand.gameObject().name() + "\": a strike still runs; this one is not made.";
    hand.EnableThis(0.5f);
    run.log().Clear();
    hand.EnableThis(0.5f);
    EXPECT_TRUE(run.Logged(LogLevel::Warning, refused));
    run.StepSeconds(1.5);
    run.log().Clear();
    hand.EnableThis(0.5f);  // the first is over
    EXPECT_FALSE(run.Logged(LogLevel::Warning, refused));
}

}  // namespace
