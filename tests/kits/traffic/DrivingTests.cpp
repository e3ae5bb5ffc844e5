// Cars on their lanes: they follow them, turn at junctions, and stop behind a stopped car or an
// obstacle with their gap kept; a stopped car stays where it was left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TrafficFixture.h"
#include "kits/traffic/TrafficObstacle.h"

namespace traffictest {
namespace {

class Driving : public TrafficTest {};

// How far a point is from the nearest lane's centre line.
float OffLanes(const RoadNetwork& roads, const Vector3& point) {
    float best = INFINITY;
    for (const TrafficLane& lane : roads.lanes()) {
        const float along = std::clamp(Vector3::Dot(point - lane.start, lane.direction), 0.0f, lane.length);
        best = std::min(best, Vector3::Distance(point, lane.start + lane.direction * along));
    }
    return best;
}

TEST_F(Driving, CarsFollowTheirLanesAndTurnAtTheJunction) {
    // An L: up +z to the corner, then along +x; dead ends at both ends, where cars turn round.
    const Vector3 corner{0, 0, 100};
    TrafficManager& traffic = BuildTraffic({Vector3::zero, corner, {100, 0, 100}}, {{0, 1}, {1, 2}}, {.count = 4});
    Step();
    const std::vector<SceneObject*> cars = Cars();
    ASSERT_EQ(cars.size(), 4u);
    int turnsAtTheCorner = 0;
    std::vector<Vector3> headings;
    for (const SceneObject* car : cars) headings.push_back(car->transform().forward());
    for (int frame = 0; frame < 60 * 50; ++frame) {
        Step();
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const Vector3 at = At(cars[i]);
            ASSERT_LT(OffLanes(traffic.roads, at), 0.01f) << "frame " << frame;
            const Vector3 heading = cars[i]->transform().forward();
            // Coming up +z, the only way on at the corner is a right turn onto +x.
            if (Vector3::Dot(headings[i], Vector3::forward) > 0.99f &&
                Vector3::Dot(heading, Vector3::forward) < 0.99f && GroundDistance(at, corner) < 20.0f) {
                EXPECT_GT(heading.x, 0.5f);
                ++turnsAtTheCorner;
            }
            headings[i] = heading;
        }
    }
    EXPECT_GT(turnsAtTheCorner, 0);
}

// A car loops along a 200 m road until it meets what blocks it: a pedestrian in the middle of the
// road, or the first car, stopped. It stops behind it on its lane, the gap kept.
class Stopping : public TrafficTest {
protected:
    void StopsBehind(bool obstacle) {
        BuildRoad(200, {.count = obstacle ? 1 : 2});
        Step();
        const std::vector<SceneObject*> cars = Cars();
        Vector3 blocker{0, 0, 100};
        float expected = 0.5f + 2.5f + 2.25f;  // its radius, the gap, half the car
        if (obstacle) {
            Build([&](World& world) {
                SceneObject& person = world.CreateObject("Pedestrian");
                person.transform().SetPosition(blocker);
                person.AddComponent<TrafficObstacle>();
            });
        } else {
            TrafficManager::StopVehicleDriving(*cars[0]);
            blocker = At(cars[0]);
            expected = 2.25f + 2.5f + 2.25f;
        }
        SceneObject* follower = cars.back();
        StepSeconds(40);  // once along, back and along the road at the most
        const Vector3 stoppedAt = At(follower);
        StepSeconds(1);
        EXPECT_EQ(At(follower), stoppedAt);
        EXPECT_NEAR(std::fabs(stoppedAt.z - blocker.z), expected, 0.1f);
        EXPECT_NEAR(std::fabs(stoppedAt.x), RoadNetwork::kLaneOffset, 0.01f);
        if (!obstacle) {
            EXPECT_EQ(At(cars[0]), blocker);    // a stopped car stays stopped
            EXPECT_EQ(stoppedAt.x, blocker.x);  // behind it on its lane
        }
        EXPECT_EQ(manager->vehiclesInTraffic(), obstacle ? 1 : 2);
    }
};

TEST_F(Stopping, BehindAStoppedCarThatStaysWhereItIs) { StopsBehind(false); }

TEST_F(Stopping, BehindAnObstacle) { StopsBehind(true); }

}  // namespace
}  // namespace traffictest
