// The free climb: holding a wall without falling, climbing onto its top, letting go by the exit
// button, at the wall's side edge and by a disable, and no climb without a wall in front.
#include <gtest/gtest.h>

#include "ThirdPersonFixture.h"
#include "kits/third_person/actions/vStandardFreeClimb.h"

namespace tptest {
namespace {

class FreeClimbTest : public ThirdPersonTest {
protected:
    FreeClimbTest() {
        BuildWorld();
        // Facing the high ledge's face at z -15 from half a metre away.
        hero_ = MakeHero({25, 0.05f, -14.5f});
        hero_.object->transform().SetRotation(Quaternion::Euler(0, 180, 0));
        Build([&](World&) { climb_ = &hero_.object->AddComponent<vStandardFreeClimb>(); });
        StepPhysics(10);
    }

    void StartClimb() {
        Tap("Climb");
        Step();
        ASSERT_TRUE(climb_->dragInfo.inDrag);
    }

    void StepUntilLanded() {
        for (int i = 0; i < 300 && !(hero_.controller->isGrounded && hero_.body->velocity().y > -0.1f); ++i)
            StepPhysics(1);
    }

    Hero hero_;
    vStandardFreeClimb* climb_ = nullptr;
};

TEST_F(FreeClimbTest, HoldsTheWallUntilTheExitButton) {
    StartClimb();
    EXPECT_TRUE(hero_.input->lockInput);
    EXPECT_FALSE(hero_.body->useGravity());
    SetAxis("Vertical", 1);
    StepPhysicsSeconds(1.0f);
    SetAxis("Vertical", 0);
    StepPhysicsSeconds(1.0f);  // the remembered input runs down, then the climber hangs still
    const float height = hero_.position().y;
    EXPECT_GT(height, 1.0f);
    StepPhysicsSeconds(1.0f);
    EXPECT_NEAR(hero_.position().y, height, 0.01f);
    EXPECT_NEAR(hero_.position().z, -15.0f + 0.3f + climb_->wallGap, 0.02f);
    EXPECT_NEAR(hero_.object->transform().eulerAngles().y, 180.0f, 0.5f);

    Tap("Jump");
    Step();
    EXPECT_FALSE(climb_->dragInfo.inDrag);
    EXPECT_FALSE(hero_.input->lockInput);
    EXPECT_TRUE(hero_.body->useGravity());
    EXPECT_FALSE(hero_.controller->disableCheckGround);
    StepUntilLanded();
    EXPECT_NEAR(hero_.position().y, 0.0f, 0.05f);
    EXPECT_FALSE(hero_.controller->isJumping);  // the exit press was not also a jump
}

TEST_F(FreeClimbTest, ClimbsOntoTheTopWithoutFallDamage) {
    StartClimb();
    SetAxis("Vertical", 1);
    for (int i = 0; i < 500 && climb_->dragInfo.inDrag; ++i) StepPhysics(1);
    SetAxis("Vertical", 0);
    EXPECT_FALSE(climb_->dragInfo.inDrag);
    StepPhysicsSeconds(0.5f);
    EXPECT_NEAR(hero_.position().y, kLedgeHigh, 0.05f);
    EXPECT_LT(hero_.position().z, -15.0f);
    EXPECT_TRUE(hero_.controller->isGrounded);
    EXPECT_FLOAT_EQ(hero_.controller->currentHealth, 100.0f);
}

TEST_F(FreeClimbTest, LetsGoPastTheWallsSideEdgeAndWhenDisabled) {
    StartClimb();
    SetAxis("Vertical", 1);
    StepPhysicsSeconds(0.5f);
    SetAxis("Vertical", 0);
    SetAxis("Horizontal", 1);  // along the wall toward x 20, its edge
    for (int i = 0; i < 500 && climb_->dragInfo.inDrag; ++i) StepPhysics(1);
    SetAxis("Horizontal", 0);
    EXPECT_FALSE(climb_->dragInfo.inDrag);
    EXPECT_LT(hero_.position().x, 20.5f);
    StepUntilLanded();
    EXPECT_NEAR(hero_.position().y, 0.0f, 0.05f);

    hero_.object->transform().SetPositionAndRotation({25, 0.05f, -14.5f}, Quaternion::Euler(0, 180, 0));
    StepPhysics(5);
    StartClimb();
    climb_->SetEnabled(false);
    EXPECT_FALSE(climb_->dragInfo.inDrag);
    EXPECT_FALSE(hero_.input->lockInput);
    EXPECT_TRUE(hero_.body->useGravity());
}

TEST_F(FreeClimbTest, NoClimbWithoutAWallInFront) {
    hero_.object->transform().SetRotation(Quaternion::identity);  // facing away from the ledge
    StepPhysics(2);
    Tap("Climb");
    StepPhysics(5);
    EXPECT_FALSE(climb_->dragInfo.inDrag);
    EXPECT_FALSE(hero_.input->lockInput);
}

}  // namespace
}  // namespace tptest
