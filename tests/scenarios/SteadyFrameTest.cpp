// The game world in a steady frame touches the heap not at all.
#include <gtest/gtest.h>

#include "abilities/flying/zkSoftFlying.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/EngineTest.h"
#include "scenes/SceneRegistry.h"

namespace {

class SteadyFrame : public engine::testing::EngineTest {};

TEST_F(SteadyFrame, TheWorldWithTheHeroWalkingAndFlyingDoesNotAllocate) {
    scenes::RegisterScenes(engine().scenes());
    engine().scenes().LoadNow(scenes::kGameWorld, world());
    SetAxis("Vertical", 1);
    StepSeconds(3);
    std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "on foot";

    SetAxis("Vertical", 0);
    Tap("Fly");
    StepSeconds(2);
    auto* flying = world().FindWithTag("Player")->GetComponent<zkSoftFlying>();
    ASSERT_TRUE(flying && flying->isOnAction);
    before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "in flight";
}

}  // namespace
