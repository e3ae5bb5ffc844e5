// The distance check over the world's offer markers: its first pass after 6 s and every 10 s after, the
// 50 m reach, the markers whose ride is in use, a second start, and passes that allocate nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/EngineTest.h"
#include "hero/hud/CheckDistance.h"
#include "hero/hud/DummyRobots.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class DistanceCheck : public engine::testing::EngineTest {
protected:
    // The body at the origin and the checker over what the test lists, started.
    void StartCheck() {
        Build([&](engine::World& world) {
            body = &world.CreateObject("Body");
            checker = &world.CreateObject("CheckDistance").AddComponent<CheckDistance>();
            checker->player = &body->transform();
        });
        for (SceneObject* object : listed) checker->vehicles.push_back(object);
        Step();
    }
    // A listed object `x` metres east of the body, marked as an offer zone unless `marked` is false.
    SceneObject& Listed(const char* name, float x, bool shown, bool marked = true) {
        SceneObject& object = Create(name);
        object.transform().SetPosition({x, 0, 0});
        if (marked) object.AddComponent<DummyRobots>();
        object.SetActive(shown);
        listed.push_back(&object);
        return object;
    }
    static void PickUp(SceneObject& marker, bool taken) { marker.GetComponent<DummyRobots>()->PickedUp = taken; }

    SceneObject* body = nullptr;
    CheckDistance* checker = nullptr;
    std::vector<SceneObject*> listed;
};

TEST_F(DistanceCheck, SixSecondsAfterTheStartMarkersWithinFiftyMetresShowAndThoseFartherHide) {
    SceneObject& near = Listed("Near", 49, false);
    SceneObject& edge = Listed("Edge", 50, false);
    SceneObject& far = Listed("Far", 51, true);
    SceneObject& unmarked = Listed("Unmarked", 10, false, false);
    StartCheck();
    StepSeconds(CheckDistance::kFirstPassDelay - 1.2);
    EXPECT_FALSE(near.activeSelf()) << "no pass before 6 s";
    EXPECT_TRUE(far.activeSelf());
    StepSeconds(0.4 + 1);
    EXPECT_TRUE(near.activeSelf());
    EXPECT_TRUE(edge.activeSelf()) << "exactly 50 m is in range";
    EXPECT_FALSE(far.activeSelf());
    EXPECT_FALSE(unmarked.activeSelf()) << "only markers are shown by the pass";
}

TEST_F(DistanceCheck, AMarkerWhoseRideIsInUseStaysHiddenUntilTheRideIsLeftAndItShowsAtTheNextPass) {
    SceneObject& bike = Listed("BikeZone", 20, true);
    StartCheck();
    StepSeconds(CheckDistance::kFirstPassDelay + 0.5);  // passes at 6, 16, 26, 36 s
    ASSERT_TRUE(bike.activeSelf());
    PickUp(bike, true);  // the hero rides away on it
    body->transform().SetPosition({200, 0, 0});
    StepSeconds(checker->checkInterval);
    EXPECT_FALSE(bike.activeSelf());
    body->transform().SetPosition({0, 0, 0});  // back beside the zone, still riding
    StepSeconds(checker->checkInterval);
    EXPECT_FALSE(bike.activeSelf());
    PickUp(bike, false);  // the ride is left
    StepSeconds(checker->checkInterval - 1);
    EXPECT_FALSE(bike.activeSelf()) << "shown before the next pass";
    StepSeconds(1);
    EXPECT_TRUE(bike.activeSelf());
}

TEST_F(DistanceCheck, StartingTheCheckAgainStopsTheOneRunning) {
    SceneObject& far = Listed("Far", 80, true);
    StartCheck();
    StepSeconds(3);
    checker->StartDelay();  // its first pass at 9 s; the start's at 6 s is gone
    StepSeconds(3.5);
    EXPECT_TRUE(far.activeSelf()) << "the first check still runs";
    StepSeconds(3);
    EXPECT_FALSE(far.activeSelf());
}

TEST_F(DistanceCheck, PassesOverAThousandMarkersAndTheWaitsBetweenThemAllocateNothing) {
    for (int i = 0; i < 1000; ++i) Listed("Marker", static_cast<float>(i % 100), i % 2 == 0);
    StartCheck();
    StepSeconds(CheckDistance::kFirstPassDelay + 0.5);
    const std::size_t before = engine::testing::allocationCount;
    StepSeconds(2 * checker->checkInterval);  // two passes
    body->transform().SetPosition({60, 0, 0});
    checker->CheckDistanceAgain();  // one that shows and hides
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    EXPECT_FALSE(listed[5]->activeSelf()) << "55 m away now";
    EXPECT_TRUE(listed[75]->activeSelf()) << "15 m away now";
}

}  // namespace
