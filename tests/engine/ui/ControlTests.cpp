/*
 * Checks how sliders, filled images and toggles hold their values, both when set from code and
 * when driven by the pointer. Each test builds elements on a canvas and reads back the value that
 * the control settled on. Listeners record the reported changes where the reporting itself
 * matters.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace {

class Controls : public uitest::UITest {};

TEST_F(Controls, ASliderValueIsClampedIntoItsRangeAndReportedOnlyWhenItChanges) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Whole numbers round, so 42.6 becomes 43, and the range then still applies, so 140 becomes
    // 100.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f},    {0, 1, false, 1.5f, 1.0f},
        {0, 1, false, -3.0f, 0.0f},     {0, 100, true, 42.6f, 43.0f},
        {0, 100, true, 140.0f, 100.0f}, {10, 0, false, 20.0f, 10.0f},  // a reversed range still bounds the value
    };
    Canvas& canvas = MakeCanvas("canvas", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " set " << c.set);
        auto& slider = MakeElement("slider", canvas.transform(), {0, 0, 100, 10}).AddComponent<Slider>();
        std::vector<float> reported;
        slider.onValueChanged.AddListener([&](float v) { reported.push_back(v); });
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetWholeNumbers(c.whole);
        // Drops whatever the range setters reported, so that the count covers just the two
        // SetValue calls.
        reported.clear();
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.value(), c.expected);
        slider.SetValue(c.set);
        // At most one, not exactly one: the first call reports nothing if the clamped value is the
        // one already held, and the second repeats the same value.
        EXPECT_LE(reported.size(), 1u);
    }
}

TEST_F(Controls, NarrowingASliderRangeClampsTheValueItHolds) {
    Canvas& canvas = MakeCanvas("canvas", 0);
    auto& oxygen = MakeElement("BreathSlider", canvas.transform(), {0, 0, 100, 10}).AddComponent<Slider>();
    oxygen.SetMaxValue(100);
    oxygen.SetValue(80);
    // Lowering the maximum pulls 80 down to 50, which is now the top of the range and so 1.0 when
    // normalized.
    oxygen.SetMaxValue(50);
    EXPECT_FLOAT_EQ(oxygen.value(), 50.0f);
    EXPECT_FLOAT_EQ(oxygen.normalizedValue(), 1.0f);
}

TEST_F(Controls, PressingASliderSetsTheValueFromThePointer) {
    Canvas& canvas = MakeCanvas("canvas", 0);
    auto& slider = MakeElement("slider", canvas.transform(), {100, 100, 200, 20}).AddComponent<Slider>();
    slider.SetMaxValue(10);
    // The slider spans x from 100 to 300, so 150 is a quarter of the way: 50 / 200 * 10 = 2.5. The
    // drag to 1000 leaves the slider but still drives it, clamped to 10.
    events().PointerDown({150, 110});
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    events().PointerDrag({1000, 110});
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    events().PointerUp({1000, 110});
}

TEST_F(Controls, AFillAmountIsClampedToZeroToOne) {
    Canvas& canvas = MakeCanvas("canvas", 0);
    auto& image = *MakeElement("fill", canvas.transform(), {0, 0, 10, 10}).GetComponent<Image>();
    for (auto [set, expected] : {std::pair{0.4f, 0.4f}, {1.7f, 1.0f}, {-0.2f, 0.0f}}) {
        image.SetFillAmount(set);
        EXPECT_FLOAT_EQ(image.fillAmount(), expected);
    }
}

TEST_F(Controls, AToggleFlipsOnAClickWhileInteractable) {
    Canvas& canvas = MakeCanvas("canvas", 0);
    auto& toggle = MakeElement("sound", canvas.transform(), {0, 0, 50, 50}).AddComponent<Toggle>();
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    EXPECT_TRUE(events().ClickByName("sound"));
    EXPECT_FALSE(toggle.isOn());
    toggle.SetInteractable(false);
    TapAt({25, 25});
    // The toggle starts on, so the first click reports false. The tap after SetInteractable(false)
    // adds nothing.
    EXPECT_EQ(seen, (std::vector<bool>{false}));
}

}  // namespace
