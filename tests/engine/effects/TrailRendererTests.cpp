/*
 * Moves an object in fixed steps and checks how many points its trail lays, how they expire and
 * how it is emptied.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class Trails : public engine::testing::EngineTest {};

TEST_F(Trails, PointsAreLaidAsTheObjectMovesAndFadeAfterTheTrailTime) {
    auto& trail = Create("SprintTrail").AddComponent<TrailRenderer>();
    trail.SetTime(0.5f);
    trail.SetMinVertexDistance(1.0f);
    for (int i = 0; i < 10; ++i) {
        trail.transform().Translate({0.5f, 0, 0});  // a point every second frame
        Step();
    }
    // Points land at x 0.5, 1.5, 2.5, 3.5 and 4.5; the last step, to 5.0, is only half the minimum
    // distance further.
    EXPECT_EQ(trail.positionCount(), 5);
    EXPECT_FLOAT_EQ(trail.GetPosition(0).x, 0.5f);

    // Emission is off while the points age out, since an empty trail that emits lays a point even
    // at rest, as shown below.
    trail.SetEmitting(false);
    StepSeconds(0.5);
    EXPECT_EQ(trail.positionCount(), 0);

    trail.SetEmitting(true);
    Step();
    EXPECT_EQ(trail.positionCount(), 1);
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0);
    EXPECT_EQ(trail.GetPosition(3), Vector3::zero);  // out of range, logged
}

}  // namespace
