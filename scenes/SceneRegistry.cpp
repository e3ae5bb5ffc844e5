#include "scenes/SceneRegistry.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/runtime/Engine.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "scenes/HeroProbe.h"
#include "scenes/shell/AdsManagerBuilder.h"
#include "scenes/shell/ChoiceSummary.h"
#include "scenes/shell/MainMenuScene.h"
#include "scenes/shell/SplashScene.h"
#include "scenes/world/WorldScene.h"
#include "services/Services.h"

namespace scenes {

namespace {

void BuildSplash(engine::World& world) {
    shell::BuildAdsManager(world);
    shell::BuildSplashScene(world);
}

void BuildMainMenu(engine::World& world) { shell::BuildMainMenuScene(world); }

// The summary holds no NaN or infinity: a value that is not finite reads as null.
nlohmann::json FiniteNumber(double value) { return std::isfinite(value) ? nlohmann::json(value) : nlohmann::json(); }

nlohmann::json FiniteNumbers(const engine::Vector3& v) {
    return nlohmann::json::array({FiniteNumber(v.x), FiniteNumber(v.y), FiniteNumber(v.z)});
}

// The built-in tour's segments, in the script format of the app.

// The splash and the menu, in seconds of the run: a character and a skin are chosen, and the loading
// panel (9 s, an interstitial, 5 s more) leads into the world.
constexpr const char* kMenuTour = R"(# The built-in tour: the splash, the menu, then the hero on foot and in flight in the world.
at 20 wait                        # the splash hands over to the menu (its first app-open ad paused it 5 s)
at 21 click PlayButton            # the selection opens
at 22 click SelectCharacter_1     # the second character spins
at 23 click SelectSkin_3
at 24 click SelectFinalCharacter  # stored; the loading panel, and at 33 s an interstitial of 5 s
)";

// The world, in seconds from its entry.
constexpr const char* kWorldTour = R"(at 0 wait               # the menu has handed over to the world
at 1 axis Vertical 1    # walk toward the ramp
at 2.5 key down LeftShift
at 4.5 key up LeftShift
at 5 key down Space     # a jump on the way up
at 5.1 key up Space
at 14 axis Vertical 0   # over the ledge and down: the fall hurts
at 15 wait
at 16 tap Fly           # take off: a short lift-off, then flying forward
at 18 key down LeftControl  # boost
at 18.1 key up LeftControl
at 19 key down Space    # brake in the air, down to a stop
at 21.5 key up Space
at 22 tap Fly           # land
at 24 tap Fly           # take off again
at 25.5 axis Vertical -1  # nose up: a steep climb
at 27 axis Vertical 0
at 30 tap Fly           # let go high up: the hero drops, and the fall hurts
at 34 wait
)";

// `segment` with the time of each action moved `offset` seconds later.
std::string Shifted(std::string_view segment, double offset) {
    std::string shifted;
    while (!segment.empty()) {
        const std::size_t end = segment.find('\n');
        std::string_view line = segment.substr(0, end);
        segment.remove_prefix(end == std::string_view::npos ? segment.size() : end + 1);
        if (line.starts_with("at ")) {
            const char* const lineEnd = line.data() + line.size();
            double at = 0;
            const auto [rest, error] = std::from_chars(line.data() + 3, lineEnd, at);
            if (error == std::errc()) {
                shifted += fmt::format("at {:g}{}\n", at + offset, std::string_view(rest, lineEnd - rest));
                continue;
            }
        }
        shifted += fmt::format("{}\n", line);
    }
    return shifted;
}

}  // namespace

void RegisterScenes(engine::Scenes& scenes) {
    scenes.Register(kSplash, "Splash", BuildSplash);
    scenes.Register(kMainMenu, "MainMenu", BuildMainMenu);
    scenes.Register(kGameWorld, "GamePlay", world::BuildGameWorld);
}

void DescribeRun(nlohmann::json& summary) {
    if (const auto* services = engine::Engine::Current().FindModule<services::Services>()) services->Describe(summary);
    shell::DescribeChoice(summary);
    HeroState hero;
    HeroProbe probe;
    if (!probe.Read(hero)) return;
    summary["body"] = {{"name", hero.name},
                       {"position", FiniteNumbers(hero.position)},
                       {"health", FiniteNumber(hero.health)},
                       {"action", hero.action ? nlohmann::json(hero.action) : nlohmann::json(nullptr)}};
}

const char* BuiltInTour() {
    static const std::string tour = std::string(kMenuTour) + Shifted(kWorldTour, kTourWorldEntry);
    return tour.c_str();
}

}  // namespace scenes
