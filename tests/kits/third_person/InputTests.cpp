// The named input records and the input handlers: which names read what, the locks, the per-update
// event, the camera states the input chooses, and the melee and shooter inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ThirdPersonFixture.h"
#include "engine/physics/SphereCollider.h"
#include "kits/third_person/combat/vControlAimCanvas.h"
#include "kits/third_person/combat/vMeleeAttackControl.h"
#include "kits/third_person/combat/vMeleeCombatAnimator.h"
#include "kits/third_person/combat/vMeleeManager.h"
#include "kits/third_person/combat/vMeleeWeapon.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "kits/third_person/health/vHealthController.h"
#include "kits/third_person/input/GenericInput.h"

namespace tptest {
namespace {

class InputTest : public ThirdPersonTest {
protected:
    // Builds the world only; a test that needs a character makes its own, since the record test
    // needs none.
    InputTest() { BuildWorld(); }
};

struct ReadCase {
    const char* name;
    bool deviceKey;  // a key of the device, else a virtual button
    const char* what;
    // Whether the record should see the press, the hold and the release of this key or button.
    bool down;
};

TEST_F(InputTest, ARecordReadsItsKeyAndItsVirtualNamesOnly) {
    GenericInput jump("Space", "X", "Jump");
    // "X" stands here twice on purpose: the record answers to it as a virtual button but not as a
    // key of the device, so a keyboard's X does not set off a jump meant for the joystick.
    const ReadCase cases[] = {
        {"the keyboard key", true, "Space", true},
        {"the mobile button", false, "Jump", true},
        {"the joystick name as a virtual button", false, "X", true},
        {"a device key that shares the joystick name", true, "X", false},
        {"another key", true, "E", false},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.deviceKey ? KeyDown(c.what) : Press(c.what);
        Step();
        EXPECT_EQ(jump.GetButtonDown(), c.down);
        EXPECT_EQ(jump.GetButton(), c.down);
        // Switched off while the button is still held, so the false reading comes from the switch.
        // It has to be on again before the release, or GetButtonUp below could not see it.
        jump.useInput = false;
        EXPECT_FALSE(jump.GetButton());
        jump.useInput = true;
        c.deviceKey ? KeyUp(c.what) : Release(c.what);
        Step();
        EXPECT_EQ(jump.GetButtonUp(), c.down);
        // Lets the frame of the release pass, so that the next case does not start with it.
        Step();
    }

    GenericInput horizontal("Horizontal", "", "Steer");
    SetAxis("Horizontal", 0.3f);
    SetAxis("Steer", -0.8f);
    Step();
    // Larger in size, with its sign kept: 0.8 outweighs 0.3, so the result is -0.8, where a plain
    // maximum would give 0.3.
    EXPECT_EQ(horizontal.GetAxis(), -0.8f);  // the larger of the two
    horizontal.useInput = false;
    EXPECT_EQ(horizontal.GetAxis(), 0.0f);
}

TEST_F(InputTest, LocksAndADisabledInputStopTheCharacter) {
    Hero hero = MakeHero({0, 0.05f, 0});
    int updates = 0;
    hero.input->onUpdate.AddListener([&] { ++updates; });
    // The axis stays at 1 to the end of the test, so each stop below comes from a lock or the
    // disable and not from a released stick.
    SetAxis("Vertical", 1);
    StepPhysicsSeconds(0.5f);
    EXPECT_GT(hero.speed(), 3.0f);
    EXPECT_GT(updates, 20);

    hero.input->SetLockBasicInput(true);
    StepPhysicsSeconds(0.5f);
    EXPECT_LT(hero.speed(), 0.1f);
    hero.input->SetLockBasicInput(false);
    // No step lies between lifting one lock and setting the other, so this half second checks that
    // the move lock keeps a standing character at rest.
    hero.input->lockMoveInput = true;
    StepPhysicsSeconds(0.5f);
    EXPECT_LT(hero.speed(), 0.1f);
    hero.input->lockMoveInput = false;
    StepPhysicsSeconds(0.5f);
    EXPECT_GT(hero.speed(), 3.0f);

    // A disabled input must not leave the character running on with the last direction it handed
    // to the controller.
    hero.input->SetEnabled(false);
    StepPhysicsSeconds(0.5f);
    EXPECT_LT(hero.speed(), 0.1f);
}

TEST_F(InputTest, TheInputChoosesTheCameraState) {
    Hero hero = MakeHero({0, 0.05f, 0});
    vThirdPersonCamera& camera = MakeCamera(hero.object->transform());
    camera.CameraStateList.tpCameraStates = {vThirdPersonCameraState("Default"), vThirdPersonCameraState("Crouch"),
                                             vThirdPersonCameraState("GrapplingRope")};
    StepPhysics(3);
    EXPECT_EQ(camera.currentStateName, "Default");
    Tap("Crouch");
    StepPhysics(3);
    EXPECT_EQ(camera.currentStateName, "Crouch");
    // Both flags are set on the controller itself before the next step, so the input finds a
    // strafing character that no longer crouches.
    hero.controller->isCrouching = false;
    hero.controller->isStrafing = true;  // no "Strafing" state in this list: the default one
    StepPhysics(3);
    EXPECT_EQ(camera.currentStateName, "Default");
    // The character is still strafing: a requested state goes before the one the input would
    // choose, until the request is reset.
    hero.input->ChangeCameraState("GrapplingRope", true);
    StepPhysics(3);
    EXPECT_EQ(camera.currentStateName, "GrapplingRope");
    hero.input->ResetCameraState();
    StepPhysics(3);
    EXPECT_EQ(camera.currentStateName, "Default");
    // Falling back from the absent "Strafing" state is quiet, unlike a direct ChangeState to an
    // unknown name, which logs a warning.
    EXPECT_EQ(Count(LogLevel::Warning), 0);
}

struct HugeAxisCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* axis;
    float value;
};

class HugeAxisTest : public InputTest, public ::testing::WithParamInterface<HugeAxisCase> {};

// One frame of an absurd but finite axis (a broken device, a hostile script) leaves the camera's
// angles finite and the character's input within its range: once the axis is back at rest the
// character walks on and the camera follows.
TEST_P(HugeAxisTest, OneFrameOfAHugeAxisLeavesTheCameraAndTheCharacterWorking) {
    const HugeAxisCase& c = GetParam();
    Hero hero = MakeHero({0, 0.05f, -5});
    vThirdPersonCamera& camera = MakeCamera(hero.object->transform());
    camera.CameraStateList.tpCameraStates = {vThirdPersonCameraState("Default")};
    StepPhysics(3);
    SetAxis(c.axis, c.value);
    Step();
    // The controller must get a value within -1 to 1 in the very frame of the huge axis, not only
    // after it is back at rest.
    EXPECT_LE(Mathf::Abs(hero.controller->input.x), 1.0f);
    EXPECT_LE(Mathf::Abs(hero.controller->input.z), 1.0f);
    SetAxis(c.axis, 0);
    StepPhysics(2);
    // A float holds 1e37, but a factor of 35 already takes it past the largest finite value, about
    // 3.4e38. An angle that became infinite or not a number would stay so in later sums, which is
    // why it is checked after the axis is back at 0.
    EXPECT_TRUE(std::isfinite(camera.mouseX) && Mathf::Abs(camera.mouseX) <= 360.0f) << camera.mouseX;
    EXPECT_TRUE(std::isfinite(camera.mouseY) && Mathf::Abs(camera.mouseY) <= 360.0f) << camera.mouseY;
    EXPECT_TRUE(std::isfinite(camera.distance));

    const Vector3 start = hero.position();
    SetAxis("Vertical", 1);
    StepPhysicsSeconds(1.0f);
    EXPECT_GT(Vector3::Distance(hero.position(), start), 1.5f);
    // Finite angles alone do not show that the camera still follows, so its place is checked as
    // well, against the character after the walk.
    const Vector3 placed = camera.transform().position();
    EXPECT_TRUE(std::isfinite(placed.x) && std::isfinite(placed.y) && std::isfinite(placed.z));
    EXPECT_LT(Vector3::Distance(placed, hero.position()), 10.0f);
    EXPECT_EQ(Count(LogLevel::Warning), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Axes, HugeAxisTest,
    ::testing::Values(HugeAxisCase{"Yaw", "Mouse X", 1e37f}, HugeAxisCase{"YawBack", "Mouse X", -1e37f},
                      HugeAxisCase{"Pitch", "Mouse Y", 1e37f}, HugeAxisCase{"Zoom", "Mouse ScrollWheel", -1e37f},
                      HugeAxisCase{"Sideways", "Horizontal", 1e37f}, HugeAxisCase{"Ahead", "Vertical", -1e37f}),
    [](const ::testing::TestParamInfo<HugeAxisCase>& info) { return std::string(info.param.name); });

class CombatInputTest : public InputTest {
protected:
    // A hero with the shooter-and-melee input, a melee manager with a right-hand weapon and a shooter
    // manager whose gun is holstered (its object hidden) until shown. With `attackState` its weak attack
    // plays a state that hits half-way through.
    void MakeFighter(bool attackState = false) {
        // The animator controller gets its parameters and, if asked for, the attack state before
        // the animator takes it up. The weapons are children of the fighter and are set on their
        // managers before the input is added.
        Build([&](World& world) {
            SceneObject& object = world.CreateObject("Fighter");
            object.transform().SetPosition({0, 0.05f, 0});
            fighter_.object = &object;
            fighter_.body = &object.AddComponent<RigidBody>();
            fighter_.capsule = &object.AddComponent<CapsuleCollider>();
            // Half the height of 1.8 puts the capsule's lower end at the object's origin, so the
            // fighter starts 0.05 m above the ground.
            fighter_.capsule->SetCenter({0, 0.9f, 0});
            fighter_.capsule->SetRadius(0.3f);
            fighter_.capsule->SetHeight(1.8f);
            auto controller = MakeHeroAnimator();
            AddAnimatorParameters(*controller, vMeleeCombatAnimator::kParameters);
            if (attackState) AddAttackState(*controller);
            fighter_.animator = &object.AddComponent<Animator>();
            fighter_.animator->SetController(controller);
            fighter_.controller = &object.AddComponent<vStandardController>();
            melee_ = &object.AddComponent<vMeleeManager>();
            SceneObject& sword = world.CreateObject("Sword", &object.transform());
            melee_->rightWeapon = &sword.AddComponent<vMeleeWeapon>();
            melee_->rightWeapon->attackID = 3;
            shooter_ = &object.AddComponent<vShooterManager>();
            SceneObject& gun = world.CreateObject("Gun", &object.transform());
            gun_ = &gun.AddComponent<vShooterWeapon>();
            // A full clip of 5, so the shots fired can be read from what is left.
            gun_->clipSize = 5;
            gun_->ammo = 5;
            gun.SetActive(false);
            shooter_->rWeapon = gun_;
            input_ = &object.AddComponent<vStandardShooterMeleeInput>();
            canvas_ = &world.CreateObject("AimCanvas").AddComponent<vControlAimCanvas>();
        });
        StepPhysics(3);
    }

    static void AddAttackState(AnimatorController& controller) {
        // Needs a controller that already has a layer with an "Idle" state in it: neither front()
        // nor the result of FindState is checked.
        AnimatorControllerLayer& base = controller.layers.front();
        AnimatorState& attack = base.AddState("WeakAttack", 0.5f);
        attack.AddBehaviour<vAnimatorTag>(vAnimatorTag({"Attack"}));
        // The 0.5 is the half-way point at which the attack hits, and the 2 multiplies the
        // weapon's damage.
        attack.AddBehaviour<vMeleeAttackControl>(vMeleeAttackControl(0.5f, 2));
        // Goes back to "Idle" by exit time, without a condition, so one press plays one attack.
        attack.AddTransition("Idle").hasExitTime = true;
        // A duration of 0 enters the attack without a blend.
        base.FindState("Idle")->AddTransition("WeakAttack").When("WeakAttack", AnimatorConditionMode::If).duration = 0;
    }

    Hero fighter_;
    // These stay null until MakeFighter has run, so a test has to call it before it uses them.
    vMeleeManager* melee_ = nullptr;
    vShooterManager* shooter_ = nullptr;
    vShooterWeapon* gun_ = nullptr;
    vStandardShooterMeleeInput* input_ = nullptr;
    vControlAimCanvas* canvas_ = nullptr;
};

TEST_F(CombatInputTest, MeleeAttacksWithTheGunHolsteredAndNotWhenLocked) {
    MakeFighter();
    KeyDown("Mouse0");
    Step();
    // This fighter has no attack state, so the transition that would take the trigger is absent
    // and it can still be read after the step. For the same reason it is reset by hand below. The
    // ID of 3 comes from the sword.
    EXPECT_TRUE(fighter_.animator->GetBool("WeakAttack"));
    EXPECT_EQ(fighter_.animator->GetInteger("AttackID"), 3);
    KeyUp("Mouse0");
    fighter_.animator->ResetTrigger("WeakAttack");

    input_->lockMeleeInput = true;
    KeyDown("Alpha1");
    KeyDown("Mouse1");
    Step();
    EXPECT_FALSE(fighter_.animator->GetBool("StrongAttack"));
    EXPECT_FALSE(input_->isBlocking);
    input_->lockMeleeInput = false;
    // Both keys are still down from the locked frame. Blocking follows the held button, so it
    // begins without a new press as soon as the lock is lifted.
    Step();
    EXPECT_TRUE(input_->isBlocking);
    EXPECT_TRUE(fighter_.animator->GetBool("IsBlocking"));
}

TEST_F(CombatInputTest, AnAttackHitsOnceWhatItMayDamageInReachThroughItsHealth) {
    MakeFighter(true);
    struct Prop {
        const char* name;
        const char* tag;
        // Seen along z, the hit sphere reaches from 0.4 to 1.6. The first two props stand in it,
        // 0.3 m to either side of its middle, and differ in their tag; the third is out of reach
        // at z 3.
        Vector3 position;
        // A hit takes 15 * 2 = 30 from 100 and leaves 70; were each collider counted, the enemy
        // would be left with 40.
        float healthAfter;
    };
    // The hit sphere: 1 m ahead, 1 m up, 0.6 m round; the sword deals 15, twice over in this attack.
    const Prop props[] = {{"Enemy", "Enemy", {0.3f, 1, 1}, 70},
                          {"Neutral", "Untagged", {-0.3f, 1, 1}, 100},
                          {"FarEnemy", "Enemy", {0, 1, 3}, 100}};
    std::vector<vHealthController*> healths;
    Build([&](World& world) {
        for (const Prop& prop : props) {
            SceneObject& object = world.CreateObject(prop.name);
            object.SetTag(prop.tag);
            object.transform().SetPosition(prop.position);
            object.AddComponent<BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
            // A second collider: the object still takes the hit once.
            object.AddComponent<SphereCollider>().SetRadius(0.1f);
            // Kept in the order of props, so that one index finds both the health and its expected
            // value below.
            healths.push_back(&object.AddComponent<vHealthController>());
        }
    });
    KeyDown("Mouse0");
    Step();
    KeyUp("Mouse0");
    // Long enough for the attack to pass its half-way point, where the damage is dealt.
    StepSeconds(1);
    for (std::size_t i = 0; i < healths.size(); ++i)
        EXPECT_EQ(healths[i]->currentHealth, props[i].healthAfter) << props[i].name;
    EXPECT_EQ(fighter_.controller->currentHealth, fighter_.controller->MaxHealth());
}

TEST_F(CombatInputTest, AimsShootsAndReloadsWithTheGunInHand) {
    MakeFighter();
    // With the gun shown the same mouse buttons change their meaning: they shoot and aim here,
    // where the holstered gun left them to the melee attack and block.
    gun_->gameObject().SetActive(true);
    // No wait between shots, so each frame with the button held fires one: three frames take the
    // clip from 5 to 2, and the frame after the release fires none.
    gun_->shootFrequency = 0;
    KeyDown("Mouse1");  // aim
    Step();
    EXPECT_TRUE(input_->IsAiming());
    EXPECT_TRUE(canvas_->isAimActive);
    EXPECT_FALSE(input_->isBlocking);  // the gun is in hand: no melee block by default
    KeyDown("Mouse0");                 // shoot, one shot a frame
    Step(3);
    KeyUp("Mouse0");
    Step();
    EXPECT_EQ(gun_->ammo, 2);
    EXPECT_EQ(input_->shotCounter, 3);
    KeyDown("R");
    Step();
    KeyUp("R");
    EXPECT_TRUE(shooter_->isReloading);
    // The 0.1 s carries the wait past the end of the reload, which fills the clip from 2 back to
    // 5.
    StepSeconds(gun_->reloadTime + 0.1);
    EXPECT_FALSE(shooter_->isReloading);
    EXPECT_EQ(gun_->ammo, 5);

    // The aim button has been held since the start and is not released, so it is the lock that
    // ends the aim and takes the aim canvas with it.
    input_->SetLockShooterInput(true);
    Step();
    EXPECT_FALSE(input_->IsAiming());
    EXPECT_FALSE(canvas_->isAimActive);
}

}  // namespace
}  // namespace tptest
