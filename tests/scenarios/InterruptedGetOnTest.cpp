// A player presses E by the parked motorbike and, a fifth of a second later, jumps, takes off, throws
// the hook or holds the jump key: played from the splash as the app plays a script. Whatever wins, the
// hero ends seated or on foot, and answers the controls: it rides or walks north when told to.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "abilities/core/zkThirdPersonController.h"
#include "app/Runner.h"
#include "app/Script.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "scenes/SceneRegistry.h"
#include "vehicles/motorcycle/zkMotorcycleRider.h"

namespace {

using engine::Vector3;
using Riding = zkMotorcycleRider::MotorcycleRidingState;

constexpr double kDriveFrom = 60;  // s of the run's clock: "Vertical" held from here
constexpr double kRunEnd = 85;

struct PressCase {
    const char* name;
    const char* press;  // the script's lines of the press that comes while the hero gets on
    friend void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }
};

// The jump key is the bike's hand brake too: held, it is let go before the drive.
const PressCase kPresses[] = {
    {"Jump", "at 43.2 tap Jump\n"},
    {"Fly", "at 43.2 tap Fly\n"},
    {"Hook", "at 43.2 tap GrapplingHook\n"},
    {"JumpKeyHeld", "at 43.2 key down Space\nat 59 key up Space\n"},
};

class InterruptedGetOn : public engine::testing::EngineTest, public ::testing::WithParamInterface<PressCase> {
protected:
    void SetUp() override {
        scenes::RegisterScenes(engine().scenes());
        engine().scenes().LoadNow(scenes::kSplash, world());
    }
};

TEST_P(InterruptedGetOn, TheHeroEndsSeatedOrOnFootAndAnswersTheControls) {
    const std::string text = std::string("at 20.5 click PlayButton\n"
                                         "at 21.5 click SelectFinalCharacter\n"
                                         "at 43 key down E\n"
                                         "at 43.05 key up E\n") +
                             GetParam().press + "at 60 axis Vertical 1\n";
    herocity::ScriptError error;
    const auto script = herocity::ParseScript(text, "test", error);
    ASSERT_TRUE(script) << error.Describe();

    herocity::PlayScript(engine(), *script, kDriveFrom);
    ASSERT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
    const engine::SceneObject* hero = world().FindWithTag("Player");
    ASSERT_TRUE(hero);
    const Vector3 atTheDrive = hero->transform().position();
    herocity::PlayScript(engine(), *script, kRunEnd);

    hero = world().FindWithTag("Player");
    ASSERT_TRUE(hero);
    const auto* controller = hero->GetComponent<zkThirdPersonController>();
    const auto* rider = hero->GetComponent<zkMotorcycleRider>();
    ASSERT_TRUE(controller && rider);
    const bool seated = rider->RiderState() == Riding::Riding;
    EXPECT_TRUE(seated || rider->RiderState() == Riding::None);
    EXPECT_TRUE(seated || !controller->hold.IsHeld()) << "on foot, nothing holds the hero";
    Vector3 moved = hero->transform().position() - atTheDrive;
    moved.y = 0;
    EXPECT_GT(moved.magnitude(), 10.0f) << (seated ? "riding" : "walking");
}

INSTANTIATE_TEST_SUITE_P(Presses, InterruptedGetOn, ::testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
