// Off the ground: jumping to the jump height and landing, the standing start, air control, and the
// fall damage that a fall from a ledge does above the threshold and not below it.
#include <gtest/gtest.h>

#include "ThirdPersonFixture.h"

namespace tptest {
namespace {

class AirTest : public ThirdPersonTest {
protected:
    AirTest() { BuildWorld(); }

    // Steps until the hero is grounded again (at most `seconds`); returns the highest feet height seen.
    float HighestUntilLanded(const Hero& hero, float seconds) {
        float highest = hero.position().y;
        bool left = false;
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            StepPhysics(1);
            highest = Mathf::Max(highest, hero.position().y);
            left = left || !hero.controller->isGrounded;
            if (left && hero.controller->isGrounded) break;
        }
        return highest;
    }
};

TEST_F(AirTest, JumpsToAboutItsJumpHeightAndLands) {
    for (float height : {1.0f, 2.5f}) {
        SCOPED_TRACE(height);
        Hero hero = MakeHero({0, 0.05f, 0});
        hero.controller->jumpHeight = height;
        StepPhysics(5);
        const float stamina = hero.controller->currentStamina;
        Tap("Jump");
        StepPhysics(1);
        EXPECT_EQ(stamina - hero.controller->currentStamina, hero.controller->jumpStamina);
        const float highest = HighestUntilLanded(hero, 3.0f);
        EXPECT_NEAR(highest, height, height * 0.1f + 0.05f);
        EXPECT_TRUE(hero.controller->isGrounded);
        EXPECT_FALSE(hero.controller->isJumping);
        EXPECT_NEAR(hero.position().y, 0.0f, 0.05f);
        EXPECT_EQ(hero.controller->currentHealth, 100.0f);
        Destroy(*hero.object);
        StepPhysics(2);
    }
}

TEST_F(AirTest, AStandingJumpLeavesTheGroundAfterTheStandingDelay) {
    Hero hero = MakeHero({0, 0.05f, 0});
    hero.controller->jumpStandingDelay = 0.2f;
    StepPhysics(5);
    Tap("Jump");
    StepPhysics(1);  // the frame that reads the press
    StepPhysicsSeconds(0.16f);
    EXPECT_TRUE(hero.controller->isJumping);
    EXPECT_NEAR(hero.position().y, 0.0f, 0.02f);
    StepPhysicsSeconds(0.1f);
    EXPECT_GT(hero.position().y, 0.2f);
}

TEST_F(AirTest, ARunningJumpKeepsItsMomentumAndIsRefusedInTheAir) {
    Hero hero = MakeHero({0, 0.05f, 0});
    StepPhysics(5);
    SetAxis("Vertical", 1);
    StepPhysicsSeconds(1.0f);
    Tap("Jump");
    StepPhysicsSeconds(0.3f);
    EXPECT_FALSE(hero.controller->isGrounded);
    EXPECT_GT(hero.position().y, 1.0f);
    EXPECT_GT(hero.body->velocity().z, 3.5f);
    const float stamina = hero.controller->currentStamina;
    Tap("Jump");  // no second jump from the air
    StepPhysicsSeconds(0.1f);
    EXPECT_EQ(hero.controller->currentStamina, stamina);
    EXPECT_LT(hero.body->velocity().y, 5.0f);
}

struct FallCase {
    const char* ledge;
    float height;
    int expectedDamage;  // (height - fallMinHeight) * fallDamage, truncated; none up to the threshold
    // The hero rounds the ledge's edge before it leaves the ground, and the landing shows up to
    // groundMinDistance above the ground, so the fall it measures may be shorter by that much.
    float shortfall;
};

TEST_F(AirTest, FallDamageIsTakenAboveTheThresholdOnly) {
    const FallCase cases[] = {{"low ledge", kLedgeLow, 0, 0.0f}, {"high ledge", kLedgeHigh, 20, 5.0f}};
    for (const FallCase& fall : cases) {
        SCOPED_TRACE(fall.ledge);
        const float x = fall.height == kLedgeHigh ? 22.0f : -22.0f;
        Hero hero = MakeHero({x, fall.height + 0.05f, -16});
        StepPhysics(5);
        EXPECT_TRUE(hero.controller->isGrounded);
        SetAxis("Vertical", 1);  // off the ledge's edge at z -15
        for (int i = 0; i < 200 && !(hero.position().y < 0.1f && hero.controller->isGrounded); ++i) StepPhysics(1);
        SetAxis("Vertical", 0);
        StepPhysics(2);
        EXPECT_TRUE(hero.controller->isGrounded);
        const float damage = 100.0f - hero.controller->currentHealth;
        EXPECT_LE(damage, static_cast<float>(fall.expectedDamage) + 1.0f);
        EXPECT_GE(damage, static_cast<float>(fall.expectedDamage) - fall.shortfall - 1.0f);
        Destroy(*hero.object);
        StepPhysics(2);
    }
}

}  // namespace
}  // namespace tptest
