// The pack's inputs, controller, animator layer and health controller on the hero: the jump and
// roll rules, melee while swimming, the shooter input's melee and aim steps, the input lock during a
// ride, the gravity switches, the maximum-health event, the dead animation and the immediate draw
// while riding a vehicle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroFixture.h"
#include "abilities/core/zkDrawHideShooterWeapons.h"
#include "abilities/core/zkMultiJump.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/core/zkShooterWeapon.h"
#include "abilities/swimming/zkSwimming.h"
#include "abilities/wallrun/zkWallRun.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"
#include "vehicles/riding/zkVehicleRider.h"

namespace spinetest {
namespace {

// Test double for the wall run: it records how many jump presses reach it and answers each with a
// preset result. With Start emptied, no start-up code of the base class runs on it, so the
// isAvailable a case sets before the first step is not changed from there.
class PressTakingWallRun : public zkWallRun {
    ENGINE_COMPONENT(PressTakingWallRun)
public:
    bool takesPress = true;
    int presses = 0;
    void Start() override {}  // ready or not as the case sets it
    // The press is counted before the answer is given, so a declined press still shows up: the
    // case that leaves the press expects both one recorded press and an ordinary jump.
    bool JumpInput() override {
        ++presses;
        return takesPress;
    }
};

// The world is built in the constructor, so it already exists when a derived fixture's constructor
// makes its hero.
class InputControllerTest : public SpineTest {
protected:
    InputControllerTest() { BuildWorld(); }
};

// All the cases share one world and one tap. Each has its own hero, 3 units from the next (x = 30,
// 33, 36 and so on), and the same press is then judged hero by hero.
TEST_F(InputControllerTest, JumpButtonGoesToTheWallRunAndTheMultiJumpFirst) {
    struct Case {
        std::string name;
        bool multiJump;
        bool wallRun;
        bool wallRunReady;
        bool wallRunTakesPress;
        bool jumps;
        int wallRunPresses;
    };
    // Two rows are easy to misread. A multi jump that is not ready still keeps the press from the
    // ordinary jump. A wall run that is not ready is not even asked: it would take the press, yet
    // zero presses are expected and the hero jumps.
    const std::vector<Case> cases = {
        {"no jump abilities", false, false, false, false, true, 0},
        {"multi jump not yet ready", true, false, false, false, false, 0},
        {"wall run takes the press", false, true, true, true, false, 1},
        {"wall run leaves the press", false, true, true, false, true, 1},
        {"wall run not ready", false, true, false, true, true, 0},
    };
    std::vector<Hero<zkThirdPersonInput>> heroes;
    // Runs parallel to heroes and cases. Cases without a wall run store null, which keeps the
    // indices aligned and skips the press count below.
    std::vector<PressTakingWallRun*> wallRuns;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        PressTakingWallRun* wallRun = nullptr;
        heroes.push_back(
            MakeHero<zkThirdPersonInput>({30.0f + 3.0f * static_cast<float>(i), 0.05f, 0}, [&](SceneObject& object) {
                if (c.multiJump) object.AddComponent<zkMultiJump>();
                if (!c.wallRun) return;
                wallRun = &object.AddComponent<PressTakingWallRun>();
                wallRun->isAvailable = c.wallRunReady;
                wallRun->takesPress = c.wallRunTakesPress;
            }));
        wallRuns.push_back(wallRun);
    }
    // Lets the heroes, created slightly above height zero, settle before the tap, since the
    // ordinary jump is expected to start from standing.
    StepPhysics(10);
    Tap("Jump");
    StepPhysics(3);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(heroes[i].controller->isJumping, cases[i].jumps);
        if (wallRuns[i]) {
            EXPECT_EQ(wallRuns[i]->presses, cases[i].wallRunPresses);
        }
    }
}

TEST_F(InputControllerTest, RollNeedsMovementAndMoreStaminaThanItCosts) {
    auto hero = MakeHero<zkThirdPersonInput>({0, 0.05f, 0});
    StepPhysics(10);
    zkThirdPersonController& controller = *hero.controller;
    struct Case {
        Vector3 input;
        float stamina;
        bool rolls;
    };
    // Read from the controller so that the boundary rows follow the configured cost: stamina equal
    // to the cost refuses the roll, and 0.01 more allows it.
    const float cost = controller.rollStamina;
    const Case cases[] = {
        {{0, 0, 1}, 100, true},
        {{0, 0, 0}, 100, false},
        {{0, 0, 1}, cost, false},
        {{0, 0, 1}, cost + 0.01f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stamina " << c.stamina << ", input " << c.input.z);
        // Input and stamina are written directly and the condition is asked without a step in
        // between, so no frame update can overwrite either value first.
        controller.input = c.input;
        controller.currentStamina = c.stamina;
        EXPECT_EQ(hero.input->RollConditions(), c.rolls);
    }
}

TEST_F(InputControllerTest, MeleeIsAllowedWhileSwimmingWithAMeleeManager) {
    zkSwimming* swimming = nullptr;
    auto armed = MakeHero<zkMeleeCombatInput>({0, 0.05f, 0}, [&](SceneObject& object) {
        object.AddComponent<vMeleeManager>();
        swimming = &object.AddComponent<zkSwimming>();
        swimming->isAvailable = true;
    });
    zkSwimming* unarmedSwimming = nullptr;
    auto unarmed = MakeHero<zkMeleeCombatInput>({5, 0.05f, 0}, [&](SceneObject& object) {
        unarmedSwimming = &object.AddComponent<zkSwimming>();
        unarmedSwimming->isAvailable = true;
    });
    StepPhysics(10);
    // Set after the last step, because another step could run the ground check and restore the
    // flag. Off the ground, the ordinary melee test refuses, which leaves swimming as the only
    // reason for a later yes.
    armed.controller->isGrounded = false;
    unarmed.controller->isGrounded = false;
    EXPECT_FALSE(armed.input->MeleeAttackConditions());  // not swimming: the kit's test, not grounded
    // Swimming without a waterline point has made itself unavailable at start: set by hand.
    swimming->isAvailable = unarmedSwimming->isAvailable = true;
    swimming->isOnAction = unarmedSwimming->isOnAction = true;
    EXPECT_TRUE(armed.input->MeleeAttackConditions());
    // Same swimming state but no melee manager: swimming alone does not permit the attack.
    EXPECT_FALSE(unarmed.input->MeleeAttackConditions());
}

// Shared setup for the shooter cases. Both rider components are present but idle, so a test starts
// a ride just by setting isOnAction on one of them.
class ShooterHeroTest : public InputControllerTest {
protected:
    // The hero's own weapons, with the gun in hand.
    ShooterHeroTest() {
        hero_ = MakeHero<zkShooterMeleeInput>(
            {0, 0.05f, 0},
            [&](SceneObject& object) {
                rider_ = &object.AddComponent<zkVehicleRider>();
                rider_->isAvailable = true;
                motorcycleRider_ = &object.AddComponent<zkMotorcycleRiderBasic>();
                motorcycleRider_->isAvailable = true;
            },
            true);
        manager_ = hero_.object->GetComponent<vShooterManager>();
        // The cast is unchecked, so the hero's right-hand weapon must really be a zkShooterWeapon.
        gun_ = static_cast<zkShooterWeapon*>(manager_->rWeapon.get());
        drawHide_ = hero_.object->GetComponent<zkDrawHideShooterWeapons>();
        gun_->gameObject().SetActive(true);
        StepPhysics(10);
    }

    Hero<zkShooterMeleeInput> hero_;
    // These pointers are borrowed from components on the hero's objects and are valid only as long
    // as those objects exist.
    vShooterManager* manager_ = nullptr;
    zkShooterWeapon* gun_ = nullptr;
    zkDrawHideShooterWeapons* drawHide_ = nullptr;
    zkVehicleRider* rider_ = nullptr;
    zkMotorcycleRider* motorcycleRider_ = nullptr;
};

// LB is pressed once and stays held throughout, so each change in isBlocking comes from the gun's
// place, the switches or the aim.
TEST_F(ShooterHeroTest, BlockingFollowsTheSwitchesOfTheGunsPlace) {
    manager_->canUseMeleeBlock_H = true;
    manager_->canUseMeleeBlock_E = true;
    gun_->gameObject().SetActive(false);  // holstered
    Press("LB");
    Step();
    EXPECT_TRUE(hero_.input->isBlocking);
    manager_->canUseMeleeBlock_E = false;  // the equipped switch does not undo a holstered block
    Step();
    EXPECT_TRUE(hero_.input->isBlocking);

    gun_->gameObject().SetActive(true);
    // With the gun in hand the equipped switch is on again, so the block can only be lost to the
    // aim that follows.
    manager_->canUseMeleeBlock_E = true;
    Step();
    EXPECT_TRUE(hero_.input->isBlocking);
    Press("LT");  // aiming (from the next frame's melee step on), without melee while aiming
    Step(2);
    EXPECT_TRUE(hero_.input->IsAiming());
    EXPECT_FALSE(hero_.input->isBlocking);
}

TEST_F(ShooterHeroTest, AnAimWithoutTheGunInHandIsDropped) {
    gun_->chargeWeapon = true;
    gun_->powerCharge = 5;
    hero_.controller->isStrafing = true;
    Press("LT");
    Step();
    // Asserted rather than expected: if the aim never began, the checks for its end would prove
    // nothing.
    ASSERT_TRUE(hero_.input->IsAiming());
    // LT is still held, so the aim ends because the gun is gone, not because the button was
    // released. Strafing and the charge of 5 must be cleared along with it.
    gun_->gameObject().SetActive(false);
    Step();
    EXPECT_FALSE(hero_.input->IsAiming());
    EXPECT_FALSE(hero_.controller->isStrafing);
    EXPECT_FLOAT_EQ(gun_->powerCharge, 0);
}

TEST_F(ShooterHeroTest, TheMotorcycleRiderOwnsTheBasicInputLock) {
    motorcycleRider_->isOnAction = true;
    hero_.input->SetLockBasicInput(true);
    EXPECT_FALSE(hero_.input->lockInput);
    // Cleared first, since this flag alone makes the lock request have no effect and would hide
    // the vehicle rider's result.
    motorcycleRider_->isOnAction = false;
    rider_->isOnAction = true;  // a vehicle ride does not
    hero_.input->SetLockBasicInput(true);
    EXPECT_TRUE(hero_.input->lockInput);
}

TEST_F(ShooterHeroTest, ALockedInputStillDrawsTheGunAtOnceWhileRidingAVehicle) {
    manager_->hipfireShot = true;
    gun_->gameObject().SetActive(false);
    hero_.input->SetLockBasicInput(true);
    // The button stays down through both halves of the test, which makes the rider's flag the only
    // difference between no draw and a draw.
    KeyDown("Mouse0");
    Step(2);
    EXPECT_FALSE(gun_->gameObject().activeSelf());  // locked and on foot
    rider_->isOnAction = true;
    Step();
    EXPECT_TRUE(gun_->gameObject().activeSelf());
    EXPECT_FALSE(drawHide_->DrawShooterWeaponImmediateConditions());  // in hand now
}

TEST_F(InputControllerTest, GravityLockStopsTheBodyAndMarksFalling) {
    auto hero = MakeHero<zkThirdPersonInput>({0, 5, 0});
    Step();
    zkThirdPersonController& controller = *hero.controller;
    // A non-zero velocity shows that the zero read afterwards comes from DisableGravity. No step
    // runs from here on, so the simulation cannot alter the compared values.
    hero.body->SetVelocity({3, -4, 1});
    controller.DisableGravity();
    EXPECT_EQ(hero.body->velocity(), Vector3::zero);
    EXPECT_FALSE(hero.body->useGravity());
    EXPECT_TRUE(controller.LockGravity());
    EXPECT_TRUE(controller.IgnoreFalling());
    EXPECT_TRUE(hero.animator->GetBool("IgnoreFalling"));

    // A fresh velocity checks that EnableGravity restores gravity without touching the body's
    // motion.
    hero.body->SetVelocity({1, 2, 3});
    controller.EnableGravity();
    EXPECT_EQ(hero.body->velocity(), Vector3(1, 2, 3));
    EXPECT_TRUE(hero.body->useGravity());
    EXPECT_FALSE(hero.animator->GetBool("IgnoreFalling"));
}

TEST_F(InputControllerTest, MaxHealthEventCarriesTheAppliedMaximum) {
    auto hero = MakeHero<zkThirdPersonInput>({0, 0.05f, 0});
    Step();
    zkThirdPersonController& controller = *hero.controller;
    std::vector<std::pair<float, int>> raised;  // the event's value and the maximum at that moment
    controller.onChangeMaxHealth.AddListener([&](float value) { raised.emplace_back(value, controller.maxHealth); });
    controller.ChangeMaxHealth(150);
    // The argument is the new maximum, not an amount to add, and it stops at zero: -5 gives 0
    // rather than 145. The event must carry that limited value, raised after maxHealth has been
    // updated.
    controller.ChangeMaxHealth(-5);
    EXPECT_EQ(raised, (std::vector<std::pair<float, int>>{{150.0f, 150}, {0.0f, 0}}));
}

TEST_F(InputControllerTest, DeadAnimationPlaysOnlyForADeadHero) {
    auto hero = MakeHero<zkThirdPersonInput>({0, 0.05f, 0});
    Step();
    const int dead = Animator::StringToHash("Dead");
    hero.controller->DeadAnimation();
    // The living hero gets as many steps as the dead one below, so a wrongly started animation
    // would have the same time to show.
    Step(30);
    EXPECT_NE(hero.animator->GetCurrentAnimatorStateInfo(0).shortNameHash, dead);
    // DeadAnimation is not called again by the test: once health is zero, the stepped frames must
    // bring the animator to the state themselves.
    hero.controller->ChangeHealth(0);
    Step(30);
    EXPECT_EQ(hero.animator->GetCurrentAnimatorStateInfo(0).shortNameHash, dead);
}

}  // namespace
}  // namespace spinetest
