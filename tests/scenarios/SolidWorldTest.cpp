// The hero never passes through the world's ground or walls, never leaves the playable world, and
// is brought back when something still lets it fall under the ground: scripts in the app's format
// played through the real scenes, watched frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

#include "app/Runner.h"
#include "app/Script.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "modes/population/VehicleSpawner.h"
#include "scenes/SceneRegistry.h"
#include "scenes/world/WorldLayout.h"

namespace {

using engine::Vector3;

struct Watched {
    float lowest = std::numeric_limits<float>::infinity();  // the hero's feet, metres
    float farthest = 0;                                     // from the centre, along x or z
    bool finite = true;
};

class SolidWorld : public engine::testing::EngineTest {
protected:
    // The game world from 23 s of the run's clock on (after the splash and its ads), the scripts' times
    // below count from there.
    void SetUp() override {
        scenes::RegisterScenes(engine().scenes());
        engine().scenes().LoadNow(scenes::kSplash, world());
        Step(23 * 60);
        engine().scenes().LoadNow(scenes::kGameWorld, world());
    }

    engine::SceneObject* Hero() { return world().FindWithTag("Player"); }

    // Into the game world at once, with the script's clock where the app's world starts.
    void Reload() {
        herocity::ScriptError error;
        auto script = herocity::ParseScript("at 23.2 wait\n", "test", error);
        ASSERT_TRUE(script);
        herocity::PlayScript(engine(), *script, 23.2);
        ASSERT_TRUE(Hero());
    }

    bool WarnedOfTheFloor() {
        return std::any_of(log().entries().begin(), log().entries().end(), [](const auto& line) {
            return line.level == engine::LogLevel::Warning &&
                   line.message.find("fell below the world's floor") != std::string::npos;
        });
    }

    // Plays the script to its end plus a second, frame by frame, watching the hero once it is there.
    Watched Play(const char* text) {
        herocity::ScriptError error;
        auto script = herocity::ParseScript(text, "test", error);
        EXPECT_TRUE(script) << error.Describe();
        Watched watched;
        if (!script) return watched;
        // The script's clock counts frames of unscaled time.
        const double step = engine().time().frameStep;
        const double end = script->endTime() + 1.0;
        while (engine().time().frameCount * step < end) {
            herocity::PlayScript(engine(), *script, (engine().time().frameCount + 1) * step);
            const engine::SceneObject* hero = Hero();
            if (!hero) continue;
            const Vector3 at = hero->transform().position();
            watched.finite = watched.finite && std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z);
            watched.lowest = std::min(watched.lowest, at.y);
            watched.farthest = std::max({watched.farthest, std::abs(at.x), std::abs(at.z)});
        }
        return watched;
    }
};

// Crouched against the south wall of Building_A with Space held (the jump, the air brake and half
// of the keyboard's fly toggle), then the fly control: the take-off starts at the foot of the wall.
constexpr const char* kTakeOffAtTheFootOfAWall = R"(
at 24 axis Horizontal 1     # east, to x 22
at 29.5 axis Horizontal 0
at 29.5 axis Vertical 1     # north, into the wall at z 24
at 36 key down C            # crouch
at 36.1 key up C
at 39 key down Space
at 40.5 tap Fly
at 42 tap Fly
at 43 axis Vertical 0
at 44 key up Space
at 46 wait
)";

// Up, then hovering on the brake while the camera looks down, then nose down and a boost into the
// ground at top speed.
constexpr const char* kBoostIntoTheGround = R"(
at 24 tap Fly
at 25 axis Vertical -1      # climb
at 26 axis Vertical 0
at 28 key down Space        # brake to a hover
at 28 axis RightAnalogHorizontal 1
at 28.5 axis RightAnalogVertical -1
at 29 axis RightAnalogHorizontal 0
at 29.5 axis RightAnalogVertical 0
at 31 key up Space
at 31 axis Vertical 1       # nose down
at 32 axis Vertical 0
at 32 key down LeftControl  # boost
at 32.1 key up LeftControl
at 36 wait
)";

// Into the same wall, then take-offs and landings against it, crouched, sprinting and looking down:
// the lift-off at the foot of the wall with the body tilted toward it.
constexpr const char* kTakeOffTiltedAgainstAWall = R"(
at 24 axis Horizontal 1
at 29.59 axis Horizontal 0
at 29.8 axis Vertical 1
at 34.966 tap Jump
at 35.511 tap Fly
at 35.562 tap Jump
at 36.239 axis "Mouse Y" 0.54
at 36.642 key down C
at 36.91 tap Fly
at 37.195 axis "Mouse Y" -0.11
at 37.975 key up C
at 38.631 key down LeftControl
at 38.84 axis "Mouse Y" -0.285
at 39.416 key down LeftShift
at 39.971 tap Fly
at 40.835 key down C
at 40.92 axis "Mouse X" -0.81
at 41.257 tap Fly
at 41.887 tap Jump
at 42.228 axis Vertical 0.033
at 44.5 wait
)";

// Walked into the same wall, then jumps, a take-off, the boost, and landings and take-offs against the
// wall with the camera swinging up and down: each lift-off starts with the body pressed against the
// wall's foot.
constexpr const char* kLiftOffsPressedAgainstAWall = R"(
at 23.5 axis Horizontal 1
at 29 axis Horizontal 0
at 29 axis Vertical 1
at 35.5 tap Jump
at 36.007 tap Jump
at 36.089 key down Space
at 36.64 tap Jump
at 37.051 axis "Mouse Y" 0.52
at 37.103 axis "Mouse Y" 0.781
at 37.567 axis "Mouse Y" -0.332
at 37.97 axis "Mouse Y" 0.958
at 38.126 axis "Mouse Y" -0.657
at 38.274 key down LeftShift
at 38.664 axis Vertical 0.082
at 39.095 key down LeftControl
at 39.599 tap Fly
at 40.199 key down LeftShift
at 40.54 axis Vertical 0.894
at 41.09 axis "Mouse Y" 0.057
at 41.345 axis "Mouse Y" -0.975
at 41.429 key up LeftShift
at 42.023 axis "Mouse Y" -0.914
at 42.407 tap Fly
at 42.984 axis "Mouse Y" 0.565
at 43.232 tap Fly
at 43.686 axis "Mouse Y" -0.327
at 43.849 axis Horizontal 0.148
at 43.905 tap Jump
at 44.5 wait
)";

struct GroundCase {
    const char* name;
    const char* script;
    friend void PrintTo(const GroundCase& c, std::ostream* out) { *out << c.name; }
};

class SolidGround : public SolidWorld, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(SolidGround, TheHeroStaysAboveTheGround) {
    const Watched watched = Play(GetParam().script);
    EXPECT_TRUE(watched.finite);
    EXPECT_GT(watched.lowest, -0.05f);
    EXPECT_FALSE(WarnedOfTheFloor());
}

INSTANTIATE_TEST_SUITE_P(Scripts, SolidGround,
                         ::testing::Values(GroundCase{"TakeOffAtTheFootOfAWall", kTakeOffAtTheFootOfAWall},
                                           GroundCase{"BoostIntoTheGround", kBoostIntoTheGround},
                                           GroundCase{"TakeOffTiltedAgainstAWall", kTakeOffTiltedAgainstAWall},
                                           GroundCase{"LiftOffsPressedAgainstAWall", kLiftOffsPressedAgainstAWall}),
                         [](const ::testing::TestParamInfo<GroundCase>& info) { return std::string(info.param.name); });

// Walking east from near the edge, and flying east high up with a boost: the edge holds.
constexpr const char* kToTheEastEdge = R"(
at 23.5 axis Horizontal 1
at 24 key down LeftShift    # sprint
at 35 key up LeftShift
at 35 axis Horizontal 0
at 36 wait
)";

constexpr const char* kFlyingOverTheEastEdge = R"(
at 23.5 tap Fly
at 24 axis Horizontal 1     # turn east
at 27 axis Horizontal 0
at 27.5 key down LeftControl
at 27.6 key up LeftControl
at 31.5 key down LeftControl
at 31.6 key up LeftControl
at 39 wait
)";

struct EdgeCase {
    const char* name;
    const char* script;
    Vector3 start;
};

class WorldEdge : public SolidWorld, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(WorldEdge, TheHeroCannotLeaveThePlayableWorld) {
    Reload();
    Hero()->transform().SetPosition(GetParam().start);
    const Watched watched = Play(GetParam().script);
    EXPECT_TRUE(watched.finite);
    EXPECT_LT(watched.farthest, scenes::world::kWorldHalfWidth);
    EXPECT_GT(watched.lowest, -0.05f);
}

INSTANTIATE_TEST_SUITE_P(Ways, WorldEdge,
                         ::testing::Values(EdgeCase{"Walking", kToTheEastEdge, {185, 0.05f, 0}},
                                           EdgeCase{"Flying", kFlyingOverTheEastEdge, {120, 20, 0}}),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST_F(SolidWorld, ABodyBelowTheWorldsFloorComesBackToItsSpawnPointWithAWarning) {
    Reload();
    engine::SceneObject* hero = Hero();
    hero->transform().SetPosition({30, scenes::world::kWorldFloor - 1, -40});
    hero->GetComponent<engine::RigidBody>()->SetVelocity({0, -60, 0});
    StepPhysics(1);
    EXPECT_TRUE(WarnedOfTheFloor());
    EXPECT_LT(Vector3::Distance(hero->transform().position(), scenes::world::kHeroSpawn), 0.05f);
    EXPECT_LT(hero->GetComponent<engine::RigidBody>()->velocity().magnitude(), 0.5f);
    StepSeconds(1);
    EXPECT_NEAR(hero->transform().position().y, 0.0f, 0.1f);
}

// A reward vehicle's spot at the ground's height is free on open ground and taken beside a building or
// a wall; what stands in the way of a spot is invisible to the rays that meet the buildings.
TEST_F(SolidWorld, TheGroundTakesNoVehicleSpotButBuildingsAndWallsDo) {
    Reload();
    const VehicleSpawner* spawner = VehicleSpawner::Instance.get();
    ASSERT_TRUE(spawner);
    struct Case {
        const char* where;
        Vector3 spot;
        bool blocked;
    };
    const Case cases[] = {
        {"open ground east of Building_A", {32, 0, 30}, false},
        {"half a metre from Building_A's west face", {13.5f, 0, 30}, true},
        {"half a metre south of the crash wall", {-11, 0, 29.5f}, true},
        {"2 m up beside Building_A", {13.5f, 2, 30}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(spawner->IsPositionBlocked(c.spot), c.blocked) << c.where;
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({8, 1, 30}, Vector3::right, hit, 20));
    EXPECT_EQ(hit.collider->gameObject().name(), "Building_A") << "the building itself is met first";
}

}  // namespace
