// The rope pull: the targeted traffic car's wreck drawn in on the rope, swung round the hero and let fly;
// what takes no rope, and a wreck gone on the way.
#include <gtest/gtest.h>

#include "PowersFixture.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/physics/RigidBody.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using powers_testing::PowersRun;

constexpr float kCarAhead = 12;  // m

engine::LineRenderer& GiveRope(PowersRun& run) {
    engine::LineRenderer* line = nullptr;
    run.Build([&](engine::World& world) {
        line = &world.CreateObject("RopeLine", &run.hero.object->transform()).AddComponent<engine::LineRenderer>();
        line->SetEnabled(false);
    });
    run.powers->lineRenderer = line;
    return *line;
}

float DistanceToHero(PowersRun& run, const SceneObject& object) {
    return Vector3::Distance(object.transform().position(), run.hero.object->transform().position());
}

// The car leaves the road for its wreck, which the rope draws in to 2 m (the crosshair, on nothing, keeps
// it as the target meanwhile); the pair then turns about the point between them, and the let-go sends
// the wreck along the hero's forward at 10 m/s.
TEST(RopePull, TheTargetedCarsWreckIsDrawnInSwungRoundAndLetFly) {
    PowersRun run;
    run.StartPowers();
    SuperHero_CharacterController& powers = *run.powers;
    const engine::LineRenderer& rope = GiveRope(run);
    const engine::Ref<SceneObject> car = &run.TrafficCar("Car", {0, 0, kCarAhead});
    powers.currentTarget = car;
    powers.ThrowRopeToPullVehicle();
    EXPECT_FALSE(car) << "the car left the road for its wreck";
    const engine::Ref<SceneObject> wreck = powers.currentTarget;
    ASSERT_TRUE(wreck);
    EXPECT_NE(wreck.get(), car.get());
    EXPECT_TRUE(powers.isRopeAttached);
    EXPECT_TRUE(rope.enabled());
    run.StepSeconds(1);
    ASSERT_EQ(powers.currentTarget.get(), wreck.get());
    EXPECT_NEAR(DistanceToHero(run, *wreck), kCarAhead - powers.pullSpeed, 0.3f) << "at 5 m/s";
    ASSERT_TRUE(run.StepUntilTrue([&] { return !powers.isRopeAttached; }, 3));
    EXPECT_TRUE(powers.isRotating);
    EXPECT_FALSE(rope.enabled()) << "the rope shows only while it pulls";
    const float reach = DistanceToHero(run, *wreck);
    EXPECT_LE(reach, powers.rotationStartDistance + 0.01f);
    const Vector3 heroFacing = run.hero.object->transform().forward();
    run.StepSeconds(2);
    EXPECT_NEAR(Vector3::Angle(heroFacing, run.hero.object->transform().forward()), 2 * powers.rotationSpeed, 1)
        << "the swing turns the hero";
    EXPECT_NEAR(DistanceToHero(run, *wreck), reach, 0.05f) << "and the wreck with it";
    powers.ThrowObject();
    EXPECT_FALSE(powers.isRopeAttached || powers.isRotating);
    const auto* body = wreck->GetComponent<engine::RigidBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_LT(Vector3::Distance(body->velocity(), run.hero.object->transform().forward() * powers.throwForce), 0.01f);
}

// Only a targeted traffic car takes the rope, one at a time: nothing else turns into a wreck or starts a
// pull, and a let-go with no rope moves nothing.
TEST(RopePull, WhatIsNoTrafficCarOrComesWhileARopeIsOutTakesNoRope) {
    enum class Target { Nothing, Pedestrian, PlainBox, SecondCar };
    const struct {
        const char* what;
        Target target;
    } rows[] = {{"no target", Target::Nothing},
                {"a pedestrian", Target::Pedestrian},
                {"a box that is no traffic car", Target::PlainBox},
                {"a second car while a rope is out", Target::SecondCar}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        PowersRun run;
        run.StartPowers();
        SuperHero_CharacterController& powers = *run.powers;
        engine::Ref<SceneObject> first;
        if (row.target == Target::SecondCar) {
            powers.currentTarget = &run.TrafficCar("First", {0, 0, kCarAhead});
            powers.ThrowRopeToPullVehicle();
            first = powers.currentTarget;
            ASSERT_TRUE(first);
        }
        engine::Ref<SceneObject> target;
        if (row.target == Target::Pedestrian) target = &run.Enemy("Walker", {0, 0, kCarAhead}).gameObject();
        if (row.target == Target::PlainBox) target = &run.Ahead("Box", kCarAhead, 0, "TrafficCar", true);
        if (row.target == Target::SecondCar) target = &run.TrafficCar("Second", {4, 0, kCarAhead});
        const bool ropeOut = powers.isRopeAttached;
        powers.currentTarget = target;
        powers.ThrowRopeToPullVehicle();
        EXPECT_EQ(powers.currentTarget.get(), target.get()) << "no wreck made";
        EXPECT_EQ(powers.isRopeAttached, ropeOut);
        if (row.target == Target::SecondCar) continue;
        if (auto* body = target ? target->GetComponent<engine::RigidBody>() : nullptr) {
            body->SetIsKinematic(false);
            powers.ThrowObject();
            EXPECT_LT(body->velocity().magnitude(), 0.01f) << "nothing let fly";
        }
    }
}

// A wreck that goes while it is on the rope ends the pull and takes the rope down.
TEST(RopePull, AWreckGoneOnTheWayEndsThePull) {
    PowersRun run;
    run.StartPowers();
    SuperHero_CharacterController& powers = *run.powers;
    const engine::LineRenderer& rope = GiveRope(run);
    powers.currentTarget = &run.TrafficCar("Car", {0, 0, kCarAhead});
    powers.ThrowRopeToPullVehicle();
    ASSERT_TRUE(powers.currentTarget);
    run.StepSeconds(0.5);
    engine::Destroy(*powers.currentTarget);
    run.StepSeconds(0.2);
    EXPECT_FALSE(powers.isRopeAttached || powers.isRotating);
    EXPECT_FALSE(rope.enabled());
}

}  // namespace
