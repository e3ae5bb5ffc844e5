// The airplane's flight model, its ground, the chase camera's views and the checkpoint course.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "hero/aircraft/AirplaneController.h"
#include "hero/aircraft/Checkpoint.h"
#include "hero/aircraft/CheckpointController.h"
#include "hero/aircraft/FollowTargetCameraPlane.h"
#include "hero/aircraft/LookAtTargetController.h"
#include "hero/aircraft/UIGameController.h"

namespace {

using engine::Vector3;

// Between the stall speed and 300 the lift is the full force times speed / 300, counted from zero
// and not from the stall speed, so it jumps as the stall speed is passed: 50 gives 0, but 51 gives
// 100 x 51 / 300 = 17. From 300 up it is capped at 100.
TEST(AirplaneLift, NoneAtOrBelowTheStallSpeedThenWithSpeedUpToItsMaximum) {
    const AirplaneController plane;  // stall 50, full lift 100 from 300 on
    struct Row {
        float speed, lift;
    };
    for (const Row row : {Row{0, 0}, Row{49, 0}, Row{50, 0}, Row{51, 17}, Row{150, 50}, Row{300, 100}, Row{450, 100}})
        EXPECT_NEAR(plane.Lift(row.speed), row.lift, 1e-3f) << row.speed << " m/s";
}

class Airplane : public engine::testing::EngineTest {
protected:
    // An airplane of 1 kg at `at`, moving at `velocity`, its controller on.
    void Make(const Vector3& at, const Vector3& velocity = {}) {
        // The pointers the tests use are filled in here, and the velocity goes on only after Build
        // has returned. The box is 1 m high, so an airplane placed at height 0.55 has its
        // underside 0.05 m above a surface at height 0.
        Build([&](engine::World& world) {
            engine::SceneObject& object = world.CreateObject("Airplane");
            object.transform().SetPosition(at);
            body = &object.AddComponent<engine::RigidBody>();
            body->SetMass(1);
            object.AddComponent<engine::BoxCollider>().SetSize({1, 1, 4});
            plane = &object.AddComponent<AirplaneController>();
            plane->AirplaneModel = body;
        });
        body->SetVelocity(velocity);
    }
    // `at` is the block's centre, not its top: a block 1 m high at y = -0.5 has its top at height
    // 0.
    engine::SceneObject& Block(const char* name, const Vector3& at, const Vector3& size) {
        engine::SceneObject& block = Create(name);
        block.transform().SetPosition(at);
        block.AddComponent<engine::BoxCollider>().SetSize(size);
        return block;
    }

    // Both are null until Make has run, so each test calls Make before it touches them.
    engine::RigidBody* body = nullptr;
    AirplaneController* plane = nullptr;
};

// In the air below the stall speed the throttle speeds the airplane up, but nothing holds it up: it sinks
// as a dropped body does, less the drag. Above its stall speed it is carried.
TEST_F(Airplane, BelowTheStallSpeedItSpeedsUpButSinks) {
    Make({0, 100, 0}, {0, 0, 40});
    plane->isOnGround = false;
    SetAxis("Throttle", 0.2f);
    // With gravity near 9.8 m/s², half a second of free fall gives about 4.9 m/s downwards; the
    // bound of -4 below leaves room for the drag.
    StepSeconds(0.5);
    EXPECT_GT(body->velocity().z, 40);
    // The whole speed, sinking included, must still be under the stall speed here, or lift could
    // have played a part in the sink just measured.
    EXPECT_LT(body->velocity().magnitude(), plane->StallSpeed);
    EXPECT_LT(body->velocity().y, -4);
    // The limits are moved instead of the airplane: at over 40 m/s it is now past MaxSpeed, so it
    // gets the full lift of 12 against a weight of about 9.8 for 1 kg. The net push upwards slows
    // the sink, which was faster than 4 m/s, to less than that.
    plane->StallSpeed = 10;
    plane->MaxSpeed = 20;
    plane->LiftForce = 12;  // more than its weight
    StepSeconds(1);
    EXPECT_GT(body->velocity().y, -4) << "carried";
}

// A wall it brushes in the air is no ground; of two surfaces under it, leaving one keeps it on the ground.
TEST_F(Airplane, OnlyWhatIsUnderItIsGround) {
    Make({0, 3, 0});
    plane->isOnGround = false;
    body->SetUseGravity(false);
    // The wall's near face is at x = 1.2 - 0.5 = 0.7 and the airplane's side at 0.5, so at 2 m/s
    // the 0.2 m gap closes in about 0.1 s, well within the 0.3 s stepped. Gravity is off so that
    // it meets the wall without sinking.
    Block("Wall", {1.2f, 3, 0}, {1, 10, 10});
    body->SetVelocity({2, 0, 0});
    StepSeconds(0.3);
    EXPECT_FALSE(plane->isOnGround) << "against a wall";
    body->SetUseGravity(true);
    body->transform().SetPosition({-3, 0.55f, 0});
    body->SetVelocity({});
    // The decks cover z from -2.5 to -0.5 and from 0.5 to 2.5, while the airplane reaches from -2
    // to 2, so it comes down on both at once.
    Block("DeckA", {-3, -0.5f, -1.5f}, {4, 1, 2});
    engine::SceneObject& second = Block("DeckB", {-3, -0.5f, 1.5f}, {4, 1, 2});
    StepSeconds(0.3);
    EXPECT_TRUE(plane->isOnGround);
    // Moving the deck away ends one contact while the other lasts; a ground flag cleared by the
    // end of any single contact would fail here.
    second.transform().SetPosition({-3, -5, 30});
    StepSeconds(0.3);
    EXPECT_TRUE(plane->isOnGround) << "one deck still under it";
}

TEST_F(Airplane, OnTheGroundTheVerticalAxisPushesItAlongItsNose) {
    Make({0, 0.55f, 0});
    // A yaw of 90 degrees turns the nose from +z to +x, so a push along the world's z instead of
    // the nose would show up in the two velocity checks.
    body->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    Block("Ground", {0, -0.5f, 0}, {200, 1, 200});
    // Time to fall the last 0.05 m and touch the ground, which the push under test depends on.
    StepSeconds(0.2);
    ASSERT_TRUE(plane->isOnGround);
    SetAxis("Vertical", 1);
    StepSeconds(1);
    EXPECT_GT(body->velocity().x, 5);
    EXPECT_NEAR(body->velocity().z, 0, 0.5f);
}

// The chase camera pulls back with the target's speed; a view key's view holds until that key again.
TEST(ChaseCamera, AChosenViewHoldsAndTheSameKeyGoesBackToTheChase) {
    engine::testing::TestEngine run;
    FollowTargetCameraPlane* camera = nullptr;
    engine::RigidBody* body = nullptr;
    run.Build([&](engine::World& world) {
        engine::SceneObject& target = world.CreateObject("Target");
        body = &target.AddComponent<engine::RigidBody>();
        // Without gravity the target's speed stays at 100 m/s, so the chase offset can be compared
        // exactly, both at the start and after the views.
        body->SetUseGravity(false);
        camera = &world.CreateObject("Camera").AddComponent<FollowTargetCameraPlane>();
        camera->Target = &target.transform();
    });
    body->SetVelocity({0, 0, 100});
    run.Step();
    EXPECT_EQ(camera->currentOffset, (Vector3{0, 10, -30}));
    // The key stays down for one step so that a frame sees the press; the ten steps after the
    // release show that the view does not depend on holding the key. V is then pressed from the
    // cockpit view and goes straight to the cinematic one, without passing through the chase.
    run.KeyDown("C");
    run.Step();
    run.KeyUp("C");
    run.Step(10);
    EXPECT_EQ(camera->currentOffset, camera->cockpitOffset);
    run.KeyDown("V");
    run.Step();
    run.KeyUp("V");
    run.Step(10);
    EXPECT_EQ(camera->currentOffset, camera->cinematicOffset);
    run.KeyDown("V");
    run.Step();
    run.KeyUp("V");
    // No step is run after the release: the view and its offset are both back in the same step
    // that saw the second press.
    EXPECT_EQ(camera->view(), FollowTargetCameraPlane::View::Chase);
    EXPECT_EQ(camera->currentOffset, (Vector3{0, 10, -30}));
}

// One checkpoint at a time, in order, the arrow on it; after the last the arrow goes; the restart puts
// the airplane back where it started, at rest, and the course back at its first checkpoint.
TEST(CheckpointCourse, RunsInOrderAndTheRestartStartsItAgain) {
    engine::testing::TestEngine run;
    CheckpointController* course = nullptr;
    UIGameController* panel = nullptr;
    AirplaneController* plane = nullptr;
    std::vector<engine::SceneObject*> gates;
    run.Build([&](engine::World& world) {
        course = &world.CreateObject("Course").AddComponent<CheckpointController>();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& gate = world.CreateObject("Checkpoint");
            // The gates stand at z = 50, 100 and 150, at the airplane's own height, and go into
            // the course's list in that order, which is the order they are flown in.
            gate.transform().SetPosition({0, 10, 50.0f * (i + 1)});
            auto& trigger = gate.AddComponent<engine::BoxCollider>();
            trigger.SetSize({10, 10, 2});
            trigger.SetIsTrigger(true);
            course->CheckpointsList.emplace_back(&gate.AddComponent<Checkpoint>());
            gates.push_back(&gate);
        }
        course->Arrow = &world.CreateObject("Arrow").AddComponent<LookAtTargetController>();
        engine::SceneObject& object = world.CreateObject("Airplane");
        object.transform().SetPosition({0, 10, 0});
        auto& body = object.AddComponent<engine::RigidBody>();
        // With no gravity, and with 40 m/s being under the default stall speed of 50 and so giving
        // no lift, the airplane flies level through the gates.
        body.SetUseGravity(false);
        object.AddComponent<engine::BoxCollider>().SetSize({1, 1, 1});
        plane = &object.AddComponent<AirplaneController>();
        plane->AirplaneModel = &body;
        plane->SetEnabled(false);
        panel = &world.CreateObject("Panel").AddComponent<UIGameController>();
        panel->airplane = plane;
        panel->course = course;
        panel->InfoPanel = &world.CreateObject("InfoPanel");
        panel->RestartButton = &world.CreateObject("RestartButton");
    });
    run.Step();
    // Reads the gates anew at each call, so the same helper serves before, during and after the
    // course.
    const auto shown = [&] {
        std::vector<bool> active;
        for (const engine::SceneObject* gate : gates) active.push_back(gate->activeSelf());
        return active;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(panel->InfoPanel->activeSelf() && !panel->RestartButton->activeSelf());
    panel->HideInfo();
    EXPECT_TRUE(!panel->InfoPanel->activeSelf() && panel->RestartButton->activeSelf());
    EXPECT_EQ(course->Arrow->Target.get(), &gates[0]->transform());
    plane->SetEnabled(true);
    plane->AirplaneModel->SetVelocity({0, 0, 40});
    // At 40 m/s this covers at most about 108 m: past the gates at 50 and 100, short of the one at
    // 150. The 1.5 s further on bring the total to about 168 m, past the last gate.
    run.StepSeconds(2.7);
    EXPECT_EQ(course->CheckpointId, 2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(course->Arrow->Target.get(), &gates[2]->transform());
    run.StepSeconds(1.5);
    EXPECT_TRUE(course->Finished());
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(course->Arrow->gameObject().activeSelf());

    panel->RestartGame();
    // The step after the restart would show any speed left over, as the airplane would have moved
    // off its exact starting point.
    run.Step();
    EXPECT_EQ(plane->transform().position(), (Vector3{0, 10, 0}));
    EXPECT_EQ(plane->AirplaneModel->velocity(), Vector3::zero);
    EXPECT_EQ(course->CheckpointId, 0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(course->Arrow->gameObject().activeSelf());
}

}  // namespace
