// The power controller's start-up and frame rules: the hit colliders on the bones, the built-in guns on
// "Shoot", the laser inputs, the sprint on and off, the heavy body and the inactivity stop.
#include <gtest/gtest.h>

#include <string>

#include "PowersFixture.h"
#include "abilities/core/zkThirdPersonController.h"
#include "engine/core/Transform.h"
#include "engine/effects/LineRenderer.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/LogLevel.h"
#include "engine/physics/RigidBody.h"
#include "hero/controller/FootCollider.h"
#include "kits/third_person/combat/vShooterWeapon.h"

namespace {

using engine::LogLevel;
using engine::Vector3;
using powers_testing::PowersRun;

// Runs the power controller inside a small built scene and reads its state back through the
// controller, the motor, the camera and the hub. Each test, and each row of a looped one, builds
// its own PowersRun, so no state passes from one case to the next. What start-up must already see
// goes in through the callback of StartPowers; the hub and the guns are touched after that call,
// which is what fills those pointers. From there a test presses an input or calls the controller
// directly, then steps frames or seconds before it checks.
TEST(PowerController, StartUpPutsTheHitCollidersOnTheBonesAndTellsEachMissingBone) {
    struct Row {
        const char* removed;  // the bone taken off the rig, or null
        const char* warning;  // what start-up says
    };
    const Row rows[] = {{nullptr, nullptr}, {"RightFoot", "Right foot bone not found!"},
                        {"RightHand", "Right hand bone not found!"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.removed ? row.removed : "both bones");
        PowersRun run;
        run.StartPowers([&](scenes::world::Hero& hero) {
            if (row.removed) engine::Destroy(hero.object->transform().Find(row.removed)->gameObject());
        });
        SuperHero_CharacterController& powers = *run.powers;
        // Holds a reference to the controller's own field, so an empty field can be told from a
        // collider that was made with wrong settings.
        struct Collider {
            const char* bone;
            engine::Ref<engine::SceneObject>& made;
            Vector3 size;
        };
        for (const Collider& c : {Collider{"RightFoot", powers.RightFootCollider, {0.3f, 0.3f, 0.4f}},
                                  Collider{"RightHand", powers.RightHandCollider, {0.7f, 0.5f, 0.7f}}}) {
            // The std::string makes this compare the text; two const char pointers would compare
            // by address. The bone that was left on the rig still goes through the full checks
            // below.
            if (row.removed && std::string(row.removed) == c.bone) {
                EXPECT_FALSE(c.made);
                continue;
            }
            ASSERT_TRUE(c.made) << c.bone;
            const auto* box = c.made->GetComponent<engine::BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->size(), c.size);
            EXPECT_TRUE(box->isTrigger());
            EXPECT_FALSE(box->enabled());
            EXPECT_EQ(c.made->layer(), 8);
            EXPECT_NE(c.made->GetComponent<FootCollider>(), nullptr);
            EXPECT_EQ(c.made->transform().parent()->gameObject().name(), c.bone);
        }
        if (row.warning) {
            EXPECT_TRUE(run.Logged(LogLevel::Warning, row.warning));
        }
    }
}

// "Shoot" held n frames asks each built-in gun n + 1 times (twice on its first frame), and nothing while
// the hub's gun is equipped.
TEST(PowerController, ShootHeldNFramesFiresEachGunNPlusOneTimesUnlessTheHubsGunIsEquipped) {
    struct Row {
        int frames;
        bool hubGun;
        int shots;
    };
    for (const Row& row : {Row{1, false, 2}, Row{3, false, 4}, Row{3, true, 0}}) {
        SCOPED_TRACE(row.frames);
        PowersRun run;
        run.StartPowers();
        run.hub->EquipGunBool = row.hubGun;
        int shots[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            auto* gun = run.powers->guns[i]->GetComponent<vShooterWeapon>();
            // No pause between shots and no ammunition to run out, so the count depends only on
            // how many times the controller asks the gun to shoot.
            gun->shootFrequency = 0;
            gun->isInfinityAmmo = true;
            // The index is captured by value because it changes with the loop; the array by
            // reference, so both listeners count into the one read at the end.
            gun->onShot.AddListener([&shots, i] { ++shots[i]; });
        }
        run.Press("Shoot");
        run.Step(row.frames);
        run.Release("Shoot");
        // Two frames without the button: a gun that went on firing after the release would push
        // the count past the expected 2 or 4.
        run.Step(2);
        EXPECT_EQ(shots[0], row.shots);
        EXPECT_EQ(shots[1], row.shots);
    }
}

// Held by the key or the on-screen button, the laser has its beam; let go, the beam goes, the hero keeps
// turning with the camera, and the burn at its end stays its time.
TEST(PowerController, TheLaserKeyAndButtonHoldTheBeamAndLetGoLeaveTheBurnItsTime) {
    for (const bool key : {true, false}) {
        SCOPED_TRACE(key ? "key L" : "Lazer");
        PowersRun run;
        run.StartPowers();
        SuperHero_CharacterController& powers = *run.powers;
        engine::SceneObject& beam = run.Create("Beam");
        // Two points are needed because the beam's end is read back as position 1 below.
        beam.AddComponent<engine::LineRenderer>().SetPositionCount(2);
        beam.SetActive(false);
        powers.laserPrefab = &beam;
        engine::SceneObject& burn = run.Create("Burn");
        powers.fireEffectPrefab = &burn;
        key ? run.KeyDown("L") : run.Press("Lazer");
        run.Step(3);
        EXPECT_TRUE(powers.LaserBool);
        ASSERT_TRUE(powers.laserInstance);
        EXPECT_TRUE(run.hero.controller->freeSpeed.rotateWithCamera);
        EXPECT_EQ(powers.lineRenderer->GetPosition(1), powers.endPosition);
        // Keeps its own handle on the burn, since the check must follow this very object after the
        // beam has gone. The handle turns false once the object is destroyed.
        const engine::Ref<engine::SceneObject> fire = powers.fireEffectInstance;
        ASSERT_TRUE(fire);
        key ? run.KeyUp("L") : run.Release("Lazer");
        run.Step(2);
        EXPECT_FALSE(powers.LaserBool);
        EXPECT_TRUE(run.hero.controller->freeSpeed.rotateWithCamera);
        EXPECT_FALSE(powers.laserInstance);
        EXPECT_TRUE(fire);
        // Just past the burn's 2 s, counted from the release; the check before this one shows it
        // outlives the beam.
        run.StepSeconds(2.1);
        EXPECT_FALSE(fire) << "the burn is gone 2 s after the beam";
    }
}

TEST(PowerController, SprintOnAndOffSetTheSpeedsTheCameraAndTheSprintButton) {
    for (const bool gorilla : {false, true}) {
        SCOPED_TRACE(gorilla ? "gorilla" : "hero");
        PowersRun run;
        run.StartPowers();
        // Read when the sprint starts, so it must be set first: it alone decides between camera
        // distance 8 and 5.
        run.hub->GorillaSpawnBool = gorilla;
        zkThirdPersonController& motor = *run.hero.controller;
        vThirdPersonCamera& camera = *run.hero.camera;
        run.powers->StartSprint();
        EXPECT_TRUE(run.powers->attackbool);
        EXPECT_EQ(motor.freeSpeed.sprintSpeed, 50);
        EXPECT_EQ(motor.freeSpeed.movementSmooth, 20);
        EXPECT_EQ(motor.freeSpeed.animationSmooth, 0);
        EXPECT_TRUE(motor.isSprinting && motor.useContinuousSprint);
        const float distance = gorilla ? 8.0f : 5.0f;
        // Both camera states must hold the new distance before any frame has run.
        EXPECT_EQ(camera.lerpState.defaultDistance, distance);
        EXPECT_EQ(camera.currentState.defaultDistance, distance);
        EXPECT_TRUE(camera.autoBehindTarget);
        // The speeds are checked straight after the call, but the virtual button is read only once
        // a frame has passed, here and again after the stop.
        run.Step();
        EXPECT_TRUE(engine::VirtualInput::GetButton("LeftStickClick"));
        run.powers->StopSprint();
        run.Step();
        EXPECT_FALSE(run.powers->attackbool);
        EXPECT_FALSE(engine::VirtualInput::GetButton("LeftStickClick"));
        // Negating the whole "or" demands that all three flags are off.
        EXPECT_FALSE(motor.isSprinting || motor.useContinuousSprint || camera.autoBehindTarget);
        EXPECT_EQ(motor.freeSpeed.sprintSpeed, 8);
        EXPECT_FLOAT_EQ(motor.freeSpeed.animationSmooth, 0.1f);
        EXPECT_EQ(camera.distance, 4);
    }
}

TEST(PowerController, AGiantSprintsAt25AndJumpsByItsBodysForceUntilASprint) {
    PowersRun run;
    // The state is set while the hero is being built, because the 25 is chosen at start-up.
    run.StartPowers([](scenes::world::Hero& hero) { hero.powers->_CharacterState = CharacterState::Giant; });
    EXPECT_EQ(run.hero.controller->freeSpeed.sprintSpeed, 25);
    EXPECT_TRUE(run.hero.controller->jumpWithRigidbodyForce);
    run.powers->StartSprint();
    EXPECT_EQ(run.hero.controller->freeSpeed.sprintSpeed, 50);
    run.powers->StopSprint();
    // The stop writes the same 8 as for the normal hero; the giant's 25 does not come back.
    EXPECT_EQ(run.hero.controller->freeSpeed.sprintSpeed, 8);
}

// A punch approach that cannot move the hero ends after it stood still one check period.
TEST(PowerController, AnApproachThatStandsStillForOneCheckPeriodIsCancelled) {
    PowersRun run;
    run.StartPowers();
    SuperHero_CharacterController& powers = *run.powers;
    powers.currentTarget = &run.Ahead("Target", 30, 0, "Untagged");
    // A kinematic body ignores forces and velocity, so the approach makes no headway towards the
    // target 30 m ahead.
    run.hero.body->SetIsKinematic(true);  // held where it stands
    powers.PunchBoolFollow();
    // Starts the repeating movement check, which the test runs by hand after the approach has
    // begun.
    powers.ChekMovmentDelay();
    // The two steps bracket the 2 s check period: at 1.9 s the approach must still run, at 2.1 s
    // it must be over.
    run.StepSeconds(1.9);
    EXPECT_TRUE(powers.PunchAttackBool);
    run.StepSeconds(0.2);
    EXPECT_FALSE(powers.PunchAttackBool);
    EXPECT_FALSE(powers.currentTarget);
    EXPECT_TRUE(run.Logged(LogLevel::Info, "Player movement stopped due to inactivity."));
    // The cancel must also stop the repeating check, or it would run on with no approach to watch.
    EXPECT_FALSE(powers.IsInvoking("CheckPlayerMovement"));
    EXPECT_TRUE(run.hero.controller->enabled());
}

}  // namespace
