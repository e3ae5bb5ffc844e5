// The interface under load: 2,000 elements rewritten every frame (texts, fills, sliders, positions), and
// a tap routed through a canvas of that size. Time per frame in microseconds; allocations per frame.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <vector>

#include "bench/Measure.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"

namespace {

using namespace engine;

// Rewrites every element it holds each frame, as the game's HUDs and indicators do.
class Hud : public Behaviour {
    ENGINE_COMPONENT(Hud)
public:
    std::vector<Text*> texts;
    std::vector<Image*> fills;
    std::vector<Slider*> sliders;
    std::vector<RectTransform*> markers;

    void Update() override {
        // Adding the frame number to the index gives each element a new value every frame, so no
        // setter is handed the value of the frame before.
        const auto frame = static_cast<int>(Time::frameCount());
        std::array<char, 32> buffer{};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Formatting into a stack buffer keeps this step off the heap. The text is at most
            // four characters ("999m"), so it is never cut and written.size is the true length;
            // with frame 998, element 5 shows "3m". No terminator is written, hence the explicit
            // length.
            const auto written = fmt::format_to_n(buffer.data(), buffer.size(), "{}m", (frame + i) % 1000);
            texts[i]->SetText({buffer.data(), written.size});
        }
        for (std::size_t i = 0; i < fills.size(); ++i)
            fills[i]->SetFillAmount(static_cast<float>((frame + i) % 100) / 100.0f);
        // Values run from 0 to 99, which relies on BuildHud raising the slider's maximum to 100.
        for (std::size_t i = 0; i < sliders.size(); ++i) sliders[i]->SetValue(static_cast<float>((frame + i) % 100));
        for (std::size_t i = 0; i < markers.size(); ++i) {
            // The same number serves as position and as angle in degrees: 1899 is five full turns
            // and 99 degrees. The fixed height of 500 replaces the grid row the marker was built
            // on.
            const float x = static_cast<float>((frame + i) % 1900);
            markers[i]->SetAnchoredPosition({x, 500.0f});
            markers[i]->transform().SetLocalEulerAngles({0.0f, 0.0f, x});
        }
    }
};

RectTransform& PlaceElement(SceneObject& object, float x, float y) {
    auto& rect = RectTransform::Of(object);
    // With both anchors on the same corner, the positions given here count from that corner of the
    // parent and do not stretch with its size.
    rect.SetAnchorMin(Vector2::zero);
    rect.SetAnchorMax(Vector2::zero);
    rect.SetSizeDelta({30.0f, 20.0f});
    rect.SetAnchoredPosition({x, y});
    return rect;
}

// 2,000 elements in four kinds, under two panels of one screen canvas; a button at the top.
Hud& BuildHud(World& world) {
    Canvas& canvas = world.CreateObject("hud").AddComponent<Canvas>();
    Hud& hud = canvas.gameObject().AddComponent<Hud>();
    constexpr int kPerKind = 500;
    for (int i = 0; i < kPerKind; ++i) {
        // Sixty to a row: the last element, 499, lands in column 19 of row 8, at x = 608, y = 176.
        // Nine rows of 20-high elements therefore end below 200, the offset between one kind and
        // the next.
        const float x = static_cast<float>(i % 60) * 32.0f;
        const float y = static_cast<float>(i / 60) * 22.0f;
        // This is the canvas's own transform, so all the elements are its direct children.
        Transform& panel = canvas.transform();
        SceneObject& text = world.CreateObject("distance", &panel);
        PlaceElement(text, x, y);
        hud.texts.push_back(&text.AddComponent<Text>());
        SceneObject& fill = world.CreateObject("fill", &panel);
        PlaceElement(fill, x, y + 200.0f);
        hud.fills.push_back(&fill.AddComponent<Image>());
        SceneObject& bar = world.CreateObject("health", &panel);
        PlaceElement(bar, x, y + 400.0f);
        bar.AddComponent<Image>();
        auto& slider = bar.AddComponent<Slider>();
        slider.SetMaxValue(100.0f);
        hud.sliders.push_back(&slider);
        SceneObject& marker = world.CreateObject("indicator", &panel);
        hud.markers.push_back(&PlaceElement(marker, x, y + 600.0f));
        // Markers are kept out of pointer hits, unlike the fill and health images, which keep
        // their default.
        marker.AddComponent<Image>().SetRaycastTarget(false);
    }
    // The button is in none of the Hud's lists, so it stays where the tap expects it.
    SceneObject& button = world.CreateObject("button", &canvas.transform());
    PlaceElement(button, 1800.0f, 1000.0f);
    button.AddComponent<Image>();
    button.AddComponent<Button>();
    return hud;
}

template <class Frame>
void Measure(benchmark::State& state, Frame&& frame) {
    // These frames run before MeasureIterations, so the growth of buffers is not counted as
    // allocations per frame.
    for (int i = 0; i < 60; ++i) frame();  // warm up: every buffer reaches its steady size
    const auto [frames, allocations] = bench::MeasureIterations(state, [&] { frame(); });
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void InterfaceUpdates(benchmark::State& state) {
    engine::testing::TestEngine test;
    test.Build([](World& world) { BuildHud(world); });
    Measure(state, [&] { test.Step(); });
}

void TapThroughALargeCanvas(benchmark::State& state) {
    engine::testing::TestEngine test;
    test.Build([](World& world) { BuildHud(world); });
    UIEventSystem& events = *UIEventSystem::Current();
    // Press and release both come before the step, so one iteration is a complete tap within one
    // frame. The step still runs Hud::Update over all the elements; the tap's own cost is the
    // difference from InterfaceUpdates.
    Measure(state, [&] {
        // The point is 10 right of and 5 above the button's position, within its 30 by 20 size.
        // Moving the button in BuildHud means moving both points here.
        events.PointerDown({1810.0f, 1005.0f});
        events.PointerUp({1810.0f, 1005.0f});
        test.Step();
    });
}

BENCHMARK(InterfaceUpdates)->Unit(benchmark::kMicrosecond);
BENCHMARK(TapThroughALargeCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace

// Stays outside the unnamed namespace: it defines main, which must have global scope to be the
// program's entry point.
BENCHMARK_MAIN();
