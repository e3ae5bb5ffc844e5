// Random input for a minute of game time through the real scenes, a few seeds: buttons, axes (some of
// them huge), keys, pointer events and focus changes. Nothing may go non-finite, the hero stays in the
// playable world and above the ground, and nothing logs an error.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>

#include "app/Runner.h"
#include "app/Script.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "scenes/SceneRegistry.h"
#include "scenes/tour/Tour.h"
#include "scenes/world/WorldLayout.h"

namespace {

constexpr double kSoakSeconds = 60;

// One random action a line, from `start` for kSoakSeconds, in the app's script format.
std::string RandomScript(unsigned seed, double start) {
    std::mt19937 random(seed);
    auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    auto pick = [&](const auto& options) { return options[random() % options.size()]; };
    constexpr std::array axes{"Horizontal",
                              "Vertical",
                              "\"Mouse X\"",
                              "\"Mouse Y\"",
                              "\"Mouse ScrollWheel\"",
                              "RightAnalogHorizontal",
                              "RightAnalogVertical"};
    constexpr std::array keys{"Space", "LeftShift", "LeftControl", "C", "E", "Q", "Mouse0", "Mouse1"};
    constexpr std::array buttons{"Fly", "Jump", "Sprint", "EnterBike", "ExitBike"};
    std::string text;
    bool focused = true;
    for (double t = start + 0.5; t < start + kSoakSeconds; t += uniform(0.05, 0.6)) {
        const int kind = static_cast<int>(random() % 10);
        if (kind < 4) {
            // Mostly ordinary axes, now and then a huge but finite one.
            const double value = random() % 25 == 0 ? uniform(-1e37, 1e37) : uniform(-1.5, 1.5);
            text += fmt::format("at {:.3f} axis {} {:g}\n", t, pick(axes), value);
        } else if (kind < 7) {
            text += fmt::format("at {:.3f} key {} {}\n", t, random() % 2 ? "down" : "up", pick(keys));
        } else if (kind < 8) {
            text += fmt::format("at {:.3f} {} {}\n", t, random() % 2 ? "tap" : "press", pick(buttons));
        } else if (kind < 9) {
            constexpr std::array phases{"down", "drag", "up"};
            text += fmt::format("at {:.3f} pointer {} {:.0f} {:.0f}\n", t, pick(phases), uniform(0, 1920),
                                uniform(0, 1080));
        } else {
            focused = !focused;
            text += fmt::format("at {:.3f} focus {}\n", t, focused ? "gained" : "lost");
        }
    }
    return text;
}

class Soak : public engine::testing::EngineTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        scenes::RegisterScenes(engine().scenes());
        engine().scenes().LoadNow(scenes::kSplash, world());
    }

    // The built-in tour's way into the world, stopped as soon as the world runs.
    void EnterTheWorld() {
        herocity::ScriptError error;
        auto tour = herocity::ParseScript(scenes::BuiltInTour(), "tour", error);
        ASSERT_TRUE(tour) << error.Describe();
        const double step = engine().time().frameStep;
        for (int frame = 0; frame < 120 * 60 && engine::Scenes::activeSceneIndex() != scenes::kGameWorld; ++frame)
            herocity::PlayScript(engine(), *tour, (engine().time().frameCount + 1) * step);
        ASSERT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
    }

    // The ad manager writes each medium-rectangle and app-open revenue at the error level on purpose:
    // those lines are reports, not failures.
    bool LoggedAnError() {
        return std::any_of(log().entries().begin(), log().entries().end(), [](const auto& line) {
            return line.level == engine::LogLevel::Error && line.message.rfind("Format:", 0) != 0;
        });
    }

    bool Logged(engine::LogLevel level, const char* text) {
        return std::any_of(log().entries().begin(), log().entries().end(), [&](const auto& line) {
            return line.level == level && (!text || line.message.find(text) != std::string::npos);
        });
    }
};

TEST_P(Soak, RandomInputKeepsTheWorldFiniteAndTheHeroInsideIt) {
    EnterTheWorld();
    const double step = engine().time().frameStep;
    const double start = engine().time().frameCount * step;
    herocity::ScriptError error;
    auto script = herocity::ParseScript(RandomScript(GetParam(), start), "soak", error);
    ASSERT_TRUE(script) << error.Describe();

    using scenes::world::kWorldHalfWidth;
    const auto frames = static_cast<std::int64_t>(kSoakSeconds / step);
    for (std::int64_t i = 0; i < frames; ++i) {
        herocity::PlayScript(engine(), *script, (engine().time().frameCount + 1) * step);
        const engine::SceneObject* hero = world().FindWithTag("Player");
        if (!hero) continue;  // out of focus, or between bodies
        const engine::Vector3 at = hero->transform().position();
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << "frame " << i;
        ASSERT_GT(at.y, -0.05f) << "under the ground at frame " << i;
        ASSERT_LE(std::max(std::abs(at.x), std::abs(at.z)), kWorldHalfWidth) << "off the world at frame " << i;
        if (const auto* body = hero->GetComponent<engine::RigidBody>()) {
            const engine::Vector3 v = body->velocity();
            ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << "frame " << i;
        }
    }
    EXPECT_FALSE(LoggedAnError());
    EXPECT_FALSE(Logged(engine::LogLevel::Warning, "finite"));
    EXPECT_FALSE(Logged(engine::LogLevel::Warning, "fell below the world's floor"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Values(1u, 7u, 1234u));

}  // namespace
