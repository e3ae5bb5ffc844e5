// The animal bodies: the buffalo rams a traffic car into its wreck, which explodes 1 s later, and
// strikes an enemy it touches; standing still it yells after 2.5 s; a gorilla without attacks attacks
// with nothing, and its blow from the hub strikes the car it touched last.
#include <gtest/gtest.h>

#include "../controller/PowersFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "hero/controller/FootCollider.h"
#include "hero/forms/BuffaloController.h"
#include "scenes/world/HeroBuilder.h"  // the hero recipe the fixture builds

namespace {

using engine::SceneObject;
using powers_testing::PowersRun;

BuffaloController& ABuffalo(PowersRun& run, bool gorilla = false) {
    BuffaloController* made = nullptr;
    run.Build([&](engine::World& world) {
        SceneObject& body = world.CreateObject("Buffalo");
        body.transform().SetPosition({20, 0, 0});
        made = &body.AddComponent<BuffaloController>();
        made->BuffaloBool = !gorilla;
        made->GorillaBool = gorilla;
    });
    return *made;
}

TEST(BuffaloController, ARammedCarBecomesAWreckThatExplodesASecondLaterAndAnEnemyTouchedIsStruck) {
    PowersRun run;
    run.StartPowers();
    BuffaloController& buffalo = ABuffalo(run);
    const engine::Ref<SceneObject> car = &run.TrafficCar("Car", {20, 0, 4});
    zkControlAIMelee& enemy = run.Enemy("Enemy", {24, 0, 0});
    run.Step();
    buffalo.OnTriggerEnter(*car->GetComponentInChildren<engine::Collider>());
    run.Step();
    EXPECT_FALSE(car) << "the car left the road for its wreck";
    const engine::Ref<SceneObject> wreck = buffalo.heldVehicle;
    ASSERT_TRUE(wreck);
    EXPECT_FALSE(run.powers->currentTarget) << "no target is left on the removed car";
    run.StepSeconds(0.8);
    EXPECT_TRUE(wreck);
    run.StepSeconds(0.4);
    EXPECT_FALSE(wreck);
    EXPECT_EQ(run.Explosions(), 1);
    buffalo.OnTriggerEnter(*enemy.gameObject().GetComponent<engine::Collider>());
    EXPECT_EQ(enemy.currentHealth, 800);
}

// Standing still, the body yells once 2.5 s have passed, and not before.
TEST(BuffaloController, StandingStillYellsAfterTwoAndAHalfSeconds) {
    PowersRun run;
    run.StartPowers();
    BuffaloController& buffalo = ABuffalo(run);
    run.Step();
    run.StepSeconds(2.3);
    EXPECT_FALSE(buffalo.idleTimer < 0.1f) << "still counting";
    run.StepSeconds(0.4);
    EXPECT_LT(buffalo.idleTimer, 0.3f) << "the yell set the count back";
}

TEST(BuffaloController, AGorillaWithoutAttacksAttacksWithNothing) {
    PowersRun run;
    run.StartPowers();
    BuffaloController& gorilla = ABuffalo(run, true);
    run.Step();
    gorilla.StartAttack();
    run.Step();
    EXPECT_FALSE(gorilla.isAttacking);
    EXPECT_EQ(gorilla.randomIndex, 0);
}

// With no car held by the vehicle HUD, the gorilla's blow from the hub strikes the car the gorilla touched
// last: thrown off, it explodes half a second later, and the mark is spent. Unmarked, the car stands.
TEST(BuffaloController, TheGorillasBlowStrikesTheCarItTouchedLast) {
    for (const bool touched : {true, false}) {
        SCOPED_TRACE(touched ? "touched" : "not touched");
        PowersRun run;
        run.StartPowers();
        BuffaloController& gorilla = ABuffalo(run, true);
        run.hub->InstantiatedGorilla = &gorilla.gameObject();
        const engine::Ref<SceneObject> car = &run.TrafficCar("Car", {20, 0, 4});
        run.Step();
        if (touched) gorilla.OnTriggerEnter(*car->GetComponentInChildren<engine::Collider>());
        EXPECT_EQ(static_cast<bool>(gorilla.SelectedPlayer), touched);
        ASSERT_TRUE(run.powers->RightHandCollider);
        auto* hand = run.powers->RightHandCollider->GetComponent<FootCollider>();
        ASSERT_NE(hand, nullptr);
        run.hub->GorillaAttackBool = true;
        hand->EnableThis(0.1f);
        run.StepSeconds(0.3);
        ASSERT_TRUE(car);
        EXPECT_EQ(car->GetComponent<engine::RigidBody>()->velocity().magnitude() > 1, touched) << "thrown off";
        EXPECT_FALSE(gorilla.SelectedPlayer);
        run.StepSeconds(0.5);
        EXPECT_EQ(!car, touched);
        EXPECT_EQ(run.Explosions(), touched ? 1 : 0);
        EXPECT_FALSE(run.hub->GorillaAttackBool) << "the blow is over";
    }
}

}  // namespace
