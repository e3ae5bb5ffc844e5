// What a thrown object does to what it hits, by its two hit flags and the tag of what it hits: a traffic
// car blows up once per collision, an enemy is struck, another tagged body is pushed and removed, and the
// object goes 3 s after its first hit.
#include <gtest/gtest.h>

#include "PowersFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "hero/controller/StonePhysics.h"

namespace {

using engine::SceneObject;
using powers_testing::PowersRun;

enum class Hit { TrafficCar, Enemy, Ground };

struct Thrown {
    SceneObject* object;
    StonePhysics* impact;
};

Thrown AStone(PowersRun& run, bool hasHitObject, bool hasHitCar) {
    Thrown made{};
    run.Build([&](engine::World& world) {
        made.object = &world.CreateObject("Stone");
        made.object->transform().SetPosition({0, 5, 0});
        made.object->AddComponent<engine::SphereCollider>().SetRadius(0.25f);
        made.object->AddComponent<engine::RigidBody>().SetIsKinematic(true);
        made.impact = &made.object->AddComponent<StonePhysics>();
    });
    made.impact->hasHitObject = hasHitObject;
    made.impact->hasHitCar = hasHitCar;
    return made;
}

engine::Collider& ColliderOf(SceneObject& object) { return *object.GetComponentInChildren<engine::Collider>(); }

TEST(StonePhysics, EachRuleRunsAtMostOncePerCollisionByItsFlagAndTheObjectGoesAfterItsFirstHit) {
    struct Row {
        const char* what;
        bool hasHitObject, hasHitCar;
        Hit hit;
        int collisions;
        int explosions;  // of the traffic car
        float damage;    // the enemy's
        bool goes;       // the thrown object, 3 s later
    };
    const Row rows[] = {
        {"fresh, on a car", false, false, Hit::TrafficCar, 1, 1, 0, true},
        {"fresh, on an enemy twice", false, false, Hit::Enemy, 2, 0, 400, true},
        {"after a car, on an enemy", true, true, Hit::Enemy, 1, 0, 0, false},
        {"re-armed for cars, on a car", true, false, Hit::TrafficCar, 1, 1, 0, false},
        {"fresh, on the ground", false, false, Hit::Ground, 1, 0, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PowersRun run;
        run.StartPowers();
        const Thrown stone = AStone(run, row.hasHitObject, row.hasHitCar);
        const engine::Ref<SceneObject> thrown = stone.object;
        SceneObject* target = nullptr;
        zkControlAIMelee* enemy = nullptr;
        if (row.hit == Hit::TrafficCar) target = &run.TrafficCar("Car", {0, 0, 10});
        if (row.hit == Hit::Enemy) {
            enemy = &run.Enemy("Enemy", {0, 0, 10});
            target = &enemy->gameObject();
        }
        if (row.hit == Hit::Ground) {
            target = &run.Create("Ground");
            target->transform().SetPosition({0, 0, 20});
            target->AddComponent<engine::SphereCollider>();
        }
        const engine::Ref<SceneObject> struck = target;
        engine::Collision collision;
        collision.collider = &ColliderOf(*target);
        for (int i = 0; i < row.collisions; ++i) stone.impact->OnCollisionEnter(collision);
        run.Step();
        EXPECT_EQ(run.Explosions(), row.explosions);
        if (row.explosions > 0) {
            EXPECT_FALSE(struck) << "the car left the road";
        }
        if (enemy) {
            EXPECT_EQ(1000 - enemy->currentHealth, row.damage);
        }
        run.StepSeconds(3.1);
        EXPECT_EQ(!thrown, row.goes);
    }
}

// A body tagged as a traffic car that is none (a parked car) is pushed by 10 times the offset and removed
// 2 s later.
TEST(StonePhysics, ATaggedBodyThatIsNoTrafficCarIsPushedByTheOffsetAndRemovedTwoSecondsLater) {
    PowersRun run;
    run.StartPowers();
    const Thrown stone = AStone(run, false, false);
    SceneObject* parked = nullptr;
    run.Build([&](engine::World& world) {
        parked = &world.CreateObject("Parked");
        parked->SetTag("TrafficCar");
        parked->transform().SetPosition({0, 5, 3});
        parked->AddComponent<engine::SphereCollider>();
        parked->AddComponent<engine::RigidBody>().SetMass(1);
    });
    const engine::Ref<SceneObject> body = parked;
    engine::Collision collision;
    collision.collider = parked->GetComponent<engine::Collider>();
    stone.impact->OnCollisionEnter(collision);
    run.StepPhysics(1);
    EXPECT_NEAR(parked->GetComponent<engine::RigidBody>()->velocity().z, 30, 1);
    run.StepSeconds(1.8);
    EXPECT_TRUE(body);
    run.StepSeconds(0.4);
    EXPECT_FALSE(body);
}

}  // namespace
