// The hero's motor as the abilities' hub: the look-up and the queries about each ability, the damage
// rules while abilities run, the landing-roll trigger, the skipped ground and capsule control, fall
// damage with a caller's thresholds, the yaw-only turn and the head-room test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeroFixture.h"
#include "abilities/core/zkFreeClimb.h"
#include "abilities/core/zkLandingRoll.h"
#include "abilities/core/zkMultiJump.h"
#include "abilities/core/zkThirdPersonMotorExtension.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "abilities/lockon/zkLockOn.h"
#include "abilities/lockon/zkTargetManager.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/wallrun/zkWallRun.h"
#include "engine/core/World.h"
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"
#include "vehicles/riding/zkVehicleAssistant.h"
#include "vehicles/riding/zkVehicleRider.h"

namespace spinetest {
namespace {

using Motor = zkThirdPersonController;

// Calls `probe` in its frame callback.
class FrameProbe : public Behaviour {
    ENGINE_COMPONENT(FrameProbe)
public:
    std::function<void()> probe;
    void Update() override {
        if (probe) probe();
    }
};

// StartAction only counts and does not call the base, so a start leaves isOnAction untouched and
// one table case cannot influence the next.
class CountingLandingRoll : public zkLandingRoll {
    ENGINE_COMPONENT(CountingLandingRoll)
public:
    int starts = 0;
    void StartAction() override { ++starts; }
};

// Never becomes available by itself: the test says when.
class IdleLockOn : public zkLockOn {
    ENGINE_COMPONENT(IdleLockOn)
public:
    void Start() override {}
};

// The swim mode is fixed, so a test can switch the swim query with isAvailable alone, without any
// water in the scene.
class SwimmingAboveWater : public zkSwimming {
    ENGINE_COMPONENT(SwimmingAboveWater)
public:
    SwimModeAnimatorState SwimMode() const override { return SwimModeAnimatorState::AboveWater; }
};

// Every availability query, in the order of the motor's fields.
std::vector<bool> Availability(const Motor& motor) {
    // The result has ten entries. Tests compare it with vectors of exactly ten equal values, so a
    // query added here needs those sizes changed too.
    return {motor.IsVehicleRiderAvailable(), motor.IsGrapplingHookAvailable(), motor.IsGrapplingRopeAvailable(),
            motor.IsLandingRollAvailable(),  motor.IsLockOnAvailable(),        motor.IsRiderAvailable(),
            motor.IsMultiJumpAvailable(),    motor.IsSoftFlyingAvailable(),    motor.IsSwimAvailable(),
            motor.IsWallRunAvailable()};
}

class MotorHubTest : public SpineTest {
protected:
    MotorHubTest() { BuildWorld(); }
};

TEST_F(MotorHubTest, FindsEveryAbilityOnceAndReportsThemReadyFromTheSecondFrame) {
    std::vector<bool> firstFrame;
    zkSoftFlying* flying = nullptr;
    zkSwimming* swimming = nullptr;
    zkFreeClimb* climb = nullptr;
    FrameProbe* probe = nullptr;
    auto hero = MakeHero<zkThirdPersonInput>({0, 0.05f, 0}, [&](SceneObject& object) {
        object.AddComponent<Delayed<zkVehicleRider>>();
        object.AddComponent<Delayed<zkGrapplingHook>>();
        object.AddComponent<Delayed<zkGrapplingRope>>();
        object.AddComponent<Delayed<zkLandingRoll>>();
        object.AddComponent<Delayed<zkLockOn>>();
        object.AddComponent<Delayed<zkMotorcycleRiderBasic>>();
        object.AddComponent<Delayed<zkMultiJump>>();
        flying = &object.AddComponent<Delayed<zkSoftFlying>>();
        swimming = &object.AddComponent<Delayed<zkSwimming>>();
        object.AddComponent<Delayed<zkWallRun>>();
        climb = &object.AddComponent<zkFreeClimb>();
        probe = &object.AddComponent<FrameProbe>();
    });
    Motor& motor = *hero.controller;
    probe->probe = [&] {
        // Only the first frame is recorded: once the vector is filled, later frames leave it
        // alone.
        if (firstFrame.empty()) firstFrame = Availability(motor);
    };
    Step();
    EXPECT_EQ(firstFrame, std::vector<bool>(10, false));
    // This sample is taken after the step has ended, while firstFrame was taken inside that
    // frame's Update. The pair shows that the abilities become ready between the two moments.
    EXPECT_EQ(Availability(motor), std::vector<bool>(10, true));
    EXPECT_EQ(motor.zrkSoftFlying.get(), flying);
    EXPECT_EQ(motor.vzrkFreeClimb.get(), climb);
    EXPECT_FALSE(motor.IsSoftFlyingOnAction());

    flying->isOnAction = true;
    EXPECT_TRUE(motor.IsSoftFlyingOnAction());
    // The motor's look-up has already found this component, so the query must notice that it has
    // been destroyed rather than rely on the earlier find.
    Destroy(*swimming);
    EXPECT_FALSE(motor.IsSwimAvailable());
    // Found once: a component added later is not seen.
    Build([&](World&) { hero.object->AddComponent<zkSwimming>().isAvailable = true; });
    // isAvailable was set by hand on the late component, so the only thing that can keep the query
    // false is that the motor does not look for it again.
    Step(2);
    EXPECT_FALSE(motor.IsSwimAvailable());
}

TEST_F(MotorHubTest, OnActionAndSwimQueriesNeedTheAbilityReady) {
    IdleLockOn* lockOn = nullptr;
    SwimmingAboveWater* swimming = nullptr;
    zkGrapplingHook* hook = nullptr;
    auto hero = MakeHero<zkThirdPersonInput>({0, 0.05f, 0}, [&](SceneObject& object) {
        lockOn = &object.AddComponent<IdleLockOn>();
        swimming = &object.AddComponent<SwimmingAboveWater>();
        hook = &object.AddComponent<zkGrapplingHook>();
    });
    zkTargetManager* targets = nullptr;
    Build([&](World& world) {
        targets = &world.CreateObject("zkTargetManager").AddComponent<zkTargetManager>();
        world.CreateObject("Enemy").AddComponent<zkTarget>();
    });
    Step();
    const Motor& motor = *hero.controller;
    // The target is set directly instead of through lock-on input. It relies on the step above
    // having put the enemy into enemyList, since front() needs a list that is not empty.
    targets->currentTarget = targets->enemyList.front();
    hook->isOnAction = true;
    hook->isOnMoveAction = true;
    // Target, swim mode and hook flags are all in place by now and only isAvailable is missing, so
    // each false answer here comes from readiness alone.
    EXPECT_FALSE(motor.IsLockOnHasTarget());
    EXPECT_FALSE(motor.IsSwimOn());
    EXPECT_FALSE(motor.IsGrapplingHookOnAction());
    EXPECT_FALSE(motor.IsGrapplingHookOnMoveAction());
    lockOn->isAvailable = swimming->isAvailable = hook->isAvailable = true;
    EXPECT_TRUE(motor.IsLockOnHasTarget());
    EXPECT_TRUE(motor.IsSwimOn());
    // Being in a swim mode and being on action are separate answers: the mode is AboveWater, but
    // isOnAction was never set on this component.
    EXPECT_FALSE(motor.IsSwimOnAction());
    EXPECT_TRUE(motor.IsGrapplingHookOnMoveAction());
}

TEST_F(MotorHubTest, RidingVehicleTypeIsTheRiddenVehiclesOnlyWhileRiding) {
    zkVehicleRider* rider = nullptr;
    zkVehicleAssistant* car = nullptr;
    auto hero = MakeHero<zkThirdPersonInput>({0, 0.05f, 0}, [&](SceneObject& object) {
        rider = &object.AddComponent<zkVehicleRider>();
        car = &Create("Car").AddComponent<zkVehicleAssistant>();
    });
    Step();
    const Motor& motor = *hero.controller;
    car->vehicleType = zkVehicleAssistant::VehicleType::Car;
    rider->isAvailable = true;
    // The rider already refers to the car before it rides, so the first expectation shows that the
    // reference alone is not enough.
    rider->vehicleAssistant = car;
    EXPECT_EQ(motor.RidingVehicleType(), zkVehicleAssistant::VehicleType::None);  // available, not riding
    rider->isOnAction = true;
    EXPECT_EQ(motor.RidingVehicleType(), zkVehicleAssistant::VehicleType::Car);
    // The rider stays on action with its vehicle gone. The query has to answer None instead of
    // reading the type of a destroyed car.
    Destroy(car->gameObject());
    EXPECT_EQ(motor.RidingVehicleType(), zkVehicleAssistant::VehicleType::None);
}

TEST_F(MotorHubTest, DamageRulesWhileAbilitiesRun) {
    zkGrapplingHook* hook = nullptr;
    zkGrapplingRope* rope = nullptr;
    zkLandingRoll* roll = nullptr;
    auto hero = MakeHero<zkThirdPersonInput>({0, 0.05f, 0}, [&](SceneObject& object) {
        hook = &object.AddComponent<zkGrapplingHook>();
        rope = &object.AddComponent<zkGrapplingRope>();
        roll = &object.AddComponent<zkLandingRoll>();
    });
    Step();
    Motor& motor = *hero.controller;
    int ragdolls = 0;
    motor.onActiveRagdoll.AddListener([&](const vDamage&) { ++ragdolls; });

    // Puts the hook in its full pulling state, with both action flags set, and chooses separately
    // whether damage and ragdoll are ignored. ropePulls does the same for the rope, whose ragdoll
    // flag has another name.
    auto hookPulls = [&](bool noDamage, bool noRagdoll) {
        hook->isAvailable = hook->isOnAction = hook->isOnMoveAction = true;
        hook->noDamageOnAction = noDamage;
        hook->noActiveRagdollWhileAction = noRagdoll;
    };
    auto ropePulls = [&](bool noDamage, bool noRagdoll) {
        rope->isAvailable = rope->isOnAction = rope->isOnMoveAction = true;
        rope->noDamageOnAction = noDamage;
        rope->noRagdollOnAction = noRagdoll;
    };
    // The roll has no separate move flag, so being ready and on action is enough for its two
    // settings to count.
    auto rollRuns = [&](bool noDamage, bool noRagdoll) {
        roll->isAvailable = roll->isOnAction = true;
        roll->noDamageWhileAction = noDamage;
        roll->noActiveRagdollWhileAction = noRagdoll;
    };
    struct Case {
        std::string name;
        std::function<void()> setup;
        float healthLost;
        int ragdollEvents;
    };
    // Health loss and ragdoll are judged independently. With damage ignored but ragdoll allowed,
    // the 20-point hit costs 0 health and still raises one ragdoll event; with the settings
    // swapped it costs 20 and raises none.
    const std::vector<Case> cases = {
        {"nothing runs", [] {}, 20, 1},
        {"no health left", [&] { motor.ChangeHealth(0); }, 0, 1},
        {"kit's roll", [&] { motor.isRolling = true; }, 0, 0},
        {"hook pulls, damage ignored", [&] { hookPulls(true, false); }, 0, 1},
        {"hook pulls, both ignored", [&] { hookPulls(true, true); }, 0, 0},
        {"hook pulls, ragdoll ignored", [&] { hookPulls(false, true); }, 20, 0},
        {"hook pulls, neither ignored", [&] { hookPulls(false, false); }, 20, 1},
        {"hook only thrown",
         [&] {
             // The hook is still on action here, but no longer moving the hero. Both ignore
             // settings are on and must have no effect, so the hit costs the full 20 and raises
             // the ragdoll event.
             hookPulls(true, true);
             hook->isOnMoveAction = false;
         },
         20, 1},
        {"hook pulls but is not ready",
         [&] {
             hookPulls(true, true);
             hook->isAvailable = false;
         },
         20, 1},
        {"rope pulls, both ignored", [&] { ropePulls(true, true); }, 0, 0},
        {"rope pulls, damage ignored", [&] { ropePulls(true, false); }, 0, 1},
        {"landing roll, ragdoll ignored", [&] { rollRuns(false, true); }, 20, 0},
        {"landing roll, damage ignored", [&] { rollRuns(true, false); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only isAvailable is cleared. The action flags and ignore settings of earlier cases stay
        // set, so later cases also depend on the motor disregarding an ability that is not ready.
        hook->isAvailable = rope->isAvailable = roll->isAvailable = false;
        motor.isRolling = false;
        motor.ResetHealth();
        ragdolls = 0;
        c.setup();
        // Health is read after the setup because a setup may change it. In the case with no health
        // left it is 0 before and after the hit, so the loss is 0 rather than a full bar.
        const float before = motor.currentHealth;
        vDamage hit(20);
        // The hit itself asks for a ragdoll, so a count of 0 means that the motor suppressed the
        // event, not that none was requested.
        hit.activeRagdoll = true;
        ApplyDamage(*hero.object, hit);
        EXPECT_FLOAT_EQ(before - motor.currentHealth, c.healthLost);
        EXPECT_EQ(ragdolls, c.ragdollEvents);
    }
}

TEST_F(MotorHubTest, LandingRollStartsOnlyInsideItsBounds) {
    CountingLandingRoll* roll = nullptr;
    auto hero = MakeHero<zkThirdPersonInput>(
        {0, 0.05f, 0}, [&](SceneObject& object) { roll = &object.AddComponent<CountingLandingRoll>(); });
    Step();
    Motor& motor = *hero.controller;
    // The table below is written around these three values. Asserting them first makes a changed
    // default fail here, instead of as a puzzling boundary case.
    ASSERT_FLOAT_EQ(motor.fallMinVerticalVelocity, -10.0f);
    ASSERT_FLOAT_EQ(motor.groundMinDistance, 0.25f);
    ASSERT_FLOAT_EQ(roll->maxActionGroundDistance, 2.5f);
    struct Case {
        bool available;
        bool grounded;
        float verticalVelocity;
        float groundDistance;
        bool starts;
    };
    // The speed bound is inclusive and both distance bounds are exclusive: a start needs a
    // vertical velocity of -10 or lower and a ground distance strictly between 0.25 and 2.5. At
    // -20 m/s, 0.26 m and 2.49 m start the roll while 0.25 m and 2.5 m do not.
    const Case cases[] = {
        {true, false, -10.0f, 1.0f, true},    // falling exactly at the threshold qualifies
        {true, false, -9.99f, 1.0f, false},   // not fast enough
        {true, false, -20.0f, 0.25f, false},  // ground exactly at groundMinDistance
        {true, false, -20.0f, 0.26f, true},
        {true, false, -20.0f, 2.5f, false},  // ground exactly at maxActionGroundDistance
        {true, false, -20.0f, 2.49f, true},
        {true, true, -20.0f, 1.0f, false},    // grounded
        {false, false, -20.0f, 1.0f, false},  // the roll is not ready
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.verticalVelocity << " m/s at " << c.groundDistance << " m");
        roll->isAvailable = c.available;
        roll->starts = 0;
        motor.isGrounded = c.grounded;
        motor.verticalVelocity = c.verticalVelocity;
        motor.groundDistance = c.groundDistance;
        // AirControl is called directly, with no step after the fields are set, so the simulation
        // gets no chance to replace the values of the case.
        motor.AirControl();
        EXPECT_EQ(roll->starts, c.starts ? 1 : 0);
    }
}

TEST_F(MotorHubTest, FallDamageWithTheCallersThresholds) {
    zkLandingRoll* roll = nullptr;
    auto hero = MakeHero<zkThirdPersonInput>(
        {0, 0.05f, 0}, [&](SceneObject& object) { roll = &object.AddComponent<zkLandingRoll>(); });
    StepPhysics(10);
    Motor& motor = *hero.controller;
    // The expected losses in the table are worked out with 10 points of damage per metre.
    ASSERT_FLOAT_EQ(motor.fallDamage, 10.0f);
    struct Case {
        std::string name;
        float fallMinHeight;
        float heightReached;
        float verticalVelocity;
        float healthLost;
        std::function<void()> setup;
    };
    // The loss is the fall beyond the minimum height times fallDamage: (8.5 - 0 - 6) * 10 = 25.
    // Each other case changes one condition of that first one and must cost nothing, and a minimum
    // height of 0 switches the damage off instead of counting the whole fall.
    const std::vector<Case> cases = {
        {"2.5 m beyond the minimum", 6, 8.5f, -12, 25, [] {}},
        {"exactly the minimum height", 6, 6, -12, 0, [] {}},
        {"no minimum height", 0, 8.5f, -12, 0, [] {}},
        {"not falling fast enough", 6, 8.5f, -5, 0, [] {}},
        {"custom action", 6, 8.5f, -12, 0, [&] { motor.customAction = true; }},
        {"no fall damage set", 6, 8.5f, -12, 0, [&] { motor.fallDamage = 0; }},
        {"ignored by the landing roll", 6, 8.5f, -12, 0, [&] { roll->isAvailable = roll->isOnAction = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        motor.ResetHealth();
        motor.customAction = false;
        motor.fallDamage = 10;
        roll->isAvailable = roll->isOnAction = false;
        // The setup has to come after the resets above, which would otherwise undo the flag or the
        // zero fallDamage it sets.
        c.setup();
        // With the hero at y = 0, heightReached is also the height fallen.
        hero.object->transform().SetPosition({0, 0, 0});
        motor.heightReached = c.heightReached;
        motor.verticalVelocity = c.verticalVelocity;
        // The second argument is the caller's velocity threshold: -12 passes it and -5 does not.
        motor.ZRKCheckFallDamage(c.fallMinHeight, -10);
        // The literal 100 is the full health expected after ResetHealth, so changing the hero's
        // maximum health would break every case here.
        EXPECT_FLOAT_EQ(100 - motor.currentHealth, c.healthLost);
    }
}

TEST_F(MotorHubTest, RotateToDirectionTurnsOnlyTheYawAndAtOnce) {
    auto hero = MakeHero<zkThirdPersonInput>({0, 0.05f, 0});
    StepPhysics(10);
    Motor& motor = *hero.controller;
    ASSERT_TRUE(motor.isGrounded);
    Transform& self = hero.object->transform();
    auto expectEuler = [&](float pitch, float yaw, float roll) {
        const Vector3 euler = self.eulerAngles();
        EXPECT_NEAR(euler.x, pitch, 0.01f);
        EXPECT_NEAR(euler.y, yaw, 0.01f);
        EXPECT_NEAR(euler.z, roll, 0.01f);
    };
    // Pitch and roll start at values other than zero, so a turn that resets or tilts them shows up
    // in the checks.
    self.SetRotation(Quaternion::Euler(10, 30, 5));
    // Straight up has no level part and therefore gives no heading, so the rotation must stay as
    // it is.
    motor.RotateToDirection(Vector3::up, true);
    expectEuler(10, 30, 5);
    // The level part of {1, 5, 0} points along +x, which is a yaw of 90 degrees.
    motor.RotateToDirection({1, 5, 0}, false);  // level part only, and at once as well
    expectEuler(10, 90, 5);
    // The direction is not of unit length. Only its heading counts, and -z is a yaw of 180
    // degrees.
    motor.RotateToDirection({0, 0, -2}, true);
    expectEuler(10, 180, 5);

    // Each entry switches one refusing state on and off again. Switching it off matters, because a
    // state left on would make the following cases pass for the wrong reason.
    const std::vector<std::pair<std::string, std::function<void(bool)>>> refusals = {
        {"custom action", [&](bool on) { motor.customAction = on; }},
        {"ragdolled", [&](bool on) { motor.ragdolled = on; }},
        {"sliding", [&](bool on) { motor.isSliding = on; }},
        {"airborne without jumpAndRotate",
         [&](bool on) {
             // Both values change together, since being airborne refuses the turn only while
             // jumpAndRotate is off.
             motor.isGrounded = !on;
             motor.jumpAndRotate = !on;
         }},
    };
    for (const auto& [name, set] : refusals) {
        SCOPED_TRACE(name);
        set(true);
        // The request points to a yaw of 90 degrees while the hero faces 180, so a turn that is
        // not refused would be plainly visible.
        motor.RotateToDirection(Vector3::right, true);
        set(false);
        expectEuler(10, 180, 5);
    }
}

TEST_F(MotorHubTest, CanExitCrouchWithoutForceAnswersAtOnceWhileCrouching) {
    auto hero = MakeHero<zkThirdPersonInput>({kCeilingX + 5, 0.05f, 0});
    StepPhysics(10);
    Motor& motor = *hero.controller;
    // The hero crouches out in the open first and is moved under the ceiling only afterwards, so
    // that it fits there.
    motor.isCrouching = true;
    StepPhysics(2);
    hero.object->transform().SetPosition({kCeilingX, 0, 0});  // crouched under the ceiling
    StepPhysics(2);
    // The collider in groundHit serves as a witness. The head-room cast writes its result to the
    // same field, so an unchanged pointer after the call shows that no cast took place.
    const Collider* ground = motor.groundHit.collider.get();
    ASSERT_NE(ground, nullptr);
    EXPECT_TRUE(motor.CanExitCrouch(false));
    EXPECT_EQ(motor.groundHit.collider.get(), ground);  // nothing was cast
    EXPECT_FALSE(motor.CanExitCrouch(true));            // the ceiling is above
    // The forced test has replaced the ground in groundHit with the ceiling it hit. Code that
    // reads groundHit after such a call does not get the ground.
    EXPECT_EQ(motor.groundHit.collider->gameObject().name(), "LowCeiling");
    EXPECT_FALSE(motor.CanExitCrouch());  // the kit's own test, beside the pack's

    hero.object->transform().SetPosition({0, 0.05f, 0});
    EXPECT_TRUE(motor.CanExitCrouch(true));
}

TEST_F(MotorHubTest, GroundCheckAndCapsuleHeightAreLeftToTheAbilitiesThatSetThem) {
    zkSoftFlying* flying = nullptr;
    zkSwimming* swimming = nullptr;
    zkMotorcycleRider* rider = nullptr;
    zkVehicleRider* vehicleRider = nullptr;
    zkWallRun* wallRun = nullptr;
    auto hero = MakeHero<zkThirdPersonInput>({0, 0.05f, 0}, [&](SceneObject& object) {
        flying = &object.AddComponent<zkSoftFlying>();
        swimming = &object.AddComponent<zkSwimming>();
        rider = &object.AddComponent<zkMotorcycleRiderBasic>();
        vehicleRider = &object.AddComponent<zkVehicleRider>();
        wallRun = &object.AddComponent<Posed<zkWallRun>>();
    });
    StepPhysics(10);
    Motor& motor = *hero.controller;
    ASSERT_TRUE(motor.isGrounded);
    // Both abilities are ready throughout, but only one is on action at a time, so each has to
    // hold back the ground check by itself.
    for (bool* onAction : {&flying->isOnAction, &swimming->isOnAction}) {
        flying->isAvailable = swimming->isAvailable = true;
        *onAction = true;
        // The hero is really standing on the ground, so a ground check that ran would set this
        // back to true. It must stay false during the action and recover once the action ends.
        motor.isGrounded = false;
        StepPhysics(2);
        EXPECT_FALSE(motor.isGrounded);
        *onAction = false;
        StepPhysics(2);
        EXPECT_TRUE(motor.isGrounded);
    }
    rider->isAvailable = vehicleRider->isAvailable = flying->isAvailable = swimming->isAvailable =
        wallRun->isAvailable = true;
    // Crouching would normally shrink the capsule. The full 1.8 m in the loop therefore shows that
    // the motor left the height alone for that ability.
    motor.isCrouching = true;
    for (bool* onAction : {&rider->isOnAction, &vehicleRider->isOnAction, &flying->isOnAction, &swimming->isOnAction,
                           &wallRun->isOnAction}) {
        *onAction = true;
        StepPhysics(1);
        EXPECT_FLOAT_EQ(hero.capsule->height(), 1.8f);
        *onAction = false;
    }
    // With every action over and the hero still crouching, the capsule now shrinks. Without this
    // check the loop would also pass if crouching had no effect at all.
    StepPhysics(1);
    EXPECT_FLOAT_EQ(hero.capsule->height(), 1.8f * motor.crouchHeightFactor);
}

TEST_F(MotorHubTest, ResetStaminaFillsItAndSpeedRecordsCopyWithoutTheirDefaults) {
    auto hero = MakeHero<zkThirdPersonInput>({0, 0.05f, 0});
    Step();
    Motor& motor = *hero.controller;
    motor.ReduceStamina(120, false);
    // A recovery delay is still pending when the reset comes, and the reset must fill the stamina
    // regardless of it.
    motor.currentStaminaRecoveryDelay = 5;
    motor.ResetStamina();
    EXPECT_FLOAT_EQ(motor.currentStamina, motor.maxStamina);

    vMovementSpeed source;
    source.walkSpeed = 1.5f;
    source.sprintSpeed = 9;
    // The defaults are remembered between the assignments on purpose: the walk and sprint speeds
    // are set before, the rotation speed and walkByDefault after. The copy must carry all four
    // current values.
    source.RememberDefaults();
    source.rotationSpeed = 3;
    source.walkByDefault = true;
    const vMovementSpeed copy = zkThirdPersonMotorExtension::DeepCopyMovementSpeed(source);
    EXPECT_FLOAT_EQ(copy.walkSpeed, 1.5f);
    EXPECT_FLOAT_EQ(copy.sprintSpeed, 9);
    EXPECT_FLOAT_EQ(copy.rotationSpeed, 3);
    EXPECT_TRUE(copy.walkByDefault);
    // A newly made record supplies the expected defaults. The copy's defaults must match it, not
    // the 1.5 and 9 that the source remembered.
    const vMovementSpeed kitDefaults;
    EXPECT_FLOAT_EQ(copy.Defaults().walkSpeed, kitDefaults.walkSpeed);
    EXPECT_FLOAT_EQ(copy.Defaults().sprintSpeed, kitDefaults.sprintSpeed);
}

}  // namespace
}  // namespace spinetest
