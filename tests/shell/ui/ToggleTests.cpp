/*
 * Switches panels on and off to check what two toggle components do to the outside world, and runs
 * a scale pulse against game time. The toggles act when their panel is enabled or disabled, so
 * SetActive drives them without any frame being stepped.
 */
#include <gtest/gtest.h>

#include "AnimatorFixture.h"
#include "engine/log/LogLevel.h"
#include "engine/ui/Canvas.h"
#include "shell/ui/CanvasSortOrderToggle.h"
#include "shell/ui/EnableMEdiumBanner.h"
#include "shell/ui/ScaleTween.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class Toggles : public shell::testing::AnimatorTest {};

TEST_F(Toggles, APanelWithTheSortOrderToggleLiftsTheMinimapWhileItIsOpen) {
    auto& minimap = Create("MiniMapCanvas").AddComponent<engine::Canvas>();
    // This starting order is not restored: opening the panel sets 0 and closing it sets 1001,
    // whatever was there before.
    minimap.SetSortingOrder(5);
    SceneObject& panel = Element("panel", {}, false);
    panel.AddComponent<CanvasSortOrderToggle>().canvas = minimap;
    struct Row {
        bool open;
        int order;
    };
    for (const Row row : {Row{true, 0}, Row{false, 1001}, Row{true, 0}}) {
        panel.SetActive(row.open);
        EXPECT_EQ(minimap.sortingOrder(), row.order) << row.open;
    }
}

TEST_F(Toggles, TogglesWithoutTheMinimapCanvasOrTheAdManagerWarnOnceAndChangeNothing) {
    for (const bool banner : {false, true}) {
        SCOPED_TRACE(banner);
        // The log is emptied for each component, so the single warning below covers adding it and
        // both rounds of hiding and showing.
        log().Clear();
        SceneObject& panel = Element("panel");
        if (banner) {
            panel.AddComponent<EnableMEdiumBanner>();
        } else {
            panel.AddComponent<CanvasSortOrderToggle>();
        }
        for (int i = 0; i < 2; ++i) {
            panel.SetActive(false);
            panel.SetActive(true);
        }
        EXPECT_EQ(Count(engine::LogLevel::Warning), 1);
        EXPECT_EQ(Count(engine::LogLevel::Error), 0);
    }
}

TEST_F(Toggles, TheScalePulseFollowsTheGamesClock) {
    SceneObject& element = Element("badge");
    element.AddComponent<ScaleTween>().duration = 0.5f;
    struct Row {
        float at;  // s of game time
        float scale;
    };
    float now = 0;
    // The scale goes from 1 to 2 in 0.5 s and back in the next 0.5 s; at 1.25 s it is halfway up
    // again, at 1.5.
    for (const Row row : {Row{0.5f, 2}, Row{1, 1}, Row{1.25f, 1.5f}}) {
        Play(row.at - now);
        now = row.at;
        EXPECT_NEAR(element.transform().localScale().x, row.scale, 1e-4f) << row.at;
        EXPECT_EQ(element.transform().localScale(), Vector3::one * element.transform().localScale().x);
    }
}

}  // namespace
