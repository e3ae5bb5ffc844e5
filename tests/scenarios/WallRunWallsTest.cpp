// The game world's walls and wall runs: a wall the hero walks into at an angle either carries a run or
// none, never a run that starts and ends again within a frame or two.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "abilities/core/zkThirdPersonMotor.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "scenes/SceneRegistry.h"

namespace {

class WallRunWalls : public engine::testing::EngineTest {
protected:
    WallRunWalls() { scenes::RegisterScenes(engine().scenes()); }
};

// From the spawn, north-west into the wall west of it, for 3.5 s.
TEST_F(WallRunWalls, WalkingIntoTheWallWestOfTheSpawnStartsNoRunOfAFrameOrTwo) {
    engine().scenes().LoadNow(scenes::kGameWorld, world());
    Step(30);
    engine::SceneObject* hero = world().FindWithTag("Player");
    ASSERT_TRUE(hero);
    const auto* motor = hero->GetComponent<zkThirdPersonMotor>();
    ASSERT_TRUE(motor);
    SetAxis("Horizontal", -0.7f);
    SetAxis("Vertical", 0.7f);
    std::vector<int> runs;  // the length in frames of each run
    int frames = 0;
    float westmost = 0;
    for (int i = 0; i < 210; ++i) {
        Step();
        westmost = std::min(westmost, hero->transform().position().x);
        if (motor->IsWallRunOnAction()) {
            ++frames;
        } else if (frames > 0) {
            runs.push_back(frames);
            frames = 0;
        }
    }
    EXPECT_LT(westmost, -6.5f) << "the hero reached the wall";
    for (int length : runs) EXPECT_GT(length, 2) << "a run of " << length << " frames";
}

}  // namespace
