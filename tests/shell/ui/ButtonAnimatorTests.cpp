/*
 * Runs the button animator's loading mode on a canvas, with and without its slider, and checks the
 * rounding of the percentage label by itself.
 */
#include <gtest/gtest.h>

#include "AnimatorFixture.h"
#include "engine/log/LogLevel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/ui/ButtonAnimator.h"

namespace {

using engine::SceneObject;

class Buttons : public shell::testing::AnimatorTest {};

TEST_F(Buttons, TheLoadingModeFillsTheSliderOnceOverSixSecondsShowingWholePercents) {
    // Set up while hidden, as the loading begins with the enabling.
    SceneObject& element = Element("loading", {}, false);
    auto& animator = element.AddComponent<ButtonAnimator>();
    animator.isLoading = true;
    // With an effect chosen, a scale still at 1 in the end shows that loading kept it from
    // starting.
    animator.animationType = ButtonAnimator::AnimationType::Pulse;
    animator.loadingSlider = Element("slider").AddComponent<engine::Slider>();
    animator.loadingText = Element("text").AddComponent<engine::Text>();
    element.SetActive(true);
    Play(3);
    EXPECT_NEAR(animator.loadingSlider->value(), 0.5f, 1e-3f);
    EXPECT_EQ(animator.loadingText->text(), "50%  LOADING  ");
    EXPECT_TRUE(animator.isLoading);
    Play(3.1f);
    EXPECT_EQ(animator.loadingText->text(), "100%  LOADING  ");
    EXPECT_FALSE(animator.isLoading);
    EXPECT_EQ(element.transform().localScale().x, 1);  // the effect waits for the next enabling
}

TEST(LoadingLabel, ReadsTheValueInWholePercentWithHalvesToTheEvenNumber) {
    struct Row {
        float value;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves: 12 and 38 are their
    // even neighbours.
    for (const Row row : {Row{0, "0%  LOADING  "}, Row{0.125f, "12%  LOADING  "}, Row{0.375f, "38%  LOADING  "},
                          Row{0.42f, "42%  LOADING  "}, Row{1, "100%  LOADING  "}})
        EXPECT_EQ(LoadingLabel(row.value).view(), row.text) << row.value;
}

TEST_F(Buttons, TheLoadingModeWithoutItsSliderWarnsOnceAndFillsNothing) {
    SceneObject& element = Element("loading", {}, false);
    auto& animator = element.AddComponent<ButtonAnimator>();
    animator.isLoading = true;
    element.SetActive(true);
    // Sixty frames with one warning: the missing slider is reported once and not in each frame.
    Play(1);
    EXPECT_EQ(Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(Count(engine::LogLevel::Error), 0);
    EXPECT_TRUE(animator.isLoading);
}

}  // namespace
