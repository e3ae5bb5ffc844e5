// The pack's free climb on the hero: when it may start from another ability and ends it, the
// animator's "IsFreeClimb" over every way a climb ends, and the hold while the rope pulls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroFixture.h"
#include "abilities/core/zkFreeClimb.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/grappling/zkGrapplingHook.h"
#include "abilities/grappling/zkGrapplingRope.h"
#include "abilities/swimming/zkSwimming.h"
#include "kits/third_person/character/vAnimatorParameters.h"

namespace spinetest {
namespace {

class FreeClimbTest : public SpineTest {
protected:
    FreeClimbTest() {
        BuildWorld();
        // Facing the climb block's face (z 10) from half a metre away.
        hero_ = MakeHero<zkThirdPersonInput>({0, 0.05f, 9.5f}, [&](SceneObject& object) {
            // The hook and the rope are Posed, so their flags change only by the tests or by what
            // others do to them. Flying, swimming and the climb run their own steps.
            hook_ = &object.AddComponent<Posed<zkGrapplingHook>>();
            rope_ = &object.AddComponent<Posed<zkGrapplingRope>>();
            flying_ = &object.AddComponent<zkSoftFlying>();
            swimming_ = &object.AddComponent<zkSwimming>();
            climb_ = &object.AddComponent<zkFreeClimb>();
        });
        StepPhysics(10);
        // A Posed ability has no start routine to make it available, so this is set by hand, after
        // the steps in which the others start.
        hook_->isAvailable = rope_->isAvailable = flying_->isAvailable = swimming_->isAvailable = true;
    }

    // The controller's own flag; the tests check it beside climb_->IsFreeClimb() so that the two
    // are seen to change together.
    bool Climbing() const { return hero_.controller->IsVFreeClimbOnAction(); }

    Hero<zkThirdPersonInput> hero_;
    zkGrapplingHook* hook_ = nullptr;
    zkGrapplingRope* rope_ = nullptr;
    zkSoftFlying* flying_ = nullptr;
    zkSwimming* swimming_ = nullptr;
    zkFreeClimb* climb_ = nullptr;
};

TEST_F(FreeClimbTest, StartsFromAnotherAbilityOnlyByItsSwitch) {
    struct Case {
        std::string name;
        // Points at the ability's own running flag, and `allowed` at the climb's switch for it, so
        // one loop can pose each pair.
        bool* running;
        bool* allowed;
    };
    const std::vector<Case> cases = {
        {"grappling hook", &hook_->isOnAction, &climb_->allowFromGrapplingHook},
        {"grappling rope", &rope_->isOnAction, &climb_->allowFromGrapplingRope},
        {"soft flying", &flying_->isOnAction, &climb_->allowFromSoftFlying},
        {"swimming", &swimming_->isOnAction, &climb_->allowFromSwimming},
    };
    EXPECT_TRUE(climb_->FreeClimbStartCondition());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *c.running = true;
        *c.allowed = false;
        EXPECT_FALSE(climb_->FreeClimbStartCondition());
        Tap("Climb");
        Step(2);
        EXPECT_FALSE(Climbing());
        EXPECT_FALSE(climb_->IsFreeClimb());
        // A refused climb must not have stopped the ability it could not start from.
        EXPECT_TRUE(*c.running);
        *c.allowed = true;
        // The ability is still running here, so the switch alone makes the difference. It stays on
        // after the loop, which the climb from all four at once below relies on.
        EXPECT_TRUE(climb_->FreeClimbStartCondition());
        *c.running = false;
    }
    // The hook's move flag is raised too, so that a stop clearing only isOnAction shows at the end
    // of the test.
    hook_->isOnMoveAction = rope_->isOnMoveAction = true;
    for (const Case& c : cases) *c.running = true;
    Tap("Climb");
    Step(2);
    EXPECT_TRUE(Climbing());
    EXPECT_TRUE(climb_->IsFreeClimb());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(*c.running);  // ended through its own stop operation
    }
    EXPECT_FALSE(hook_->isOnMoveAction);
}

TEST_F(FreeClimbTest, EveryEndOfAClimbClearsIsFreeClimbAndTheGroundCheckLock) {
    Tap("Climb");
    Step(2);
    ASSERT_TRUE(climb_->IsFreeClimb());
    EXPECT_TRUE(hero_.controller->disableCheckGround);
    EXPECT_FLOAT_EQ(hero_.animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
    SetAxis("Vertical", 1);
    // The climb ends by itself at the top; 400 steps only bound the wait, and the checks below
    // fail if it never gets there.
    for (int i = 0; i < 400 && Climbing(); ++i) StepPhysics(1);
    SetAxis("Vertical", 0);
    StepPhysics(10);
    EXPECT_FALSE(Climbing());  // pulled onto the top
    EXPECT_FALSE(climb_->IsFreeClimb());
    EXPECT_FALSE(hero_.controller->disableCheckGround);
    EXPECT_NEAR(hero_.position().y, kBlockTop, 0.05f);
    EXPECT_TRUE(hero_.controller->isGrounded);
    EXPECT_FLOAT_EQ(hero_.animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);

    // Not climbing: an interrupt leaves what another ability set alone.
    hero_.controller->disableCheckGround = true;
    climb_->Interrupt();
    EXPECT_TRUE(hero_.controller->disableCheckGround);
}

TEST_F(FreeClimbTest, WhileTheRopePullsTheClimbHoldsStillAndHandsOver) {
    Tap("Climb");
    SetAxis("Vertical", 1);
    StepPhysics(20);
    ASSERT_TRUE(Climbing());
    // A copy to compare with: the vertical axis stays at 1 through the next steps, so without the
    // hold the hand would climb on.
    const Vector3 hand = climb_->ikLeftHandPosition;
    rope_->isOnAction = true;
    Step(3);
    EXPECT_EQ(climb_->input, Vector2::zero);
    EXPECT_FLOAT_EQ(hero_.animator->GetFloat(vAnimatorParameters::Hash(vAnimatorParameters::InputVertical)), 0.0f);
    EXPECT_EQ(climb_->ikLeftHandPosition, hand);
    EXPECT_EQ(hero_.animator->GetIKPosition(AvatarIKGoal::LeftHand), hand);

    // Read before Interrupt, which lowers it by 1.8 here: a value of 1 would become -0.8.
    const float before = climb_->oldInput.y;
    rope_->isOnMoveAction = true;
    climb_->Interrupt();  // what the rope does when it starts from a climb
    EXPECT_FALSE(Climbing());
    EXPECT_FALSE(climb_->IsFreeClimb());
    EXPECT_FLOAT_EQ(climb_->oldInput.y, before - 1.8f);
    SetAxis("Vertical", 0);
}

}  // namespace
}  // namespace spinetest
