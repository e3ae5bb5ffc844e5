// The traffic round its target: cars are added out of its sight, leave beyond the removal distance
// and come back from the pool; a car taken out of the traffic is left alone, alive.
#include <gtest/gtest.h>

#include "TrafficFixture.h"
#include "engine/log/LogLevel.h"
#include "engine/testing/AllocationCounter.h"

namespace traffictest {
namespace {

class Pool : public TrafficTest {
protected:
    // Every car in the traffic (its object on) stands between `inner` and `outer` metres from the target.
    void ExpectAllBetween(float inner, float outer) {
        for (const SceneObject* car : Cars()) {
            if (!car->activeSelf()) continue;
            const float away = GroundDistance(At(car), At(target));
            EXPECT_GE(away, inner);
            EXPECT_LE(away, outer);
        }
    }
};

TEST_F(Pool, CarsAreAddedOutOfSightLeaveBeyondTheRemovalDistanceAndComeBackFromThePool) {
    TrafficManager& traffic =
        BuildRoad(1000, {.count = 10, .minDistanceToAdd = 50, .distanceToRemove = 150, .target = {0, 0, 300}});
    Step();
    EXPECT_EQ(traffic.vehiclesInTraffic(), 10);
    ASSERT_EQ(Cars().size(), 10u);
    ExpectAllBetween(50, 140);

    // The target moves on 500 m: every car is now too far; each is added again near it, from the
    // pool, with no new copy and no allocation.
    target->transform().SetPosition({0, 0, 800});
    const std::size_t before = engine::testing::allocationCount;
    Step(3);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    EXPECT_EQ(traffic.removedCount(), 10);
    EXPECT_EQ(traffic.readdedCount(), 10);
    EXPECT_EQ(traffic.vehiclesInTraffic(), 10);
    EXPECT_EQ(Cars().size(), 10u);
    ExpectAllBetween(50, 140);

    // Fewer cars wanted: those out of sight leave, and the rest stay driving.
    traffic.vehicleCount = 4;
    Step();
    EXPECT_EQ(traffic.vehiclesInTraffic(), 4);
}

TEST_F(Pool, ARemovalDistanceInsideTheAddingDistanceIsWidenedWithAWarning) {
    // The values a device with little memory gets.
    TrafficManager& traffic =
        BuildRoad(1000, {.count = 7, .minDistanceToAdd = 100, .distanceToRemove = -100, .target = {0, 0, 500}});
    Step(3);
    EXPECT_EQ(traffic.RemovalRadius(), 150);
    EXPECT_EQ(Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Logged(LogLevel::Warning,
                       "TrafficManager: the removal distance -100 is not 50 m beyond the adding "
                       "distance 100; cars leave the traffic beyond 150 m"));
    EXPECT_EQ(traffic.vehiclesInTraffic(), 7);
    ExpectAllBetween(100, 140);
}

TEST_F(Pool, ARemovedCarIsNoLongerDrivenCountedOrReusedAndIsNotDestroyed) {
    TrafficManager& traffic =
        BuildRoad(1000, {.count = 3, .minDistanceToAdd = 20, .distanceToRemove = 200, .target = {0, 0, 500}});
    Step();
    const std::vector<SceneObject*> cars = Cars();
    ASSERT_EQ(cars.size(), 3u);
    const Ref<SceneObject> removed = cars[0];
    const Ref<SceneObject> hidden = cars[1];
    StepSeconds(1);

    // From a collider's object, as a hit finds it; and a car the world hid first, as it does when
    // the hero takes a car.
    TrafficManager::RemoveVehicle(removed->transform().GetChild(0)->GetChild(0)->gameObject());
    hidden->SetActive(false);
    TrafficManager::RemoveVehicle(*hidden);
    TrafficManager::RemoveVehicle(*removed);  // again: harmless
    const Vector3 removedAt = At(removed.get()), hiddenAt = At(hidden.get());
    Step();
    EXPECT_EQ(traffic.vehiclesInTraffic(), 3);  // two new copies took their places
    EXPECT_EQ(Cars().size(), 5u);
    hidden->SetActive(true);  // the world shows it again, where it was

    // The target goes away and comes back: the traffic leaves and is added again, without them.
    target->transform().SetPosition({0, 0, 0});
    StepSeconds(2);
    target->transform().SetPosition({0, 0, 500});
    StepSeconds(2);
    ASSERT_TRUE(removed && hidden);
    EXPECT_EQ(At(removed.get()), removedAt);
    EXPECT_EQ(At(hidden.get()), hiddenAt);
    EXPECT_TRUE(removed->activeSelf() && hidden->activeSelf());
    EXPECT_EQ(Count(LogLevel::Warning), 0);

    // A car destroyed by the world leaves the traffic too; what is no traffic car gets a warning.
    Destroy(*Cars()[2]);
    Step(2);
    EXPECT_EQ(traffic.vehiclesInTraffic(), 3);
    TrafficManager::RemoveVehicle(*target);
    EXPECT_TRUE(Logged(LogLevel::Warning, "TrafficManager: \"Target\" is no traffic vehicle; nothing to remove"));
}

}  // namespace
}  // namespace traffictest
