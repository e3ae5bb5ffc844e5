// The hook's choice of target, its throw, its timed straight pull and the ways a pull ends.
#include <gtest/gtest.h>

#include "GrapplingFixture.h"
#include "abilities/core/zkDrawHideShooterWeapons.h"
#include "abilities/core/zkShooterMeleeInput.h"
#include "abilities/grappling/zkHookSpringRope.h"
#include "engine/animation/Animator.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"

namespace grappletest {
namespace {

class HookTest : public GrapplingTest {
protected:
    // A target 24 m ahead: its hook point high up, its destination so that the pull's end point (half
    // the hero's height above it) is level with the hero's feet.
    void SetUpHero(float releaseHookTime = 1) {
        hero_ = MakeHero({0, 0.05f, 0}, [&](World& world) {
            target_ = AddTarget(world, "Target", {0, 8, 24}, {0, 0.05f - 0.9f, 24});
            target_.target->releaseHookTime = releaseHookTime;
        });
        hook_ = hero_.grapplingHook;
        hook_->gravityMultiplier = 1;  // the hero keeps its feet on the ground while throwing
        hook_->OnFinishAction.AddListener([this] { ++finished_; });
        Step();
        ASSERT_EQ(hook_->currentTarget.get(), target_.target);
    }

    // Throws and steps until the pull starts.
    void StartPull() {
        PressKey("Y");
        ASSERT_EQ(hook_->GrapplingHookState(), HookState::Throw);
        ASSERT_TRUE(StepUntil([&] { return hook_->isOnMoveAction; }, 1));
    }

    zkHookSpringRope& line() const { return *hook_->springRope; }
    Vector3 position() const { return hero_.object->transform().position(); }

    scenes::world::Hero hero_;
    HookTarget target_;
    zkGrapplingHook* hook_ = nullptr;
    int finished_ = 0;
};

TEST_F(HookTest, APullOf24MetresAt12MetresASecondArrivesAfterTwoSecondsAndLetsGoAtItsReleaseTime) {
    SetUpHero(0.5f);
    PressKey("Y");
    EXPECT_TRUE(hero_.input->lockInput);
    EXPECT_EQ(hero_.animator->GetInteger("GrapplingHookState"), 1);
    ASSERT_TRUE(StepUntil([&] { return hook_->isOnAction; }, 1));  // the clip's first event throws the line
    EXPECT_TRUE(line().isOnAction);
    EXPECT_EQ(line().targetTransform.get(), target_.hook);
    ASSERT_TRUE(StepUntil([&] { return hook_->isOnMoveAction; }, 1));
    EXPECT_EQ(hook_->GrapplingHookState(), HookState::GrapplingMove);
    EXPECT_NEAR(hook_->targetDistance, 24, 0.05f);
    EXPECT_FALSE(hero_.body->useGravity());

    ASSERT_TRUE(StepUntil([&] { return !line().isOnAction; }, 3));
    EXPECT_NEAR(hook_->timer, 1.0f, 0.021f);
    EXPECT_FALSE(line().releaseImmediately);  // it retracts while the hero flies on
    EXPECT_TRUE(hook_->isOnMoveAction);

    ASSERT_TRUE(StepUntil([&] { return !hook_->isOnMoveAction; }, 3));
    EXPECT_GT(hook_->timer, 1.95f);
    EXPECT_LE(hook_->timer, 2.0f + 0.001f);
    EXPECT_NEAR(position().z, 24, hook_->colliderRadius);
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(hook_->GrapplingHookState(), HookState::None);
    EXPECT_FALSE(hook_->isOnAction);
    EXPECT_FALSE(hero_.input->lockInput);
    EXPECT_TRUE(hero_.body->useGravity());
}

TEST_F(HookTest, TheNearestTargetIsChosenOnlyWhileInSight) {
    SceneObject* wall = nullptr;
    HookTarget farther;
    hero_ = MakeHero({0, 0.05f, 0}, [&](World& world) {
        target_ = AddTarget(world, "Near", {0, 8, 24}, {0, 0, 24});
        farther = AddTarget(world, "Far", {10, 8, 30}, {10, 0, 30});
        wall = &world.CreateObject("Wall");
        wall->transform().SetPosition({0, 6, 12});
        wall->AddComponent<BoxCollider>().SetSize({4, 4, 1});
        wall->SetActive(false);
    });
    hook_ = hero_.grapplingHook;
    Step();
    EXPECT_EQ(hook_->currentTarget.get(), target_.target);
    EXPECT_TRUE(target_.target->IsHookTargetEnabled());
    EXPECT_FALSE(farther.target->IsPlayerEnter());  // only the nearest is ever tested

    wall->SetActive(true);  // between the hero's eyes and the near hook point
    StepPhysics(1);
    Step();
    EXPECT_EQ(hook_->currentTarget.get(), nullptr);  // the farther one in sight is not taken either
    EXPECT_FALSE(target_.target->IsHookTargetEnabled());
    PressKey("Y");
    EXPECT_EQ(hook_->GrapplingHookState(), HookState::None);
}

TEST_F(HookTest, RunningOutOfStaminaEndsThePullAtOnce) {
    SetUpHero();
    StartPull();
    hero_.controller->currentStamina = 4;  // 0.2 s of a pull at 20 a second
    hero_.controller->currentStaminaRecoveryDelay = 1;
    const float start = hook_->timer;
    ASSERT_TRUE(StepUntil([&] { return !hook_->isOnMoveAction; }, 1));
    EXPECT_NEAR(hook_->timer - start, 0.22f, 0.021f);  // the step after the last of it
    EXPECT_LT(position().z, 4);
    EXPECT_EQ(finished_, 1);
    EXPECT_TRUE(hero_.body->useGravity());
}

TEST_F(HookTest, CancelDoesNothingWhileTheLineFliesAndEndsThePullOnceItRuns) {
    SetUpHero();
    PressKey("Y");
    ASSERT_TRUE(StepUntil([&] { return hook_->isOnAction; }, 1));
    PressKey("Y");  // the line is still flying
    EXPECT_EQ(hook_->GrapplingHookState(), HookState::Throw);
    ASSERT_TRUE(StepUntil([&] { return hook_->isOnMoveAction; }, 1));
    StepPhysics(20);
    const float reached = position().z;
    PressKey("Y");
    EXPECT_FALSE(hook_->isOnMoveAction);
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(hook_->remainDistance, hook_->colliderRadius);
    EXPECT_FALSE(hero_.controller->isGrounded);  // it falls from where it was
    EXPECT_TRUE(hero_.body->useGravity());
    StepPhysics(20);
    EXPECT_NEAR(position().z, reached, 1.0f);
    EXPECT_FALSE(line().isOnAction);
}

TEST_F(HookTest, AThrowWhosePullNeverStartsIsGivenUpAfterTheLengthOfItsClip) {
    SetUpHero();
    hero_.animator->SetEnabled(false);  // no clip, no events
    PressKey("Y");
    ASSERT_EQ(hook_->GrapplingHookState(), HookState::Throw);
    StepSeconds(hook_->maxThrowTime - 0.1f);
    EXPECT_EQ(hook_->GrapplingHookState(), HookState::Throw);
    EXPECT_TRUE(hero_.input->lockInput);
    StepSeconds(0.2f);
    EXPECT_EQ(hook_->GrapplingHookState(), HookState::None);
    EXPECT_FALSE(hook_->isThrowing);
    EXPECT_FALSE(hero_.input->lockInput);
    // A late event of the abandoned throw starts nothing.
    hero_.animator->FireEvent("ReadyToGrapple");
    EXPECT_FALSE(hook_->isOnMoveAction);
}

TEST_F(HookTest, AnInterruptEndsThePullWithoutAnEvent) {
    SetUpHero();
    StartPull();
    hook_->Interrupt();
    EXPECT_FALSE(hook_->isOnMoveAction);
    EXPECT_FALSE(hook_->isOnAction);
    EXPECT_EQ(hook_->GrapplingHookState(), HookState::None);
    EXPECT_EQ(finished_, 0);
    EXPECT_FALSE(hero_.input->lockInput);
    EXPECT_TRUE(hero_.body->useGravity());
    hook_->Interrupt();  // idle: nothing
    EXPECT_EQ(hook_->GrapplingHookState(), HookState::None);
}

// The shooter hero's hook puts a drawn gun away at the throw and keeps its weapons locked to the end of
// the pull; its rope locks them while it aims.
TEST_F(HookTest, TheShooterHerosHookAndRopeLockItsWeaponsWhileTheyRun) {
    hero_ = MakeHero(
        {0, 0.05f, 0},
        [&](World& world) {
            target_ = AddTarget(world, "Target", {0, 8, 24}, {0, 0, 24});
        },
        scenes::world::HeroInput::ShooterMelee);
    hook_ = hero_.grapplingHook;
    auto& input = static_cast<zkShooterMeleeInput&>(*hero_.input);
    auto* drawHide = hero_.object->GetComponent<zkDrawHideShooterWeapons>();
    ASSERT_TRUE(dynamic_cast<zkGrapplingHookShooter*>(hook_) && drawHide);
    SceneObject& gun = input.shooterManager->rWeapon->gameObject();
    gun.SetActive(true);  // drawn
    Step();
    PressKey("Y");
    EXPECT_FALSE(gun.activeSelf());
    EXPECT_TRUE(input.lockShooterInput);
    EXPECT_TRUE(input.lockMeleeInput);
    EXPECT_TRUE(drawHide->lockDrawHideInput);
    ASSERT_TRUE(StepUntil([&] { return hook_->isOnMoveAction; }, 1));
    ASSERT_TRUE(StepUntil([&] { return !hook_->isOnMoveAction; }, 3));
    EXPECT_FALSE(input.lockShooterInput);
    EXPECT_FALSE(input.lockMeleeInput);
    EXPECT_FALSE(drawHide->lockDrawHideInput);

    zkGrapplingRope& rope = *hero_.grapplingRope;
    ASSERT_TRUE(dynamic_cast<zkGrapplingRopeShooter*>(&rope));
    rope.SetAimingMode(true, false);
    EXPECT_TRUE(input.lockShooterInput);
    EXPECT_TRUE(input.lockMeleeInput);
    rope.Interrupt();
    EXPECT_FALSE(input.lockShooterInput);
    EXPECT_FALSE(input.lockMeleeInput);
}

}  // namespace
}  // namespace grappletest
