// The game world in a steady frame touches the heap not at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "abilities/core/zkControlAIMelee.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/lockon/zkLockOn.h"
#include "app/Runner.h"
#include "app/Script.h"
#include "app/Trace.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/EngineTest.h"
#include "kits/third_person/health/vHealthController.h"
#include "scenes/SceneRegistry.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/motorcycle/zkMotorcycleInput.h"
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"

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

TEST_F(SteadyFrame, TheYardsGuardStrikingTheHeroAndItsPatrolsDoNotAllocate) {
    scenes::RegisterScenes(engine().scenes());
    engine().scenes().LoadNow(scenes::kGameWorld, world());
    Step();
    engine::SceneObject& hero = *world().FindWithTag("Player");
    hero.transform().SetPosition({9.5f, 0.05f, 90});  // in the guard's sight
    StepSeconds(3);
    auto* guard = world().Find("YardGuard")->GetComponent<zkControlAIMelee>();
    ASSERT_TRUE(guard && guard->isInCombat);
    const float health = hero.GetComponent<vHealthController>()->currentHealth;
    const std::size_t before = engine::testing::allocationCount;
    Step(150);  // a strike comes every one to two seconds
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    EXPECT_LT(hero.GetComponent<vHealthController>()->currentHealth, health);
}

TEST_F(SteadyFrame, TheHeroRidingTheMotorbikeDoesNotAllocate) {
    scenes::RegisterScenes(engine().scenes());
    engine().scenes().LoadNow(scenes::kGameWorld, world());
    Step(2);
    KeyDown("E");  // the parked bike is in reach from the hero's start
    Step();
    KeyUp("E");
    StepSeconds(2.5);
    auto* rider = world().FindWithTag("Player")->GetComponent<zkMotorcycleRiderBasic>();
    ASSERT_TRUE(rider && rider->isOnAction);
    SetAxis("Vertical", 1);
    StepSeconds(3);
    ASSERT_TRUE(rider->vcBikeInput->vc->isEngineOn);
    const std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u) << "riding";
}

TEST_F(SteadyFrame, LockedOnWithTheIndicatorsShowingDoesNotAllocate) {
    scenes::RegisterScenes(engine().scenes());
    engine().scenes().LoadNow(scenes::kGameWorld, world());
    engine::SceneObject* hero = world().FindWithTag("Player");
    hero->transform().SetPosition({60, 0.05f, 174});  // in sight of the training dummies
    StepSeconds(1);
    Tap("LockOn");
    SetAxis("Vertical", 0.5f);  // walking on: every distance and screen point changes
    StepSeconds(1);
    auto* lockOn = hero->GetComponent<zkLockOn>();
    ASSERT_TRUE(lockOn && lockOn->HasLockOnTarget());
    const std::size_t before = engine::testing::allocationCount;
    Step(60);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    EXPECT_TRUE(lockOn->HasLockOnTarget());
}

TEST_F(SteadyFrame, ATraceLineEveryFrameDoesNotAllocate) {
    std::string pattern = (std::filesystem::temp_directory_path() / "herocity-trace-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path directory = pattern;
    scenes::RegisterScenes(engine().scenes());
    engine().scenes().LoadNow(scenes::kGameWorld, world());
    herocity::RunTrace trace(1);
    std::string error;
    ASSERT_TRUE(trace.Open(directory / "trace.jsonl", error)) << error;
    const herocity::Script none;
    SetAxis("Vertical", 1);
    Tap("Fly");
    herocity::PlayScript(engine(), none, 3, &trace);
    const std::size_t before = engine::testing::allocationCount;
    herocity::PlayScript(engine(), none, 4, &trace);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    EXPECT_TRUE(trace.Close(error)) << error;
    std::filesystem::remove_all(directory);
}

}  // namespace
