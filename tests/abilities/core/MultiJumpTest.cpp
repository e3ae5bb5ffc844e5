// The multi jump: the count over presses and landings, from the first frames of a run on; a press in
// the air that follows no ground jump; and the jump from the water's surface.
#include <gtest/gtest.h>

#include <vector>

#include "abilities/core/zkMultiJump.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/swimming/zkSwimming.h"
#include "engine/core/SceneObject.h"
#include "engine/log/LogLevel.h"
#include "engine/testing/EngineTest.h"
#include "scenes/world/HeroBuilder.h"

namespace {

using namespace engine;
using scenes::world::HeroAbility;

// Swimming at the surface, ready and on action until the hero leaves the water.
class SurfaceSwimming : public zkSwimming {
    ENGINE_COMPONENT(SurfaceSwimming)
public:
    int exits = 0;
    SwimModeAnimatorState SwimMode() const override {
        // The mode follows isOnAction, so leaving the water also ends the surface mode and the
        // next jump is no longer one from the water.
        return isOnAction ? SwimModeAnimatorState::AboveWater : SwimModeAnimatorState::None;
    }
    void ExitWater() override {
        ++exits;
        isOnAction = false;
    }
};

class MultiJumpTest : public engine::testing::EngineTest {
protected:
    MultiJumpTest() { Block("Ground", {0, -0.5f, 0}, {100, 1, 100}); }

    // The swimming component is added, and swim_ set, only when swimming is true. Otherwise swim_
    // stays null and must not be used.
    scenes::world::Hero MakeHero(const Vector3& position, bool swimming = false) {
        scenes::world::HeroOptions options;
        options.position = position;
        options.input = scenes::world::HeroInput::ThirdPerson;
        options.weapons = options.camera = false;
        options.abilities = {HeroAbility::Ladder,    HeroAbility::GrapplingHook, HeroAbility::GrapplingRope,
                             HeroAbility::MultiJump, HeroAbility::Swimming,      HeroAbility::VehicleRider};
        if (swimming)
            options.addComponents = [this](SceneObject& hero) { swim_ = &hero.AddComponent<SurfaceSwimming>(); };
        scenes::world::Hero hero;
        Build([&](World& world) { hero = scenes::world::BuildHero(world, options); });
        hero.multiJump->debugMode = true;
        // Each raised jump is appended in order, so tests can check which presses counted as well
        // as how many.
        hero.multiJump->OnMultiJump.AddListener([this](int made) { raised_.push_back(made); });
        return hero;
    }

    // The step gives the tapped press a frame to be handled in, so callers can check the result
    // straight after this returns.
    void PressJump() {
        Tap("Jump");
        Step();
    }

    SurfaceSwimming* swim_ = nullptr;
    std::vector<int> raised_;  // OnMultiJump's arguments
};

TEST_F(MultiJumpTest, ThreeJumpsPerGroundContactCountedFromTheFirstFramesOfTheRun) {
    const scenes::world::Hero hero = MakeHero({0, 0.05f, 0});
    zkMultiJump& jump = *hero.multiJump;
    Step(2);  // ready after its first frame; still within the first 0.35 s of the run
    struct Press {
        const char* what;
        double waitBefore;  // s
        int count;          // jumps made since the last landing
        const char* warning;
    };
    // Waits add up from one press to the next. The second press comes 0.1 s after the first jump
    // and is dropped without a count or a warning, while the fifth exceeds the limit of three and
    // does warn. The last wait is long enough to land, which starts the count again at 1.
    const Press presses[] = {
        {"on the ground at the start of the run", 0, 1, nullptr},
        {"in the air, within the delay after the first jump", 0.1, 1, nullptr},
        {"in the air", 0.4, 2, nullptr},
        {"in the air again", 0.2, 3, nullptr},
        {"a fourth", 0.2, 3, "[ZRK-MultiJump] MultiJump count exceeded"},
        {"after landing", 4, 1, nullptr},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        StepSeconds(press.waitBefore);
        // The warning count runs on through the whole test, so each press is judged by the
        // difference.
        const int warnings = Count(LogLevel::Warning);
        PressJump();
        EXPECT_EQ(jump.maxJumpCount.current, press.count);
        EXPECT_EQ(Count(LogLevel::Warning) - warnings, press.warning ? 1 : 0);
        if (press.warning) {
            EXPECT_TRUE(Logged(LogLevel::Warning, press.warning));
        }
    }
    // Six presses raise four events, because the two refused ones raise none. The argument is the
    // number of jumps made before this one, so counts of 1, 2, 3 and 1 arrive as 0, 1, 2 and 0.
    EXPECT_EQ(raised_, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(MultiJumpTest, APressInTheAirWithoutAGroundJumpIsRefused) {
    const scenes::world::Hero hero = MakeHero({0, 3, 0});  // as if walked off a ledge
    Step(3);
    // Three frames are too few to fall 3 m, but the test means nothing on the ground, so this is
    // made certain before the press.
    ASSERT_FALSE(hero.controller->isGrounded);
    PressJump();
    EXPECT_EQ(hero.multiJump->maxJumpCount.current, 0);
    EXPECT_TRUE(raised_.empty());
    EXPECT_TRUE(Logged(LogLevel::Warning, "[ZRK-MultiJump] MultiJump must be started on the ground"));
}

TEST_F(MultiJumpTest, AJumpFromTheSurfaceLeavesTheWaterWithTheWatersJumpTimerAndTheNextOneRestoresIt) {
    const scenes::world::Hero hero = MakeHero({0, 0.05f, 0}, true);
    Step(2);
    swim_->isAvailable = swim_->isOnAction = true;
    // The hero's own timer has to be read before the jump, which replaces it with 0.5.
    const float ownTimer = hero.controller->jumpTimer;
    PressJump();
    EXPECT_EQ(swim_->exits, 1);
    EXPECT_EQ(raised_, std::vector<int>{0});
    EXPECT_FLOAT_EQ(hero.controller->jumpTimer, 0.5f);
    StepSeconds(4);  // landed
    // The swimming component is still ready, but ExitWater took it off action. This press is
    // therefore an ordinary ground jump, and it must put the hero's own timer back.
    PressJump();
    EXPECT_EQ(raised_, (std::vector<int>{0, 0}));
    EXPECT_FLOAT_EQ(hero.controller->jumpTimer, ownTimer);
}

}  // namespace
