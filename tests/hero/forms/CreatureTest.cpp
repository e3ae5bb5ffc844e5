// The water creature's body and its chase camera: forward by the stick and no further, the boost, the
// turn per second, one jump per touch of the water, and the camera's share of the way.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/LogLevel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/TestEngine.h"
#include "hero/forms/DolphinController.h"
#include "hero/forms/DolphineCameraFollow.h"

namespace {

using engine::Vector3;

// The floor block is 1 m thick and centred at -0.5, so its top is y = 0; the water block is this
// tall and centred at half of it, so it fills y 0 to 4. The start heights of 2 and 3 used below
// both lie inside it.
constexpr float kSurface = 4;  // m, the water's top; its floor at 0

// Call Make before reading the two pointers: they are null until then, and they point into this
// run's world, so they must not be used after the run is gone.
class CreatureRun : public engine::testing::TestEngine {
public:
    // A creature at `at`, facing +Z, in water 4 m deep; without gravity unless `gravity`.
    DolphinController& Make(const Vector3& at, bool gravity = false) {
        Build([&](engine::World& world) {
            Block("Floor", {0, -0.5f, 0}, {200, 1, 200});
            engine::BoxCollider& water = Block("Water", {0, kSurface * 0.5f, 0}, {200, kSurface, 200});
            // As a trigger the water lets the creature pass through and only reports the touch; a
            // solid block would hold it out.
            water.SetIsTrigger(true);
            water.gameObject().SetTag("Water");
            engine::SceneObject& creature = world.CreateObject("Dolphin");
            creature.transform().SetPosition(at);
            creature.AddComponent<engine::CapsuleCollider>().SetRadius(0.5f);
            body_ = &creature.AddComponent<engine::RigidBody>();
            body_->SetMass(1);
            body_->SetUseGravity(gravity);
            // Contacts cannot spin the body, so the heading the turning test measures comes from
            // the controller.
            body_->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
            creature_ = &creature.AddComponent<DolphinController>();
        });
        // Start-up has run before the creature is handed out, so what it logs there, such as the
        // missing joystick, can be checked at once.
        Step(2);
        return *creature_;
    }

    engine::RigidBody* body_ = nullptr;
    DolphinController* creature_ = nullptr;
};

TEST(Creature, ItSwimsAtItsSpeedWhileTheStickIsHeldAndStopsAtOnceWhenReleased) {
    struct Row {
        float stick;
        bool boost;
        float metres;  // in 0.1 s (boosting, it dives too: the way is measured along its path)
    };
    // Six frames at 60 a second are 0.1 s: at speed 10 a full stick covers 1 m and half a stick
    // 0.5 m, and boosting at 20 covers 2 m. The last row holds the boost without the stick and
    // must not move.
    for (const Row& row : {Row{1, false, 1}, Row{0.5f, false, 0.5f}, Row{1, true, 2}, Row{0, true, 0}}) {
        SCOPED_TRACE(testing::Message() << row.stick << (row.boost ? " boosting" : ""));
        CreatureRun run;
        DolphinController& creature = run.Make({0, 2, 0});
        EXPECT_TRUE(run.Logged(engine::LogLevel::Error, "Joystick instance is not found."));
        if (row.boost) run.KeyDown("LeftShift");
        run.SetAxis("Vertical", row.stick);
        // One frame takes in the stick and the key before the start is noted, so the six measured
        // frames all run at the row's speed.
        run.Step();
        const Vector3 start = creature.transform().position();
        run.Step(6);
        EXPECT_NEAR((creature.transform().position() - start).magnitude(), row.metres, 0.03f);
        // The speed follows the boost alone: it reads 10 at half a stick and 20 with the stick at
        // rest.
        EXPECT_FLOAT_EQ(creature.currentSpeed, row.boost ? 20 : 10);
        run.SetAxis("Vertical", 0);
        run.Step();
        const Vector3 stopped = creature.transform().position();
        run.Step(30);
        EXPECT_LT((creature.transform().position() - stopped).magnitude(), 1e-3f) << "no way kept";
        if (row.boost) {
            run.KeyUp("LeftShift");
            run.Step();
            EXPECT_FLOAT_EQ(creature.currentSpeed, 10);
        }
    }
}

// 3 degrees a frame at 60 frames a second: 180 degrees a second.
TEST(Creature, TheStickTurnsItAtItsRatePerSecond) {
    CreatureRun run;
    DolphinController& creature = run.Make({0, 2, 0});
    run.SetAxis("Horizontal", 1);
    run.Step();
    const float start = creature.transform().eulerAngles().y;
    // 30 frames of 3 degrees make 90. The tolerance of 1 degree is less than one frame's turn, so
    // a frame too many or too few fails.
    run.Step(30);
    EXPECT_NEAR(creature.transform().eulerAngles().y - start, 90, 1);
}

TEST(Creature, ItJumpsOncePerTouchOfTheWater) {
    CreatureRun run;
    DolphinController& creature = run.Make({0, 3, 0}, true);
    run.KeyDown("Space");
    run.Step();
    // The key is let go so that the next KeyDown counts as a new press, not as the same one still
    // held.
    run.KeyUp("Space");
    run.StepPhysics(1);
    EXPECT_TRUE(creature.isJumping);
    const float thrown = run.body_->velocity().y;
    EXPECT_GT(thrown, 15) << "the impulse of 20 on its 1 kg";
    run.Step(2);
    run.KeyDown("Space");
    run.Step();
    run.KeyUp("Space");
    run.StepPhysics(1);
    // A second impulse of 20 would lift the speed above the first reading; with gravity alone it
    // can only have dropped.
    EXPECT_LT(run.body_->velocity().y, thrown) << "no second jump before it touches the water again";
    run.StepSeconds(1);
    EXPECT_FALSE(creature.isInWater) << "out of the water";
    run.StepSeconds(4);
    EXPECT_TRUE(creature.isInWater) << "back in";
    EXPECT_FALSE(creature.isJumping);
    run.KeyDown("Space");
    run.Step();
    run.StepPhysics(1);
    EXPECT_TRUE(creature.isJumping) << "jumps again";
    EXPECT_GT(run.body_->velocity().y, 10);
}

// The share of the way per frame never overshoots: above 1 it acts as 1, below 0 as 0.
TEST(Creature, TheCameraCoversItsShareOfTheWayAndNeverOvershoots) {
    struct Row {
        float followSpeed;
        float covered;  // of the way, in one frame
    };
    // The last two rows lie outside 0 to 1: 3 must land exactly on the place, and -2 must leave
    // the camera where it is.
    for (const Row& row : {Row{0.1f, 0.1f}, Row{1, 1}, Row{3, 1}, Row{-2, 0}}) {
        SCOPED_TRACE(row.followSpeed);
        CreatureRun run;
        DolphinController& creature = run.Make({0, 2, 0});
        DolphineCameraFollow* camera = nullptr;
        run.Build([&](engine::World& world) {
            camera = &world.CreateObject("CrocodileCamera").AddComponent<DolphineCameraFollow>();
            camera->target = &creature.transform();
            camera->followSpeed = row.followSpeed;
            camera->transform().SetPosition({0, 2, -100});
        });
        // The camera's place is 5 m behind the creature and 2 m above it: {0, 4, -5} for a
        // creature at {0, 2, 0}. No stick is held, so the place stays put during the measured
        // frame.
        const Vector3 place = creature.transform().position() - Vector3{0, 0, 5} + Vector3{0, 2, 0};
        const Vector3 start = camera->transform().position();
        run.Step();
        // A ratio of lengths has no sign, yet both bad cases show: unclamped, 3 would read as 3
        // and -2 as 2.
        const float share = (camera->transform().position() - start).magnitude() / (place - start).magnitude();
        EXPECT_NEAR(share, row.covered, 1e-3f);
    }
}

}  // namespace
