// Cars through a busy junction: a car enters only when no car in the junction holds a way that
// crosses or meets its own, and cars that leave onto one lane come out one after the other with
// their gap kept; the junction keeps flowing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TrafficFixture.h"

namespace traffictest {
namespace {

class Junction : public TrafficTest {};

TEST_F(Junction, CarsCrossOneAtATimeAndLeaveOntoALaneWithTheirGap) {
    // A crossroads at the origin with four roads of 80 m, each with a dead end where cars turn round.
    const Vector3 centre = Vector3::zero;
    struct Case {
        const char* what;
        float minDistanceToAdd;  // once the cars are in: all in the target's sight, or all out of it
    };
    for (const Case& c : {Case{"in sight, moved every frame", 500}, Case{"out of sight, moved every few frames", 0}}) {
        SCOPED_TRACE(c.what);
        BuildTraffic({centre, {0, 0, 80}, {80, 0, 0}, {0, 0, -80}, {-80, 0, 0}}, {{0, 1}, {0, 2}, {0, 3}, {0, 4}},
                     {.count = 16});
        Step();
        manager->minDistanceToAdd = c.minDistanceToAdd;
        const std::vector<SceneObject*> cars = Cars();
        ASSERT_EQ(cars.size(), 16u);
        float nearest = INFINITY;        // between any two cars
        float nearestInLane = INFINITY;  // between two cars one behind the other
        int entries = 0;
        std::vector<bool> inside(cars.size(), false);
        for (int frame = 0; frame < 60 * 120; ++frame) {
            Step();
            for (std::size_t i = 0; i < cars.size(); ++i) {
                const Vector3 at = At(cars[i]);
                const bool in = GroundDistance(at, centre) < RoadNetwork::kJunctionRadius;
                entries += in && !inside[i];
                inside[i] = in;
                for (std::size_t j = i + 1; j < cars.size(); ++j) {
                    const float apart = GroundDistance(at, At(cars[j]));
                    nearest = std::min(nearest, apart);
                    const Vector3 heading = cars[i]->transform().forward();
                    const Vector3 across = Vector3::Cross(heading, At(cars[j]) - at);
                    if (Vector3::Dot(heading, cars[j]->transform().forward()) > 0.999f && across.magnitude() < 0.5f)
                        nearestInLane = std::min(nearestInLane, apart);
                }
            }
        }
        EXPECT_GE(nearest, 2 * RoadNetwork::kLaneOffset - 0.01f);  // no nearer than cars side by side
        EXPECT_GE(nearestInLane, 4.5f + 2.5f - 0.01f);             // a car's length and the gap at a standstill
        EXPECT_GT(entries, 40);  // a car in every three seconds: the junction keeps flowing
        engine::Destroy(manager->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace traffictest
