/*
 * Keeps many endless tweens running while short ones are killed and replaced, and checks that the
 * heap is not used once everything has warmed up. Animate loads one element with looping tweens
 * and a sequence, and the test steps them all together. The allocation count is compared only
 * across the later frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;
using tween::Ease;
using tween::LoopType;

class TweenAllocation : public tween::testing::TweenTest {
protected:
    // An element running one of each kind of endless tween, with callbacks.
    void Animate(SceneObject& element, int& counter) {
        RectTransform& rect = RectTransform::Of(element);
        tween::AnchorPosY(rect, 10, 0.3f).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
        tween::Scale(element.transform(), 1.2f, 0.5f).SetEase(Ease::InOutElastic).SetLoops(-1, LoopType::Yoyo);
        tween::LocalRotate(element.transform(), {0, 0, 10}, 0.5f).SetLoops(-1, LoopType::Yoyo);
        tween::Fade(element.AddComponent<engine::CanvasGroup>(), 0.5f, 1).SetLoops(-1, LoopType::Yoyo);
        tween::FillAmount(element.AddComponent<engine::Image>(), 0, 1).SetLoops(-1, LoopType::Yoyo);
        tween::Value(element.AddComponent<engine::Slider>(), 1, 0.7f).SetLoops(-1).OnUpdate([&counter] { ++counter; });
        tween::ShakeRotation(element.transform(), 0.4f, {0, 0, 10}, 15, 90).SetLoops(-1).OnStepComplete([&counter] {
            ++counter;
        });
        tween::Sequence sway = tween::NewSequence();
        sway.Append(tween::AnchorPosX(rect, 200, 1).SetEase(Ease::InOutSine))
            .Join(tween::ScaleX(element.transform(), 0.5f, 1))
            .AppendInterval(0.2f)
            .Append(tween::AnchorPosX(rect, -200, 1))
            .SetLoops(-1, LoopType::Yoyo);
    }
};

TEST_F(TweenAllocation, RunningAndRecyclingTweensTouchesNoHeap) {
    int counter = 0;
    std::vector<SceneObject*> elements;
    for (int i = 0; i < 40; ++i) {
        elements.push_back(&Element());
        Animate(*elements.back(), counter);
    }
    SceneObject& blinker = Element("blinker");
    tween::Tween pulse;
    int frame = 0;
    // Every few frames a short tween is killed and another made in its place, from the pool.
    auto step = [&] {
        // The first kill, at frame 5, meets a handle that holds no tween yet.
        if (++frame % 5 == 0) {
            pulse.Kill();
            pulse = tween::Scale(blinker.transform(), 1.1f, 0.2f).OnComplete([&counter] { ++counter; });
            tween::DelayedCall(0.1f, [&counter] { ++counter; });
        }
        Step();
    };
    // These frames make 24 replacements, so the pools and lists can grow to their working size
    // before counting starts; the 300 counted frames make 60 more.
    for (int i = 0; i < 120; ++i) step();

    const std::size_t before = engine::testing::allocationCount;
    for (int i = 0; i < 300; ++i) step();
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    // Shows that callbacks really ran; otherwise a count of zero could come from idle tweens.
    EXPECT_GT(counter, 0);
}

}  // namespace
