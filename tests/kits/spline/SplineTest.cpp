// The spline kit: a curve through its points, measured along its length, and a follower that moves along
// it at its speed, stops at its end and goes back to its start when told.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/EngineTest.h"
#include "kits/spline/SplineFollower.h"
#include "kits/spline/SplinePath.h"

namespace {

using engine::Vector3;

class Spline : public engine::testing::EngineTest {
protected:
    // A path whose object stands at `origin`, and a follower on it.
    void Make(std::vector<Vector3> points, const Vector3& origin = Vector3::zero, bool autoFollow = false) {
        Build([&](engine::World& world) {
            path = &world.CreateObject("Path").AddComponent<SplinePath>();
            path->transform().SetPosition(origin);
            path->SetPoints(std::move(points));
            follower = &world.CreateObject("Boat").AddComponent<SplineFollower>();
            follower->spline = path;
            follower->followSpeed = 4;
            follower->autoFollow = autoFollow;
        });
    }
    Vector3 Where() const { return follower->transform().position(); }

    SplinePath* path = nullptr;
    SplineFollower* follower = nullptr;
};

TEST_F(Spline, TheCurvePassesThroughItsPointsInItsObjectsSpace) {
    Make({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 5, 10}}, {100, 0, 0});
    EXPECT_GT(path->length(), 10 + 10 + std::sqrt(125.0f) - 0.01f);  // a curve is never shorter than its chords
    EXPECT_LT(path->length(), 40.0f);
    EXPECT_LT(Vector3::Distance(path->PositionAt(0), {100, 0, 0}), 1e-4f);
    EXPECT_LT(Vector3::Distance(path->PositionAt(path->length()), {100, 5, 10}), 1e-4f);
    EXPECT_LT(Vector3::Distance(path->PositionAt(-5), path->PositionAt(0)), 1e-4f);  // clamped to the curve
    EXPECT_GT(path->DirectionAt(0.5f).x, 0.9f);
}

TEST_F(Spline, AFollowerMovesAtItsSpeedStopsAtTheEndAndRestartsStopped) {
    Make({{0, 0, 0}, {0, 0, 20}});
    StepSeconds(1);
    EXPECT_EQ(Where(), Vector3::zero) << "it waits until told";
    follower->Follow();
    StepSeconds(2);
    EXPECT_NEAR(follower->distance(), 8, 0.1f);
    EXPECT_NEAR(Where().z, 8, 0.1f);
    EXPECT_GT(follower->transform().forward().z, 0.99f) << "facing the way the path runs";
    StepSeconds(5);
    EXPECT_FALSE(follower->following());
    EXPECT_NEAR(Where().z, 20, 1e-4f);
    follower->Restart();
    EXPECT_FALSE(follower->following());
    EXPECT_EQ(Where(), Vector3::zero);
    StepSeconds(1);
    EXPECT_EQ(Where(), Vector3::zero);
}

TEST_F(Spline, AFollowerThatStartsOnItsOwnSetsOffAtOnce) {
    Make({{0, 0, 0}, {0, 0, 20}}, Vector3::zero, true);
    StepSeconds(1);
    EXPECT_TRUE(follower->following());
    EXPECT_NEAR(Where().z, 4, 0.1f);
}

}  // namespace
