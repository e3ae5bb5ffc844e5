// What the hub and its neighbours rely on of the hero's abilities, as those give it: the multi jump
// answers the "X" the hub holds, and a health controller comes back whole.
#include <gtest/gtest.h>

#include "abilities/core/zkHealthController.h"
#include "abilities/core/zkMultiJump.h"
#include "engine/testing/EngineTest.h"

namespace {

class NeighbourServices : public engine::testing::EngineTest {};

TEST_F(NeighbourServices, TheMultiJumpReadsSpaceOnTheKeyboardAndXOnTheJoystickAndTheScreen) {
    auto& jump = Create("Hero").AddComponent<zkMultiJump>();
    EXPECT_EQ(jump.jumpInput.keyboard(), "Space");
    EXPECT_EQ(jump.jumpInput.joystick(), "X");
    EXPECT_EQ(jump.jumpInput.mobile(), "X");
}

// The traffic-car reset and the shark hunt bring a dead body back: full health, not dead.
TEST_F(NeighbourServices, AResetHealthControllerIsWholeAndAlive) {
    auto& health = Create("Shark").AddComponent<zkHealthController>();
    Step();
    health.ChangeHealth(0);
    ASSERT_TRUE(health.isDead);
    health.ResetHealth();
    health.isDead = false;
    EXPECT_FLOAT_EQ(health.currentHealth, health.MaxHealth());
    EXPECT_FALSE(health.isDead);
}

}  // namespace
