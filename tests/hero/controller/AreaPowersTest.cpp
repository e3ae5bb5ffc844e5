// The area powers' reach, push and blow: what each of area rage, thunder clap and atomic rush does to a
// traffic car and an enemy around the hero, a blast that finds the hero in the air, and the clap's end.
#include <gtest/gtest.h>

#include <functional>

#include "PowersFixture.h"
#include "abilities/core/zkThirdPersonController.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using powers_testing::PowersRun;
using Powers = SuperHero_CharacterController;

constexpr float kCharges = 5;

struct Power {
    const char* name;
    void (Powers::*blast)();
    int HeroPlayerSkinsHandler::*charge;
    float wreckDelay;  // s
};
const Power kRage{"area rage", &Powers::ApplyForceToNearbyVehicles, &HeroPlayerSkinsHandler::AreaRageCounter, 1};
const Power kClap{"thunder clap", &Powers::ApplyForwardForceToObjectsInArea, &HeroPlayerSkinsHandler::ThunderClapCounter,
                  1};
const Power kRush{"atomic rush", &Powers::ForceAppliedUpwardDirection, &HeroPlayerSkinsHandler::AtomicRushCounter, 2};

// A car where the row puts it, as a light wreck (1 kg, so that a push reads as the wreck's speed).
void StartWithWrecksOfOneKilogram(PowersRun& run) {
    run.StartPowers();
    run.Build([&](engine::World& world) { run.WreckTemplate(world).GetComponent<engine::RigidBody>()->SetMass(1); });
    run.powers->UpwardRadius = 5;
    for (int HeroPlayerSkinsHandler::*charge : {kRage.charge, kClap.charge, kRush.charge}) run.hub->*charge = kCharges;
}

// Each car becomes its wreck, pushed as the power pushes (none for a car behind a clap), and explodes after
// the power's delay; the enemy beside the hero takes 200 whether pushed or not; one charge is spent.
TEST(AreaPowers, EachPowerWrecksTheCarsInReachPushesThemItsWayAndStrikesTheEnemy) {
    struct Row {
        const Power& power;
        Vector3 car;       // where the car stands (the hero is at the origin, facing +z)
        Vector3 push;      // the wreck's speed from the blast, m/s
    };
    const Row rows[] = {
        {kRage, {0, 0, 4}, {0, 2, 20}},       // 10 x 10 / (4 + 1) outward, 2 up
        {kClap, {0, 0, 4.5f}, {0, 0, 10}},    // ahead, inside the cone
        {kClap, {0, 0, -4.5f}, {0, 0, 0}},    // behind: wrecked, not pushed
        {kRush, {0, 0, 4}, {0, 4000, 0}},     // straight up
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.power.name);
        SCOPED_TRACE(row.car.z);
        PowersRun run;
        StartWithWrecksOfOneKilogram(run);
        const engine::Ref<SceneObject> car = &run.TrafficCar("Car", row.car);
        zkControlAIMelee& enemy = run.Enemy("Enemy", {2, 0, 0});
        run.StepPhysics(2);
        ((*run.powers).*row.power.blast)();
        EXPECT_EQ(enemy.currentHealth, 800);
        EXPECT_EQ(run.hub->*row.power.charge, kCharges - 1);
        SceneObject* wreck = run.powers->heldVehicle.get();
        ASSERT_NE(wreck, nullptr);
        run.StepPhysics(1);
        EXPECT_FALSE(car);
        const Vector3 speed = wreck->GetComponent<engine::RigidBody>()->velocity();
        EXPECT_NEAR(speed.x, row.push.x, 0.5f);
        EXPECT_NEAR(speed.z, row.push.z, 0.5f);
        EXPECT_NEAR(speed.y, row.push.y, row.push.y * 0.01f + 0.5f);
        const engine::Ref<SceneObject> waiting = wreck;
        run.StepSeconds(row.power.wreckDelay - 0.2);
        EXPECT_TRUE(waiting);
        run.StepSeconds(0.4);
        EXPECT_FALSE(waiting) << "exploded after " << row.power.wreckDelay << " s";
        EXPECT_EQ(run.Explosions(), 1);
    }
}

// Area rage and atomic rush strike only on the ground: in the air nothing is struck and nothing spent, but
// the buttons, the ring and the hero's height come back. A clap strikes in the air too. During a pick or
// punch approach no power starts.
TEST(AreaPowers, OffTheGroundRageAndRushSpendNothingButGiveTheButtonsTheRingAndTheHeightBack) {
    for (const Power* power : {&kRage, &kRush, &kClap}) {
        SCOPED_TRACE(power->name);
        PowersRun run;
        StartWithWrecksOfOneKilogram(run);
        SuperHero_CharacterController& powers = *run.powers;
        run.Build([&](engine::World& world) { powers.AreaDamageParticle = &world.CreateObject("Ring"); });
        zkControlAIMelee& enemy = run.Enemy("Enemy", {2, 0, 0});
        auto* capsule = run.hero.object->GetComponent<engine::CapsuleCollider>();
        const float height = capsule->height();
        powers.ApplyForForceToNearbyVehiclesButton();
        powers.ForceAppliedUpwardDirectionButton();
        EXPECT_EQ(capsule->height(), 1);
        run.hero.controller->isGrounded = false;
        ((powers).*power->blast)();
        const bool strikes = power == &kClap;
        EXPECT_EQ(run.hub->*power->charge, strikes ? kCharges - 1 : kCharges);
        EXPECT_EQ(enemy.currentHealth, strikes ? 800 : 1000);
        EXPECT_FALSE(powers.VehicleFocus);
        if (power == &kRage) {
            EXPECT_FALSE(powers.AreaDamageParticle->activeSelf());
        }
        if (power == &kRush) {
            EXPECT_EQ(capsule->height(), height);
        }
        powers.PickVehicleBool = true;
        powers.ApplyForwardForceToNearbyVehiclesButton();
        EXPECT_FALSE(powers.VehicleFocus) << "no power starts during an approach";
    }
}

// The clap's end runs on the hub: 2 s after the clap its effect goes and the camera lets go, even with the
// hero's body switched off meanwhile; a body destroyed meanwhile is skipped.
TEST(AreaPowers, TheClapsEndComesTwoSecondsLaterWithTheBodySwitchedOffAndSkipsOneGone) {
    enum class Body { Stays, SwitchedOff, Destroyed };
    for (const Body body : {Body::Stays, Body::SwitchedOff, Body::Destroyed}) {
        SCOPED_TRACE(static_cast<int>(body));
        PowersRun run;
        StartWithWrecksOfOneKilogram(run);
        SuperHero_CharacterController& powers = *run.powers;
        engine::Ref<SceneObject> effect;
        run.Build([&](engine::World& world) { effect = powers.ClapParticle = &world.CreateObject("Clap"); });
        powers.ApplyForwardForceToNearbyVehiclesButton();
        powers.ApplyForwardForceToObjectsInArea();
        ASSERT_TRUE(effect->activeSelf());
        run.StepSeconds(1);
        if (body == Body::SwitchedOff) run.hero.object->SetActive(false);
        if (body == Body::Destroyed) engine::Destroy(*run.hero.object);
        run.StepSeconds(0.8);
        EXPECT_TRUE(effect->activeSelf());
        run.StepSeconds(0.4);
        EXPECT_EQ(effect->activeSelf(), body == Body::Destroyed) << "gone with the clap's end, unless its body is";
    }
}

}  // namespace
