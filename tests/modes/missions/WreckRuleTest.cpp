// The wreck rule on the game world's traffic: a traffic car leaves the road for its wreck or its
// explosion, and the traffic fills its place; the traffic car's reset after its death.
#include <gtest/gtest.h>

#include <string>

#include "abilities/core/zkHealthController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "engine/testing/EngineTest.h"
#include "kits/outline/Outline.h"
#include "kits/traffic/TrafficManager.h"
#include "modes/missions/TrafficCarSpawner.h"
#include "scenes/world/TrafficBuilder.h"
#include "scenes/world/VehicleWeaponsBuilder.h"
#include "vehicles/weapons/zkVWDeadExplosion.h"

namespace {

// Runs the built traffic over flat ground and checks what happens to one car taken from it. SetUp
// lets the traffic fill up before each test; the tests then take the first car under the traffic
// object, swap it or mark it dead, and compare the manager's counts with those from before. A swap
// destroys the car, so whatever a test needs from it is read first.
class WreckRule : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        Build([&](engine::World& world) {
            Block("Ground", {0, -0.5f, 0}, {400, 1, 400});
            engine::SceneObject& watcher = world.CreateObject("Watcher");
            const scenes::world::WeaponTemplates weapons = scenes::world::BuildWeaponTemplates(world);
            traffic_ = scenes::world::BuildTraffic(world, watcher.transform(), &weapons).GetComponent<TrafficManager>();
        });
        StepSeconds(1);
        // A fatal failure here skips the test body, so each test starts from full traffic.
        ASSERT_EQ(traffic_->vehiclesInTraffic(), traffic_->vehicleCount);
    }

    engine::SceneObject& ACar() {
        const engine::Transform& all = traffic_->transform();
        return all.GetChild(0)->gameObject();
    }

    TrafficManager* traffic_ = nullptr;
};

TEST_F(WreckRule, ACarLeavesTheRoadForItsWreckOrItsExplosionAndTheTrafficFillsItsPlace) {
    for (const bool explosion : {false, true}) {
        SCOPED_TRACE(explosion ? "explosion" : "wreck");
        engine::SceneObject& car = ACar();
        // The reference turns false once the car is destroyed, where a plain pointer would be left
        // dangling.
        const engine::Ref<engine::SceneObject> gone = &car;
        car.GetComponent<Outline>()->SetEnabled(true);
        const engine::Vector3 at = car.transform().position();
        // The count runs on through both rounds: the wreck takes it from 0 to 1, the explosion
        // from 1 to 2, so each round compares with its own start.
        const int taken = traffic_->takenOutCount();
        engine::SceneObject* copy = explosion ? SwapForExplosion(car) : SwapForWreck(car);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->activeInHierarchy());
        EXPECT_EQ(copy->transform().position(), at);
        // Searching backwards from position 0 can only match at the start, so this tests a prefix
        // and lets the copy's name carry a suffix.
        EXPECT_EQ(copy->name().rfind(explosion ? "ExplosionFx" : "TrafficCarWreck", 0), 0u) << copy->name();
        if (!explosion) {
            EXPECT_NE(copy->GetComponent<zkVWDeadExplosion>(), nullptr);
        }
        EXPECT_FALSE(gone) << "the traffic car itself goes";
        EXPECT_EQ(traffic_->takenOutCount(), taken + 1);
        StepSeconds(2);
        EXPECT_EQ(traffic_->vehiclesInTraffic(), traffic_->vehicleCount);
    }
}

TEST_F(WreckRule, ACarWithoutAWreckStillLeavesTheRoadAndSaysSo) {
    engine::SceneObject& car = ACar();
    car.GetComponent<TrafficCarSpawner>()->DummyCar = {};
    // The text is put together before the swap, as the car and its name are gone afterwards.
    const std::string warning = "TrafficCarSpawner: the traffic car \"" + car.name() +
                                "\" has no wreck template; it leaves the road without one.";
    EXPECT_EQ(SwapForWreck(car), nullptr);
    EXPECT_EQ(traffic_->takenOutCount(), 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, warning));
}

TEST_F(WreckRule, ADeadCarIsWhole1sAfterItsDeathAndMayExplodeAgain) {
    engine::SceneObject& car = ACar();
    auto* health = car.GetComponent<zkHealthController>();
    auto* explosion = car.GetComponent<zkVWDeadExplosion>();
    health->currentHealth = 0;
    // Both flags are set by hand, so DeadReset alone is under test, without damage or a real
    // explosion.
    health->isDead = explosion->isTriggered = true;
    car.GetComponent<TrafficCarSpawner>()->DeadReset();
    // Checked at 0.9 s and again at 1.1 s, which brackets the reset at 1 s.
    StepSeconds(0.9);
    EXPECT_TRUE(health->isDead && explosion->isTriggered);
    StepSeconds(0.2);
    EXPECT_FALSE(health->isDead || explosion->isTriggered);
    EXPECT_EQ(health->currentHealth, health->maxHealth);
}

}  // namespace
