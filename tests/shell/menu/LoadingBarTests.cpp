/*
 * Steps a loading panel through one full fill at time scale 0, then hides and shows it to see that
 * enabling restarts both the bar and the message.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/LogLevel.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/menu/LoadingBarController.h"

namespace {

class LoadingBar : public engine::testing::EngineTest {};

TEST_F(LoadingBar, FillsOverFiveSecondsOfRealTimeEvenWhileTheGameIsPaused) {
    engine::SceneObject& panel = Create("LoadingPannel");
    // Hidden while the component is added and its fields are set, since enabling is what starts
    // the fill.
    panel.SetActive(false);
    auto& bar = panel.AddComponent<LoadingBarController>();
    bar.loadingBar = Create("loadingBar").AddComponent<engine::Slider>();
    bar.loadingMessage = Create("loadingMessage").AddComponent<engine::Text>();
    bar.messages = {"first", "second"};
    engine::Time::SetTimeScale(0);
    panel.SetActive(true);
    // 294 of 300 frames, so 4.9 of 5 s: 0.98 of the bar. The 8 frames stepped later go to 302,
    // just past the end.
    Step(60 * 5 - 6);
    EXPECT_NEAR(bar.loadingBar->value(), 0.98f, 0.01f);
    EXPECT_EQ(bar.loadingMessage->text(), "first");  // messages turn with game time, which stands still
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "Game Loaded!"));
    Step(6 + 2);
    EXPECT_EQ(bar.loadingBar->value(), 1);
    EXPECT_EQ(bar.loadingMessage->text(), "Loading Complete!");
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Game Loaded!"));

    // Shown again, it starts over.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_LT(bar.loadingBar->value(), 0.01f);
    EXPECT_EQ(bar.loadingMessage->text(), "first");
}

}  // namespace
