/*
 * Plays the idle effects of the full-image and button animators on a stepped clock and compares
 * what the element shows with values worked out beforehand. Effects made of one endless tween are
 * checked against Expected, which recomputes the curve; effects made of several steps are checked
 * where a step ends; shakes are checked for an exact return to the rest pose. The tables pair an
 * effect with a small reader such as AnchorX or AngleZ, so one loop body serves rows that move,
 * turn, scale or fade. An element is made, played and destroyed before the next row begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "AnimatorFixture.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kits/tween/Ease.h"
#include "shell/ui/ButtonAnimator.h"
#include "shell/ui/FullImageAnimator.h"

namespace {

using engine::Quaternion;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using tween::Ease;
using tween::LoopType;
using Effect = IdleEffect;
using ButtonEffect = ButtonAnimator::AnimationType;

class Effects : public shell::testing::AnimatorTest {
public:
    // A full-image animator playing `effect` from the first frame, on an element anchored at (30, 40)
    // whose image carries the canvas group of the fades.
    SceneObject& FullImage(Effect effect) {
        SceneObject& element = Element("image", {30, 40});
        auto& animator = element.AddComponent<FullImageAnimator>();
        // These fields are filled in after the component has joined an active element, so the
        // effect depends on the animator reading them no earlier than its first frame.
        animator.targetImage = element.AddComponent<engine::Image>();
        animator.animationType = effect;
        animator.enableSwitch = true;
        return element;
    }
    // A button animator enabled on a button placed at (30, 0): its rest pose is (0, 0).
    SceneObject& Button(ButtonEffect effect) {
        // Created inactive, so the animator is first enabled by SetActive(true) below, once the
        // effect and, for FillLoop, the image are in place.
        SceneObject& element = Element("button", {30, 0}, false);
        auto& animator = element.AddComponent<ButtonAnimator>();
        animator.animationType = effect;
        if (effect == ButtonEffect::FillLoop) animator.targetImage = element.AddComponent<engine::Image>();
        element.SetActive(true);
        return element;
    }
};

float AnchorX(SceneObject& o) { return RectTransform::Of(o).anchoredPosition().x; }
float AnchorY(SceneObject& o) { return RectTransform::Of(o).anchoredPosition().y; }
float ScaleX(SceneObject& o) { return o.transform().localScale().x; }
// The pointer is used unchecked, so this reader fits only rows whose element has a CanvasGroup.
float Alpha(SceneObject& o) { return o.GetComponent<engine::CanvasGroup>()->alpha(); }
float Fill(SceneObject& o) { return o.GetComponent<engine::Image>()->fillAmount(); }
// Signed angles of a rotation about one axis, in degrees, overshoots included.
float AngleZ(SceneObject& o) {
    // A rotation by angle a about Z has z = sin(a/2) and w = cos(a/2), so twice the arctangent
    // gives a back with its sign. An overshoot to 190 degrees has z = sin 95 and w = cos 95 and
    // reads as 190, where a range of -180 to 180 would give -170. It holds only while the rotation
    // is about this one axis.
    const Quaternion q = o.transform().rotation();
    return 2 * std::atan2(q.z, q.w) * engine::Mathf::Rad2Deg;
}
float AngleY(SceneObject& o) {
    const Quaternion q = o.transform().rotation();
    return 2 * std::atan2(q.y, q.w) * engine::Mathf::Rad2Deg;
}

// Where an endless loop of one tween stands after `seconds`.
float Expected(float start, float end, float duration, Ease ease, LoopType loop, float seconds) {
    // The whole part of p counts finished cycles and the fraction is the place within the current
    // one. Odd cycles of a yoyo run backwards: 1.25 durations in, the fraction 0.25 becomes 0.75,
    // and the ease is evaluated there. A restarting loop would stay at 0.25.
    const float p = seconds / duration;
    float local = p - std::floor(p);
    if (loop == LoopType::Yoyo && static_cast<int>(std::floor(p)) % 2 == 1) local = 1 - local;
    return start + (end - start) * tween::Evaluate(ease, local);
}

TEST_F(Effects, EachRowAnimatesItsTargetToItsValueOverItsDurationOnItsCurveInItsLoop) {
    struct Row {
        const char* name;
        std::function<SceneObject&(Effects&)> make;
        float (*read)(SceneObject&);
        float start;
        float end;
        float duration;
        Ease ease;
        LoopType loop;
    };
    // The inner lambda copies the effect, as it outlives the call that made it. The explicit
    // return type keeps the result a reference to the element; nothing is created until the row's
    // turn comes.
    auto image = [](Effect e) { return [e](Effects& t) -> SceneObject& { return t.FullImage(e); }; };
    auto button = [](ButtonEffect e) { return [e](Effects& t) -> SceneObject& { return t.Button(e); }; };
    const Ease plain = tween::kDefaultEase;
    const Row rows[] = {
        {"Bounce", image(Effect::Bounce), AnchorY, 40, 50, 0.3f, Ease::OutQuad, LoopType::Yoyo},
        {"Scale", image(Effect::Scale), ScaleX, 1, 1.2f, 0.5f, Ease::InOutSine, LoopType::Yoyo},
        {"Fade", image(Effect::Fade), Alpha, 1, 0.5f, 1, plain, LoopType::Yoyo},
        {"Rotate", image(Effect::Rotate), AngleZ, 0, 10, 0.5f, Ease::InOutSine, LoopType::Yoyo},
        {"Pulse", image(Effect::Pulse), ScaleX, 1, 1.1f, 0.6f, Ease::InOutQuad, LoopType::Yoyo},
        {"Slide", image(Effect::Slide), AnchorX, 30, 50, 0.5f, Ease::InOutQuad, LoopType::Yoyo},
        {"Jump", image(Effect::Jump), AnchorY, 40, 60, 0.4f, Ease::OutBack, LoopType::Yoyo},
        {"Hover", image(Effect::Hover), AnchorY, 40, 45, 1, Ease::InOutSine, LoopType::Yoyo},
        {"Flip", image(Effect::Flip), AngleY, 0, 180, 0.6f, Ease::InOutBack, LoopType::Yoyo},
        {"Flash", image(Effect::Flash), Alpha, 1, 0.2f, 0.3f, plain, LoopType::Yoyo},
        {"ZoomInOut", image(Effect::ZoomInOut), ScaleX, 1, 1.2f, 0.5f, Ease::InOutElastic, LoopType::Yoyo},
        {"Swing", image(Effect::Swing), AngleZ, 0, 15, 0.5f, Ease::InOutSine, LoopType::Yoyo},
        {"ElasticStretch", image(Effect::ElasticStretch), ScaleX, 1, 0.9f, 0.6f, Ease::OutElastic, LoopType::Yoyo},
        {"PhoneRingTwo", image(Effect::PhoneRingTwo), AngleZ, 0, 15, 0.1f, Ease::InOutSine, LoopType::Yoyo},
        {"Heartbeat", image(Effect::Heartbeat), ScaleX, 1, 1.1f, 0.3f, Ease::InOutQuad, LoopType::Yoyo},
        {"GlowFade", image(Effect::GlowFade), Alpha, 1, 0.6f, 1, Ease::InOutSine, LoopType::Yoyo},
        {"TiltSwing", image(Effect::TiltSwing), AngleZ, 0, 10, 1, Ease::InOutSine, LoopType::Yoyo},
        {"Breathing", image(Effect::Breathing), ScaleX, 1, 1.05f, 2, Ease::InOutSine, LoopType::Yoyo},
        {"TinyNudge", image(Effect::TinyNudge), AngleZ, 0, 5, 0.2f, Ease::InOutSine, LoopType::Yoyo},
        // The button starts from its rest pose, and its first enabling finds the group it fades.
        {"button Slide", button(ButtonEffect::Slide), AnchorX, 0, 20, 0.5f, Ease::InOutQuad, LoopType::Yoyo},
        {"button Fade", button(ButtonEffect::Fade), Alpha, 1, 0.5f, 1, plain, LoopType::Yoyo},
        {"button Pulse", button(ButtonEffect::Pulse), ScaleX, 1, 1.1f, 0.6f, Ease::InOutQuad, LoopType::Yoyo},
        {"button FillLoop", button(ButtonEffect::FillLoop), Fill, 0, 1, 1, Ease::InOutSine, LoopType::Yoyo},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SceneObject& element = row.make(*this);
        // Halfway through the first cycle, then a quarter into the second, which tells yoyo from restart.
        float now = 0;
        for (float at : {0.5f, 1.25f}) {
            // Time moves in whole frames, so the wanted moment is rounded to a frame count and
            // only the frames not yet played are stepped. The expected value is then taken at the
            // rounded time, not at the wanted one, so rounding adds no error of its own to short
            // tweens such as the 0.1 s one.
            const int frames = static_cast<int>(std::lround(at * row.duration / kFrame));
            Step(frames - static_cast<int>(std::lround(now / kFrame)));
            now = static_cast<float>(frames) * kFrame;
            // The tolerance grows with the end value: 0.1 for an anchor ending at 50, 0.36 for a
            // turn to 180 degrees, and 0.002 for scales and alphas near or below 1.
            EXPECT_NEAR(row.read(element), Expected(row.start, row.end, row.duration, row.ease, row.loop, now),
                        2e-3f * std::max(1.0f, std::abs(row.end)));
        }
        world().Destroy(element);
        Step();
    }
}

TEST_F(Effects, SequencesReachEachStepsValueWhenTheStepEnds) {
    struct Mark {
        float at;  // s
        float value;
    };
    struct Row {
        const char* name;
        Effect effect;
        float (*read)(SceneObject&);
        std::vector<Mark> marks;
    };
    // Marks are absolute times in rising order, and most lists run past the end of a pass to show
    // that the sequence repeats. ElasticStretch2 is back at 1 after 0.9 s and at 0.8 again at 1.1
    // s, which is 0.2 s into its second pass. SideToSideThin takes two rows because a row has a
    // single reader.
    const Row rows[] = {
        {"ElasticStretch2 x", Effect::ElasticStretch2, ScaleX, {{0.2f, 0.8f}, {0.6f, 1.2f}, {0.9f, 1}, {1.1f, 0.8f}}},
        {"SideToSideThin x", Effect::SideToSideThin, AnchorX, {{1, 230}, {2, -170}, {3, 230}, {4, 30}}},
        {"SideToSideThin thinning", Effect::SideToSideThin, ScaleX, {{1, 0.5f}, {2, 1}, {3, 0.5f}}},
        {"CloudMoveEffect", Effect::CloudMoveEffect, AnchorX, {{5, 330}, {10, 30}, {15, 330}}},
        {"PopSettle", Effect::PopSettle, ScaleX, {{0.1f, 1.4f}, {0.4f, 1}, {0.5f, 1.4f}}},
        {"DoubleTapRing", Effect::DoubleTapRing, AngleZ, {{0.1f, 20}, {0.2f, -20}, {0.3f, 0}, {0.8f, 0}, {0.9f, 20}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SceneObject& element = FullImage(row.effect);
        float now = 0;
        for (const Mark& mark : row.marks) {
            SCOPED_TRACE(mark.at);
            // Play takes a length of time, so the part already played is subtracted: marks at 0.2
            // and 0.6 play 0.2 s and then 0.4 s.
            Play(mark.at - now);
            now = mark.at;
            EXPECT_NEAR(row.read(element), mark.value, 1e-3f * std::max(1.0f, std::abs(mark.value)));
        }
        world().Destroy(element);
        Step();
    }
}

TEST_F(Effects, ShakesComeBackExactlyToWhereTheElementBelongsAfterEveryCycle) {
    struct Row {
        Effect effect;
        float cycle;  // s
    };
    for (const Row row : {Row{Effect::Shake, 1}, Row{Effect::Wiggle, 1}, Row{Effect::PhoneRing, 0.5f},
                          Row{Effect::BuzzVibrate, 0.4f}}) {
        SCOPED_TRACE(static_cast<int>(row.effect));
        SceneObject& element = FullImage(row.effect);
        for (int cycle = 1; cycle <= 3; ++cycle) {
            Play(row.cycle * 0.3f);
            // Either a shift or a turn counts as movement, so the same check serves a shake that
            // does just one of them. Without it, an effect that never started would pass the
            // rest-pose checks below.
            const bool moved = AnchorX(element) != 30 || AnchorY(element) != 40 ||
                               element.transform().rotation() != Quaternion::identity;
            EXPECT_TRUE(moved);
            Play(row.cycle * 0.7f);
            // Compared exactly, with no tolerance: a small remainder left by one cycle could add
            // up over the many cycles of an endless shake.
            EXPECT_EQ(RectTransform::Of(element).anchoredPosition(), Vector2(30, 40));
            EXPECT_TRUE(element.transform().rotation() == Quaternion::identity);
        }
        world().Destroy(element);
        Step();
    }
}

// Left running on a hidden button, its fade would go on, and every showing would add another.
TEST_F(Effects, AHiddenButtonStopsItsFadeAndShowingItAgainStartsOne) {
    SceneObject& element = Button(ButtonEffect::Fade);
    Play(0.5f);
    element.SetActive(false);
    // Half a second into a one-second fade from 1 to 0.5, the alpha is still on its way. A fade
    // left running would reach 0.5 during the next half second, so an unchanged value shows that
    // it stopped.
    const float hidden = Alpha(element);
    Play(0.5f);
    EXPECT_EQ(Alpha(element), hidden);
    element.SetActive(true);
    Play(0.5f);
    // The new fade starts from the alpha left at hiding, not from 1, and heads for the same 0.5
    // over a full second.
    EXPECT_NEAR(Alpha(element), Expected(hidden, 0.5f, 1, tween::kDefaultEase, LoopType::Yoyo, 0.5f), 2e-3f);
}

}  // namespace
