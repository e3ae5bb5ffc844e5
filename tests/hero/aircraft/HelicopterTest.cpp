// The helicopter's flight model: the lift against height, the engine force's bounds under held buttons,
// the stick that never pushes backwards, the ground that the stick and the exit button go by, the
// rotors and the chase camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "hero/aircraft/ControlPanel.h"
#include "hero/aircraft/FollowTargetCamera.h"
#include "hero/aircraft/HeliRotorController.h"
#include "hero/aircraft/HelicopterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/PalomirJoystick.h"

namespace {

using engine::Vector3;

constexpr float kStep = 0.02f;  // s, the physics step
constexpr float kMass = 400;    // kg

class HelicopterRun : public engine::testing::TestEngine {
public:
    // A helicopter at `at` (its skids), with gravity when `gravity`, a stick and the hub's exit button;
    // with `ground`, a ground block whose top is at height 0.
    HelicopterController& Make(const Vector3& at, bool gravity = false, bool ground = false) {
        Build([&](engine::World& world) {
            if (ground) Block("Ground", {0, -0.5f, 0}, {200, 1, 200});
            auto& hub = world.CreateObject("Hub").AddComponent<HeroPlayerSkinsHandler>();
            exit_ = &world.CreateObject("HelicopterExitButton");
            exit_->SetActive(false);
            hub.HelicopterExitButton = exit_;
            stick_ = &world.CreateObject("Stick").AddComponent<PalomirJoystick>();
            engine::SceneObject& helicopter = world.CreateObject("Helicopter");
            helicopter.transform().SetPosition(at);
            auto& box = helicopter.AddComponent<engine::BoxCollider>();
            box.SetSize({3, 2, 8});
            box.SetCenter({0, 1, 0});
            body_ = &helicopter.AddComponent<engine::RigidBody>();
            body_->SetMass(kMass);
            body_->SetUseGravity(gravity);
            flight_ = &helicopter.AddComponent<HelicopterController>();
            flight_->joystick = stick_;
        });
        Step(2);  // the stick's axes are there from the end of the first frame
        return *flight_;
    }

    float Forward() const { return Vector3::Dot(body_->velocity(), body_->transform().forward()); }

    engine::SceneObject* exit_ = nullptr;
    PalomirJoystick* stick_ = nullptr;
    engine::RigidBody* body_ = nullptr;
    HelicopterController* flight_ = nullptr;
};

// The lift pushes m x share x force along the helicopter's up, the share falling from 1 at the ground
// to 0 at the effective height (100 m) and staying 0 above it.
TEST(Helicopter, TheLiftFadesWithHeightToNoneFromTheEffectiveHeightUp) {
    struct Row {
        float force, height, share;
    };
    for (const Row& row :
         {Row{0, 0, 0}, Row{20, 0, 1}, Row{20, 50, 0.5f}, Row{20, 100, 0}, Row{20, 150, 0}, Row{10, 25, 0.75f}}) {
        SCOPED_TRACE(testing::Message() << row.force << " at " << row.height << " m");
        HelicopterRun run;
        HelicopterController& flight = run.Make({0, row.height, 0});
        EXPECT_FALSE(flight.IsOnGround) << "nothing below: in the air from the start";
        flight.SetEngineForce(row.force);
        const float before = run.body_->velocity().y;
        run.StepPhysics(1);
        EXPECT_NEAR((run.body_->velocity().y - before) / kStep, row.force * row.share, 0.05f);
    }
}

TEST(Helicopter, TheEngineForceStaysWithin0And20HoweverLongAButtonIsHeld) {
    HelicopterRun run;
    HelicopterController& flight = run.Make({0, 10, 0});
    run.Press("Mouse X");
    run.Step(3);
    EXPECT_TRUE(flight.isIncreaseButton && flight.isPressing);
    run.Release("Mouse X");
    run.Step();
    EXPECT_FLOAT_EQ(flight.EngineForce(), 2.0f) << "0.5 a frame held, and once more on release";
    EXPECT_FALSE(flight.isIncreaseButton || flight.isPressing);
    run.Press("Mouse X");
    run.Step(100);
    EXPECT_FLOAT_EQ(flight.EngineForce(), 20);
    run.Release("Mouse X");
    run.Press("Mouse Y");
    run.Step(100);
    EXPECT_FLOAT_EQ(flight.EngineForce(), 0);
    flight.SetEngineForce(-3);
    EXPECT_FLOAT_EQ(flight.EngineForce(), 0);
    flight.SetEngineForce(35);
    EXPECT_FLOAT_EQ(flight.EngineForce(), 20);
}

// Forward stick thrusts and pitches the nose down; back stick only pitches it up.
TEST(Helicopter, PullingTheStickBackTiltsItBackwardsButNeverPushesItBackwards) {
    struct Row {
        float stick;
        bool thrust;
    };
    for (const Row& row : {Row{1, true}, Row{-1, false}}) {
        SCOPED_TRACE(row.stick);
        HelicopterRun run;
        HelicopterController& flight = run.Make({0, 20, 0});
        engine::VirtualInput::SetAxis("Vertical", row.stick);
        run.Step(60);
        EXPECT_FLOAT_EQ(flight.moveInput.y, row.stick);
        EXPECT_GT(flight.tilt.y * row.stick, 5) << "pitched toward the stick";
        if (row.thrust)
            EXPECT_GT(run.Forward(), 2);
        else
            EXPECT_GT(run.Forward(), -0.01f);
    }
}

// Resting on the ground the stick is not read and the exit button shows; lifted off, it steers and the
// exit button goes; brushing a wall in flight is no landing.
TEST(Helicopter, OnlyTheGroundStopsTheStickAndShowsTheExitButton) {
    HelicopterRun run;
    HelicopterController& flight = run.Make({0, 0.01f, 0}, true, true);
    run.StepPhysics(5);
    EXPECT_TRUE(flight.IsOnGround);
    EXPECT_TRUE(run.exit_->activeSelf());
    engine::VirtualInput::SetAxis("Horizontal", 1);
    run.Step(5);
    EXPECT_FLOAT_EQ(flight.moveInput.x, 0) << "not read on the ground";
    flight.SetEngineForce(20);
    run.StepPhysicsSeconds(2);
    EXPECT_FALSE(flight.IsOnGround);
    EXPECT_FALSE(run.exit_->activeSelf());
    run.Step(2);
    EXPECT_FLOAT_EQ(flight.moveInput.x, 1) << "steered in the air";
    engine::VirtualInput::SetAxis("Horizontal", 0);
    run.Block("Wall", run.body_->position() + Vector3{0, 1, 6}, {20, 10, 1});
    run.StepPhysicsSeconds(1);
    EXPECT_FALSE(flight.IsOnGround) << "a wall is no ground";
    EXPECT_FALSE(run.exit_->activeSelf());
}

// Standing by its start's ground check, with the engine at full before it ever touches the ground, it
// still takes the stick once it has lifted off.
TEST(Helicopter, LiftedOffBeforeTouchingTheGroundItIsInTheAir) {
    HelicopterRun run;
    HelicopterController& flight = run.Make({0, 0.5f, 0}, true, true);
    EXPECT_TRUE(flight.IsOnGround) << "the ground right below";
    flight.SetEngineForce(20);
    run.StepPhysicsSeconds(1.5f);
    EXPECT_FALSE(flight.IsOnGround);
    EXPECT_FALSE(run.exit_->activeSelf());
}

// The keyboard panel reports the flight keys held every physics step; wired to the helicopter, Space
// raises the engine force by 0.1 a step.
TEST(Helicopter, TheKeyboardPanelFliesTheHelicopterWhenWiredToIt) {
    HelicopterRun run;
    HelicopterController& flight = run.Make({0, 20, 0});
    ControlPanel* panel = nullptr;
    int reports = 0;
    run.Build([&](engine::World& world) { panel = &world.CreateObject("ControlPanel").AddComponent<ControlPanel>(); });
    panel->KeyPressed.AddListener(&flight, &HelicopterController::OnKeyPressed);
    panel->KeyPressed.AddListener([&](std::span<const PressedKeyCode>) { ++reports; });
    run.KeyDown("Space");
    run.Step();
    flight.SetEngineForce(0);
    run.StepPhysics(10);
    EXPECT_NEAR(flight.EngineForce(), 1.0f, 1e-3f);
    run.KeyUp("Space");
    run.Step();
    const float force = flight.EngineForce();
    const int before = reports;
    run.StepPhysics(5);
    EXPECT_FLOAT_EQ(flight.EngineForce(), force) << "nothing held";
    EXPECT_EQ(reports - before, 5) << "reported every step, held keys or none";
}

TEST(Helicopter, TheRotorsSpinAtTheirSpeedsAndWrapAt360Degrees) {
    HelicopterRun run;
    HelicopterController& flight = run.Make({0, 10, 0});
    HeliRotorController* main = nullptr;
    run.Build([&](engine::World& world) {
        engine::SceneObject& rotor = world.CreateObject("MainRotor", &flight.transform());
        rotor.transform().SetLocalEulerAngles({0, 0, 10});
        main = &rotor.AddComponent<HeliRotorController>();
    });
    flight.MainRotorController = main;
    run.Step(1);
    const float start = main->rotateDegree;
    run.Step(60);
    EXPECT_FLOAT_EQ(main->RotarSpeed(), HelicopterController::kMainRotorSpeed);
    EXPECT_NEAR(std::fmod(start + 1280.0f, 360.0f), main->rotateDegree, 0.5f);
    EXPECT_NEAR(main->transform().localEulerAngles().z, 10, 1e-3f) << "the other angles as they were";
    main->SetRotarSpeed(5000);
    EXPECT_FLOAT_EQ(main->RotarSpeed(), HeliRotorController::kMaxRotarSpeed);
}

// The chase camera settles at its offset behind and above the helicopter, looking along its heading.
TEST(Helicopter, TheChaseCameraSettlesBehindAndAboveTheHelicopter) {
    HelicopterRun run;
    HelicopterController& flight = run.Make({0, 30, 0});
    flight.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    FollowTargetCamera* camera = nullptr;
    run.Build([&](engine::World& world) {
        camera = &world.CreateObject("HelicopterCamera").AddComponent<FollowTargetCamera>();
        camera->Target = &flight.transform();
        camera->Offset = {0, 4, -12};
    });
    run.StepPhysicsSeconds(5);
    const Vector3 expected = flight.transform().position() + Vector3{-12, 4, 0};
    EXPECT_LT((camera->transform().position() - expected).magnitude(), 0.2f);
    EXPECT_GT(Vector3::Dot(camera->transform().forward(), Vector3::right), 0.99f);
}

}  // namespace
