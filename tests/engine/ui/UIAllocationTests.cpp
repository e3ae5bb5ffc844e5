/*
 * Checks that a settled frame of interface work makes no heap allocation. Hud rewrites texts,
 * bars, sliders and markers in its Update, while the test sends presses, a drag and releases
 * before each Step. Warm-up frames come first so that reusable buffers can grow; after that the
 * allocation counter must not move.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "UITestScene.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// A HUD that rewrites its counters, bars and markers every frame, as the game's HUDs do.
class Hud : public Behaviour {
    ENGINE_COMPONENT(Hud)
public:
    std::vector<Text*> texts;
    std::vector<Image*> bars;
    std::vector<Slider*> sliders;
    std::vector<RectTransform*> markers;

    void Update() override {
        const int frame = static_cast<int>(Time::frameCount());
        std::array<char, 32> buffer{};
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The result's size is the full length even when the output is cut, so the text has to
            // fit the 32 characters. The longest here, "Destroyed: 96 / 19", takes 18.
            const auto written = fmt::format_to_n(buffer.data(), buffer.size(), "Destroyed: {} / {}", frame % 97, i);
            texts[i]->SetText({buffer.data(), written.size});
        }
        // Runs past the end on purpose of range: frame 59 gives 1.18, and the sliders below get up
        // to 119 against a maximum of 100, so clamping is part of the measured work.
        for (Image* bar : bars) bar->SetFillAmount(static_cast<float>(frame % 60) / 50.0f);
        for (Slider* slider : sliders) slider->SetValue(static_cast<float>(frame % 120));
        for (RectTransform* marker : markers) marker->SetAnchoredPosition({static_cast<float>(frame % 300), 40.0f});
    }
};

class UIAllocation : public uitest::UITest {};

TEST_F(UIAllocation, ASteadyFrameOfHudUpdatesAndPointerEventsStaysOffTheHeap) {
    Hud* hud = nullptr;
    Build([&](World&) {
        Canvas& canvas = MakeCanvas("hud", 0);
        MakeCanvas("popups", 3);
        hud = &canvas.gameObject().AddComponent<Hud>();
        for (int i = 0; i < 20; ++i) {
            const float x = static_cast<float>(i * 40);
            hud->texts.push_back(&MakeElement("text", canvas.transform(), {x, 0, 40, 20}).AddComponent<Text>());
            hud->bars.push_back(MakeElement("bar", canvas.transform(), {x, 20, 40, 20}).GetComponent<Image>());
            auto& slider = MakeElement("slider", canvas.transform(), {x, 40, 40, 20}).AddComponent<Slider>();
            slider.SetMaxValue(100);
            // An empty listener makes the measured frames include the reporting of changes.
            slider.onValueChanged.AddListener([](float) {});
            hud->sliders.push_back(&slider);
            hud->markers.push_back(
                MakeElement("marker", canvas.transform(), {x, 60, 20, 20}).GetComponent<RectTransform>());
        }
        MakeButton("button", canvas.transform(), {900, 500, 100, 100});
    });
    auto frame = [&] {
        events().PointerDown({950, 550});
        // Moves 10 pixels but stays on the button, which still counts as a click on release.
        events().PointerDrag({960, 560});
        events().PointerUp({960, 560});
        events().PointerDown({20, 50});  // a slider
        events().PointerUp({20, 50});
        Step();
    };
    for (int i = 0; i < 10; ++i) frame();  // every buffer reaches its size

    // Growth of this vector would be counted as well, and 200 leaves room for the 110 clicks
    // expected.
    clicks.reserve(200);  // the test's own record of the clicks
    const std::size_t before = engine::testing::allocationCount;
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    // One click per frame, 10 from the warm-up and 100 measured, proves that the events really
    // reached the button.
    EXPECT_EQ(clicks.size(), 110u);
}

}  // namespace
