// The tour on foot: the walk over the ledge, the flights and the walk along the road among the traffic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/flying/zkSoftFlying.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "kits/third_person/health/vHealthController.h"
#include "kits/traffic/TrafficManager.h"

namespace scenarios {

namespace {

int LandingRolls(SegmentRun& run) { return run.Described()["traversal"]["landingRolls"].get<int>(); }

bool OnTheGround(const engine::SceneObject& hero) { return std::fabs(hero.transform().position().y) < 0.1f; }

// Ground distance from the hero to the nearest traffic car that is out.
float NearestCar(engine::World& world, const TrafficManager& traffic, const engine::Vector3& hero) {
    std::vector<engine::SceneObject*> cars;
    world.FindGameObjectsWithTag("TrafficCar", cars);
    float nearest = INFINITY;
    for (const engine::SceneObject* car : cars) {
        if (car->transform().parent() != &traffic.transform()) continue;  // the car's model and shell
        const engine::Vector3 at = car->transform().position();
        nearest = std::min(nearest, engine::Vector3::Distance({at.x, 0, at.z}, {hero.x, 0, hero.z}));
    }
    return nearest;
}

}  // namespace

void CheckOnFoot(SegmentRun& run) {
    engine::SceneObject& hero = run.Hero();
    auto* motor = hero.GetComponent<zkThirdPersonController>();
    auto* health = hero.GetComponent<vHealthController>();
    ASSERT_TRUE(motor && health);
    EXPECT_TRUE(motor->vzrkFreeClimb);  // the motor found the hero's abilities when it started
    run.ExpectBy(15, "a landing roll off the ledge", [&] { return LandingRolls(run) == 1; });
    run.PlayTo(15);
    EXPECT_GT(hero.transform().position().z, 40);  // past the ledge's far edge
    EXPECT_TRUE(OnTheGround(hero));
    EXPECT_FLOAT_EQ(health->currentHealth, health->MaxHealth());
}

void CheckSoftFlying(SegmentRun& run) {
    using Flight = zkSoftFlying::FlyingAnimatorState;
    engine::SceneObject& hero = run.Hero();
    auto* flying = hero.GetComponent<zkSoftFlying>();
    auto* health = hero.GetComponent<vHealthController>();
    auto* animator = hero.GetComponent<engine::Animator>();
    ASSERT_TRUE(flying && health && animator);
    struct Stage {
        double by;
        const char* what;
        Flight flight;
        bool boosting = false;
        float above = -0.1f;  // the least height: by default on the ground or above it
    };
    for (const Stage& stage : {
             Stage{1.3, "the lift-off", Flight::JumpToFlyng},
             Stage{2.5, "flying", Flight::Flying, false, 1},
             Stage{3.6, "a boost", Flight::Flying, true, 1},
             Stage{5.5, "the air brake", Flight::AirBrake},
             Stage{6.8, "flying on", Flight::Flying},
             Stage{7.2, "landing", Flight::Landing},
             Stage{8.0, "landed", Flight::None},
             Stage{14.0, "a steep climb, high up", Flight::Flying, false, 15},
             Stage{16.0, "the drop", Flight::Landing},
             Stage{19.0, "down", Flight::None},
         }) {
        run.ExpectBy(stage.by, stage.what, [&] {
            return flying->flyingState == stage.flight &&
                   animator->GetInteger("FlyingState") == static_cast<int>(stage.flight) &&
                   (flying->boostTime.current > 0) == stage.boosting && hero.transform().position().y >= stage.above;
        });
    }
    run.PlayTo(19);
    EXPECT_FALSE(flying->isOnAction);
    EXPECT_TRUE(OnTheGround(hero));
    // The drop ends in a landing roll.
    EXPECT_FLOAT_EQ(health->currentHealth, health->MaxHealth());
    EXPECT_EQ(LandingRolls(run), 1);
}

// Along the road the traffic keeps clear of the hero, the cars ahead pass and those behind wait; cars
// far away are taken off the road and put back.
void CheckTraffic(SegmentRun& run) {
    auto* traffic = run.world().FindObjectOfType<TrafficManager>();
    ASSERT_NE(traffic, nullptr);
    const engine::Transform& hero = run.Hero().transform();
    run.PlayTo(5);
    float nearest = INFINITY;
    while (run.Now() < 20) {
        run.PlayTo(run.Now() + 1.0 / 60);
        const float now = NearestCar(run.world(), *traffic, hero.position());
        ASSERT_GT(now, 2.5f) << "at " << run.Now() << " s";
        nearest = std::min(nearest, now);
    }
    EXPECT_LT(nearest, 15.0f);
    run.PlayTo(21);
    const nlohmann::json described = run.Described();
    EXPECT_EQ(described["traffic"]["cars"], 40);
    EXPECT_GT(described["traffic"]["removed"], 0);
    EXPECT_EQ(described["traffic"]["readded"], described["traffic"]["removed"]);
}

}  // namespace scenarios
