/*
 * Drives FullImageAnimator through its picture swapping, its drawer, its two child-button styles
 * and a fade that lacks its canvas group. The tests play game time up to chosen moments and read
 * positions, scales, alphas and log counts there. Panels that animate on opening are set up while
 * inactive, because switching them on is what starts the animation. Several tests open or play
 * twice, to show that a run leaves nothing behind that would change the next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AnimatorFixture.h"
#include "engine/log/LogLevel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "shell/ui/FullImageAnimator.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;
using Style = FullImageAnimator::PanelOpenAnimationStyle;
using ChildStyle = FullImageAnimator::ChildButtonAnimationStyle;

class FullImage : public shell::testing::AnimatorTest {
protected:
    // A panel of `count` buttons side by side, 100 apart.
    SceneObject& ButtonPanel(int count) {
        SceneObject& panel = Element("panel");
        for (int i = 0; i < count; ++i) {
            SceneObject& button = Element("button", {}, true, &panel.transform());
            button.transform().SetLocalPosition({100.0f * static_cast<float>(i), 0, 0});
        }
        return panel;
    }
};

TEST_F(FullImage, PicturesSwapInTurnEveryIntervalShrinkingAwayAndGrowingBack) {
    SceneObject& element = Element("badge");
    auto& animator = element.AddComponent<FullImageAnimator>();
    animator.targetImage = element.AddComponent<engine::Image>();
    for (const char* name : {"0", "1", "2"}) animator.sprites.push_back(engine::Sprite::Create(name));
    // The first picture is already showing, so the first swap brings up "1" and the third wraps
    // round to "0".
    animator.targetImage->SetSprite(animator.sprites[0]);
    animator.enableSwitch = true;
    std::vector<std::string> shown;
    float now = 0;
    for (int swap = 1; swap <= 4; ++swap) {
        const float swapAt = 2.0f * static_cast<float>(swap);
        // Swaps fall at 2, 4, 6 and 8 s. The first look is at 2.19 s, with the element nearly
        // shrunk away, and the second at 2.59 s, when it must be back at full scale; the next
        // round then plays 1.6 s to reach 4.19 s.
        Play(swapAt + 0.19f - now);
        EXPECT_LT(element.transform().localScale().x, 0.5f);  // shrinking before the next picture
        Play(0.4f);
        now = swapAt + 0.59f;
        EXPECT_EQ(element.transform().localScale().x, 1);
        shown.push_back(animator.targetImage->sprite().name());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "0", "1"}));
}

TEST_F(FullImage, ADrawerSlidesInFromItsSideOutAgainWhileFadingAndOpensAtItsPlaceNextTime) {
    SceneObject& drawer = Element("drawer", {}, false);
    drawer.transform().SetLocalPosition({200, 50, 0});
    auto& animator = drawer.AddComponent<FullImageAnimator>();
    animator.buttonPanel = drawer.transform();
    animator.panelOpenStyle = Style::DrawerLeft;
    animator.enablePanelPopup = true;
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        drawer.SetActive(true);
        // Read without a step in between, so the switch-on itself must set the starting pose: 600
        // to the left of its place, 200 - 600 = -400, and fully transparent. On the second opening
        // the drawer was last left far to the left, so reaching 200 again shows that its place is
        // remembered and not read anew.
        EXPECT_EQ(drawer.transform().localPosition(), Vector3(-400, 50, 0));
        EXPECT_EQ(drawer.GetComponent<engine::CanvasGroup>()->alpha(), 0);
        Play(0.5f);
        EXPECT_EQ(drawer.transform().localPosition(), Vector3(200, 50, 0));
        EXPECT_EQ(drawer.GetComponent<engine::CanvasGroup>()->alpha(), 1);
        animator.CloseDrawerPanel();
        Play(0.3f);
        EXPECT_EQ(drawer.GetComponent<engine::CanvasGroup>()->alpha(), 0);
        EXPECT_LT(drawer.transform().localPosition().x, -300);
        // The fade is over by 0.3 s but the drawer is switched off only between 0.3 and 0.4 s
        // after closing.
        EXPECT_TRUE(drawer.activeSelf());
        Play(0.1f);
        EXPECT_FALSE(drawer.activeSelf());
    }
}

TEST_F(FullImage, WaveInRaisesEachActiveChildBySineOfItsIndexAndSettlesThemOneAfterTheOther) {
    SceneObject& panel = ButtonPanel(6);
    panel.transform().GetChild(5)->gameObject().SetActive(false);
    panel.SetActive(false);
    auto& animator = panel.AddComponent<FullImageAnimator>();
    animator.buttonPanel = panel.transform();
    animator.useModernChildStyle = true;
    animator.childButtonStyle = ChildStyle::WaveIn;
    // The heights are 50 * sin(index / 2): index 1 gives 50 * sin(0.5) = 23.971 and index 3 gives
    // 50 * sin(1.5) = 49.875.
    const float raised[] = {0, 23.971f, 42.074f, 49.875f, 45.465f};
    // Closed halfway through its wave and opened again, the panel waves from the same places.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        panel.SetActive(true);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(panel.transform().GetChild(i)->localPosition().y, raised[i], 1e-3f) << i;
        EXPECT_EQ(panel.transform().GetChild(5)->localPosition().y, 0);  // inactive: left alone
        if (opening == 0) {
            // At 1.5 s the first child has settled and the second is partway down. Switching the
            // panel off must put them all back at 0 at once, or the second opening would not start
            // from the same heights.
            Play(1.5f);
            panel.SetActive(false);
            for (int i = 0; i < 5; ++i) EXPECT_EQ(panel.transform().GetChild(i)->localPosition().y, 0) << i;
        }
    }
    // The loop left the panel just opened. The second child moves from 1.08 to 2.08 s, so at 2.1 s
    // it is down while the third still waits for 2.16 s.
    Play(1);  // the first child's second
    EXPECT_EQ(panel.transform().GetChild(0)->localPosition().y, 0);
    EXPECT_NEAR(panel.transform().GetChild(1)->localPosition().y, raised[1], 1e-3f);  // waits its 0.08 s
    Play(1.1f);
    EXPECT_EQ(panel.transform().GetChild(1)->localPosition().y, 0);
    EXPECT_NEAR(panel.transform().GetChild(2)->localPosition().y, raised[2], 1e-3f);
}

TEST_F(FullImage, ScaleBounceRunsOneEndlessPassOverTheActiveChildren) {
    SceneObject& panel = ButtonPanel(4);
    auto& animator = panel.AddComponent<FullImageAnimator>();
    animator.childButtonStyle = ChildStyle::ScaleBounce;
    animator.AnimateChildrenWithStyle(&panel.transform(), 0.08f);
    struct Mark {
        float at;  // s
        int child;
        float scale;
        float within;  // each new pass starts in the frame after the last one ended
    };
    // Each child grows by 0.1 in 0.1 s and settles in 0.1 s, then 0.1 s to the next; a pass is 1.2 s.
    const Mark marks[] = {{0.1f, 0, 1.1f, 1e-3f}, {0.2f, 0, 1, 1e-3f},    {0.4f, 1, 1.1f, 1e-3f},
                          {1.0f, 3, 1.1f, 1e-3f}, {1.3f, 0, 1.1f, 5e-3f}, {2.5f, 0, 1.1f, 0.02f}};
    float now = 0;
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.at);
        Play(m.at - now);
        now = m.at;
        EXPECT_NEAR(panel.transform().GetChild(m.child)->localScale().x, m.scale, m.within);
    }
}

TEST_F(FullImage, AFadeWithoutTheImagesCanvasGroupWarnsOnceAndFadesNothing) {
    SceneObject& element = Element("badge");
    auto& animator = element.AddComponent<FullImageAnimator>();
    animator.animationType = FullImageAnimator::AnimationType::Flash;
    animator.enableSwitch = true;
    Play(0.5f);
    // The second request meets the same lack of a canvas group, yet the count below stays at one
    // warning.
    animator.PlayAnimation();
    Play(0.5f);
    EXPECT_EQ(Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(element.GetComponent<engine::CanvasGroup>(), nullptr);
}

}  // namespace
