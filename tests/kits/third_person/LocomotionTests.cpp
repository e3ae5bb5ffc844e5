// The character on its feet: walking, running and sprinting at the speeds of its records, stamina,
// the ramp and the wall, turning, strafing, and a character that lacks a part.
#include <gtest/gtest.h>

#include "ThirdPersonFixture.h"
#include "engine/log/LogLevel.h"

namespace tptest {
namespace {

// Drives heroes with simulated axes and keys over physics steps, then compares speed, stamina,
// position, facing and log messages with the settings on the controller. The constructor builds
// the world first, so that MakeHero has ground to place a hero on. A test that places several
// heroes in turn keeps one world and one input state, so it releases what it pressed and destroys
// the old hero before making the next. Settings that must be in place when the motor starts are
// written inside Build, ahead of the first step.
class LocomotionTest : public ThirdPersonTest {
protected:
    LocomotionTest() { BuildWorld(); }
};

struct GaitCase {
    const char* name;
    bool walkByDefault;
    bool sprint;
    float expected;  // the record's speed for that gait
};

TEST_F(LocomotionTest, MovesAtTheSpeedOfEachGait) {
    for (const GaitCase& gait : {GaitCase{"walk", true, false, 2.0f}, GaitCase{"run", false, false, 4.0f},
                                 GaitCase{"sprint", false, true, 6.0f}}) {
        SCOPED_TRACE(gait.name);
        Hero hero = MakeHero({0, 0.05f, 0});
        hero.controller->freeSpeed.walkByDefault = gait.walkByDefault;
        // With continuous sprint off the key has to stay down for the whole run, hence KeyDown
        // here and a matching KeyUp below instead of a tap.
        hero.controller->useContinuousSprint = false;
        StepPhysics(5);
        SetAxis("Vertical", 1);
        if (gait.sprint) KeyDown("LeftShift");
        // Even the sprint covers only about 6 * 2 = 12 m from z 0, so the speed is measured before
        // the wall at z 15 can stop the hero.
        StepPhysicsSeconds(2.0f);
        EXPECT_NEAR(hero.speed(), gait.expected, gait.expected * 0.05f);
        EXPECT_TRUE(hero.controller->isGrounded);
        EXPECT_EQ(hero.controller->isSprinting, gait.sprint);
        EXPECT_EQ(hero.animator->GetBool("IsSprinting"), gait.sprint);
        SetAxis("Vertical", 0);
        if (gait.sprint) KeyUp("LeftShift");
        // The next gait starts at the same spot, so the old hero must be gone or the two would
        // collide and share the input.
        Destroy(*hero.object);
        StepPhysics(2);
    }
}

TEST_F(LocomotionTest, SprintDrainsStaminaUntilItStopsAtZero) {
    Hero hero = MakeHero({0, 0.05f, 0});
    hero.controller->maxStamina = 30;
    hero.controller->sprintStamina = 30;  // one second of sprint
    int ends = 0;
    hero.controller->onStaminaEnd.AddListener([&] { ++ends; });
    StepPhysics(5);
    SetAxis("Vertical", 1);
    Tap("LeftStickClick");  // the on-screen sprint button: a continuous sprint starts
    StepPhysicsSeconds(0.5f);
    EXPECT_TRUE(hero.controller->isSprinting);
    // Half a second at 30 per second takes 15 of the 30.
    EXPECT_NEAR(hero.controller->currentStamina, 15.0f, 1.0f);
    // Brings the sprint to 1.1 seconds, just past the one second the stamina lasts.
    StepPhysicsSeconds(0.6f);
    EXPECT_FALSE(hero.controller->isSprinting);
    EXPECT_EQ(hero.controller->currentStamina, 0.0f);
    EXPECT_EQ(ends, 1);
    StepPhysicsSeconds(0.5f);  // back to running while the recovery waits
    EXPECT_NEAR(hero.speed(), 4.0f, 0.2f);
    StepPhysicsSeconds(1.0f);
    EXPECT_GT(hero.controller->currentStamina, 0.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(LocomotionTest, ClimbsTheRampAndStopsAtTheWall) {
    // The ramp's surface leaves the ground near z 4.7, so about 0.7 m of the six is flat; the
    // other 5.3 m climb 5.3 * sin(20), about 1.8 m.
    Hero onRamp = MakeHero({-10, 0.05f, 4});
    StepPhysics(5);
    SetAxis("Vertical", 1);
    StepPhysicsSeconds(1.5f);
    // Six metres, most of them up the 20 degree slope at running speed.
    EXPECT_NEAR(onRamp.position().y, 1.8f, 0.25f);
    EXPECT_TRUE(onRamp.controller->isGrounded);
    EXPECT_NEAR(onRamp.controller->GroundAngle(), 20.0f, 1.0f);
    SetAxis("Vertical", 0);
    Destroy(*onRamp.object);

    Hero atWall = MakeHero({0, 0.05f, kWallZ - 4});
    SetAxis("Vertical", 1);
    StepPhysicsSeconds(2.5f);
    // The wall's near face is at z 15 (centre 15.25 less half its 0.5 depth), and the hero's
    // centre stays 0.3 m short of it, at 14.7. The 4 m approach takes about a second at running
    // speed, so the rest of the time is spent pushing against the wall.
    EXPECT_NEAR(atWall.position().z, kWallZ - 0.3f, 0.1f);
    EXPECT_LT(atWall.body->velocity().magnitude(), 0.5f);
}

TEST_F(LocomotionTest, SlidesDownGroundSteeperThanItsSlopeLimit) {
    for (bool useSlide : {true, false}) {
        SCOPED_TRACE(useSlide);
        // The ramp's surface is at about y 1.93 here, so the hero starts just above it; the first
        // 0.1 seconds let it settle before z is taken as the reference.
        Hero hero = MakeHero({-10, 2.0f, 10});  // high on the 20 degree ramp
        hero.controller->slopeLimit = 15;
        hero.controller->useSlide = useSlide;
        StepPhysicsSeconds(0.1f);
        const float z = hero.position().z;
        StepPhysicsSeconds(0.3f);
        EXPECT_EQ(hero.controller->isSliding, useSlide);
        if (useSlide)
            EXPECT_LT(hero.position().z, z - 1.5f);  // down the slope at about slideDownVelocity
        else
            EXPECT_NEAR(hero.position().z, z, 0.05f);
        Destroy(*hero.object);
        StepPhysics(2);
    }
}

TEST_F(LocomotionTest, SpeedRecordsRememberTheValuesTheMotorStartedWith) {
    Hero hero;
    // Building the hero inside an outer Build lets the 3 be written before the motor starts, so it
    // becomes the remembered value; the 9 and 50 written after the step do not.
    Build([&](World&) {
        hero = MakeHero({0, 0.05f, 0});
        hero.controller->freeSpeed.walkSpeed = 3;  // the scene's value
    });
    StepPhysics(1);
    vMovementSpeed& free = hero.controller->freeSpeed;
    free.walkSpeed = 9;
    free.sprintSpeed = 50;
    EXPECT_EQ(free.Defaults().walkSpeed, 3.0f);
    EXPECT_EQ(vMovementSpeed().Defaults().walkSpeed, 2.0f);  // a new record: the built-in values
    free.RestoreDefaults();
    EXPECT_EQ(free.walkSpeed, 3.0f);
    // The scene left sprintSpeed alone, so its remembered value is the built-in 6.
    EXPECT_EQ(free.sprintSpeed, 6.0f);
}

TEST_F(LocomotionTest, FreeMovementFacesTheMoveStrafingFacesTheCamera) {
    Hero hero = MakeHero({0, 0.05f, 0});
    vThirdPersonCamera& camera = MakeCamera(hero.object->transform());
    StepPhysics(5);
    SetAxis("Horizontal", 1);  // to the camera's right, which looks along +z
    StepPhysicsSeconds(1.0f);
    EXPECT_NEAR(hero.object->transform().eulerAngles().y, 90.0f, 2.0f);
    EXPECT_GT(hero.body->velocity().x, 3.5f);

    hero.controller->isStrafing = true;
    StepPhysicsSeconds(1.0f);
    // Yaw wraps at 360, so a hero facing 359 degrees is one degree off, not 359; DeltaAngle
    // measures it that way.
    EXPECT_NEAR(Mathf::DeltaAngle(hero.object->transform().eulerAngles().y, 0.0f), 0.0f, 2.0f);
    EXPECT_GT(hero.body->velocity().x, 3.5f);  // still moving right, sideways
    EXPECT_NEAR(hero.animator->GetFloat("InputHorizontal"), 1.0f, 0.05f);
    (void)camera;
}

TEST_F(LocomotionTest, ACharacterWithoutItsPartsReportsOnceAndStaysStill) {
    struct Missing {
        const char* part;
        HeroParts parts;
    };
    for (const Missing& missing : {Missing{"Animator", {.animator = false}}, Missing{"RigidBody", {.body = false}},
                                   Missing{"CapsuleCollider", {.capsule = false}}}) {
        SCOPED_TRACE(missing.part);
        // Errors are counted for each missing part separately, so those of the previous case must
        // not remain.
        log().Clear();
        Hero hero = MakeHero({0, 0.05f, 0}, missing.parts);
        SetAxis("Vertical", 1);
        Tap("Jump");
        StepPhysicsSeconds(1.0f);
        EXPECT_EQ(Count(LogLevel::Error), 1);
        EXPECT_TRUE(Logged(LogLevel::Error, std::string("Hero: the third-person motor needs a RigidBody, a "
                                                        "CapsuleCollider and an Animator (no ") +
                                                missing.part + "); the character stays still"));
        // The hero started at x 0, z 0, so this length is the distance it moved. Height is left
        // out, and speed() cannot be used because body is null in the RigidBody case.
        EXPECT_LT(Vector3(hero.position().x, 0, hero.position().z).magnitude(), 0.01f);
        SetAxis("Vertical", 0);
        Destroy(*hero.object);
        StepPhysics(2);
    }
}

TEST_F(LocomotionTest, OutOfRangeSettingsAreClampedWithAWarning) {
    Hero hero;
    Build([&](World&) {
        hero = MakeHero({0, 0.05f, 0});
        hero.controller->freeSpeed.runningSpeed = -3;
        // Above the default maxStamina of 200, which is the limit it is brought down to.
        hero.controller->rollStamina = 500;
        hero.capsule->SetRadius(0.001f);
    });
    StepPhysics(1);
    EXPECT_EQ(hero.controller->freeSpeed.runningSpeed, 0.0f);
    EXPECT_EQ(hero.controller->rollStamina, hero.controller->maxStamina);
    EXPECT_GE(hero.capsule->radius(), 0.05f);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Hero: freeSpeed.runningSpeed -3 is negative, using 0"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "Hero: rollStamina 500 is above maxStamina 200, using 200"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "Hero: capsule radius 0.001 is too small, using 0.05"));
}

}  // namespace
}  // namespace tptest
