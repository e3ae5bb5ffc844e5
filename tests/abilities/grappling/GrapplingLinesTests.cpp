// The lines' spring, the spring ropes' points, their retraction, and the scene rope's point counts.
#include <gtest/gtest.h>

#include <cmath>

#include "abilities/grappling/zkHookSpringRope.h"
#include "abilities/grappling/zkRope.h"
#include "abilities/grappling/zkSpring.h"
#include "abilities/grappling/zkSpringRope.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/log/LogLevel.h"
#include "engine/testing/EngineTest.h"

namespace {

using namespace engine;

// Checks the spring against sums done by hand, then checks the lines built on top by reading the
// points they write to their LineRenderer. LineTest builds a hand, a target and one line component
// per MakeLine call; the tests throw, step frames and compare point counts and positions.
TEST(Spring, StepsTheVelocityFirstThenTheValueWithIt) {
    zkSpring spring;
    spring.SetStrength(100);
    spring.SetDamper(3);
    spring.SetVelocity(60);
    spring.Update(0.1f);
    EXPECT_FLOAT_EQ(spring.velocity, 42);  // 60 + (0 - 3 x 60) x 0.1
    EXPECT_FLOAT_EQ(spring.Value(), 4.2f);
    spring.Update(0.1f);
    // The value is now 4.2 and the target 0, so the pull is -420 and the damping -126; over 0.1 s
    // that takes 54.6 off 42 and leaves -12.6. The spring has already turned back.
    EXPECT_FLOAT_EQ(spring.velocity, 42 + (100 * -4.2f - 3 * 42) * 0.1f);
    spring.Reset();
    EXPECT_EQ(spring.velocity, 0);
    EXPECT_EQ(spring.Value(), 0);
}

TEST(Spring, KickedAwayFromItsTargetItRisesOvershootsAndSettles) {
    zkSpring spring;
    spring.SetStrength(100);
    spring.SetDamper(3);
    spring.SetVelocity(60);
    float highest = 0, lowest = 0;
    // 600 frames of 1/60 s make ten seconds, long enough for a damper of 3 to bring the swing well
    // under the 0.001 allowed at the end.
    for (int frame = 0; frame < 600; ++frame) {
        spring.Update(1.0f / 60);
        highest = std::fmax(highest, spring.Value());
        lowest = std::fmin(lowest, spring.Value());
    }
    EXPECT_GT(highest, 4);
    EXPECT_LT(lowest, -1);
    EXPECT_NEAR(spring.Value(), 0, 1e-3f);
}

class LineTest : public engine::testing::EngineTest {
protected:
    // Each call makes a new hand, target and renderer and points the members at them, so after a
    // second call they belong to the latest line.
    template <class Line>
    Line& MakeLine() {
        Line* line = nullptr;
        Build([&](World& world) {
            hand_ = &world.CreateObject("Hand").transform();
            target_ = &world.CreateObject("Target").transform();
            SceneObject& object = world.CreateObject("Line");
            lineRenderer_ = &object.AddComponent<LineRenderer>();
            line = &object.AddComponent<Line>();
            // Set inside the build, so the line has its hand before its first frame.
            line->SetThrowTransform(hand_);
        });
        Step();
        return *line;
    }

    Transform* hand_ = nullptr;
    Transform* target_ = nullptr;
    LineRenderer* lineRenderer_ = nullptr;
};

TEST_F(LineTest, AThrownRopeDrawsQualityPlusOnePointsAndItsRetractionEndsBackAtTheHand) {
    zkSpringRope& rope = MakeLine<zkSpringRope>();
    EXPECT_EQ(lineRenderer_->positionCount(), 0);
    rope.Throw({0, 0, 20});
    Step(60);
    ASSERT_EQ(lineRenderer_->positionCount(), 501);
    EXPECT_EQ(lineRenderer_->GetPosition(0), hand_->position());
    EXPECT_NEAR(lineRenderer_->GetPosition(500).z, 20, 0.2f);  // the end has all but reached the target

    // False asks for a retraction: the points stay drawn while the end moves back, and the count
    // falls to 0 when it is done. With true, as further down, they are gone after the next step.
    rope.Release(false);
    Step();
    EXPECT_EQ(lineRenderer_->positionCount(), 501);  // retracting
    EXPECT_LT(lineRenderer_->GetPosition(500).z, 20);
    // The limit of 60 frames keeps a retraction that doesn't end from hanging the test; the check
    // after the loop then fails instead.
    for (int frame = 0; frame < 60 && lineRenderer_->positionCount() > 0; ++frame) Step();
    EXPECT_EQ(lineRenderer_->positionCount(), 0);
    EXPECT_TRUE(rope.releaseImmediately);

    rope.Throw({0, 0, 20});
    Step();
    rope.Release(true);
    Step();
    EXPECT_EQ(lineRenderer_->positionCount(), 0);
}

TEST_F(LineTest, AHookLineThrownAtAPointOnTheHandWavesAlongWorldUp) {
    zkHookSpringRope& line = MakeLine<zkHookSpringRope>();
    // Five millionths from the hand is too short to give a usable direction for the wave, which is
    // the case under test.
    target_->SetPosition({0.000005f, 0, 0});
    line.Throw(target_);
    Step(3);
    ASSERT_EQ(lineRenderer_->positionCount(), 501);
    const Vector3 middle = lineRenderer_->GetPosition(250);
    EXPECT_NEAR(middle.x, 0, 1e-5f);
    EXPECT_NEAR(middle.z, 0, 1e-5f);
    // The whole line is 0.000005 long, so a height above 0.01 at the middle point, 250 of 0 to
    // 500, can come from the wave alone.
    EXPECT_GT(std::fabs(middle.y), 0.01f);
}

TEST_F(LineTest, ALineWithoutAHandLogsItsErrorAndStaysDown) {
    zkSpringRope& rope = MakeLine<zkSpringRope>();
    rope.SetThrowTransform(nullptr);
    rope.Throw({0, 0, 20});
    EXPECT_TRUE(Logged(LogLevel::Error, "[ZRK-GrapplingRope]throwTransform must be set"));
    EXPECT_FALSE(rope.isOnAction);
    // This makes a new hand and target, so the throw below has a valid target and the missing hand
    // is the one thing wrong.
    zkHookSpringRope& hook = MakeLine<zkHookSpringRope>();
    hook.SetThrowTransform(nullptr);
    hook.Throw(target_);
    EXPECT_TRUE(Logged(LogLevel::Error, "[ZRK-GrapplingHook]throwTransform must be set"));
    EXPECT_FALSE(hook.isOnAction);
}

TEST_F(LineTest, TheSceneRopesPointsFollowItsLengthAndResolution) {
    using R = zkRope::RESOLUTION;
    struct Case {
        R resolution;
        int points;
    };
    // For a length of 10 these come to 4, 8, 12 and 16 points per unit of length.
    for (const Case& c : {Case{R::Low, 40}, Case{R::Normal, 80}, Case{R::High, 120}, Case{R::Ultra, 160}})
        EXPECT_EQ(zkRope::PointCount(10, c.resolution), c.points);

    zkRope& rope = MakeLine<zkRope>();
    int arrived = 0;
    rope.ThrowRope({0, 0, 10}, [&] { ++arrived; });
    // 80 is the count for Normal at length 10, so a rope whose resolution was not set uses that
    // one.
    EXPECT_EQ(lineRenderer_->positionCount(), 80);
    Step(40);  // half a second at two throws a second, and a frame
    // The callback must run once, although frames may go on after the arrival.
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(lineRenderer_->GetPosition(0).z, 0, 1e-4f);
    EXPECT_NEAR(rope.currentRopePosition.z, 10, 1e-3f);
    // The points are cleared by the call itself, with no step in between.
    rope.RemoveRope();
    EXPECT_EQ(lineRenderer_->positionCount(), 0);
}

}  // namespace
