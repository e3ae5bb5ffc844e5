/*
 * Starts tweens on elements of an engine, advances time by whole frames and compares the values,
 * the handles and the callback counts with numbers worked out by hand. A typical test creates an
 * element, starts a tween through the kit's free functions, chains its options onto the returned
 * handle and then alternates Play or Step with expectations. Most tweens are set to a linear ease,
 * so that half the time means half the way. Callbacks often capture locals of the test by
 * reference, so no frame may run while a live tween still refers to a local that has gone out of
 * scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector3;
using tween::Ease;
using tween::LoopType;
using tween::RotateMode;
using tween::Tween;

class Tweens : public tween::testing::TweenTest {};

// One procedure serves every row: build the element under an offset parent, check the start value,
// then the midpoint, then the exact end. A new kind of tween needs a maker, a reader and its two
// end points.
TEST_F(Tweens, EachKindOfValueRunsFromWhereItStartsToItsEndValue) {
    struct Case {
        const char* name;
        // May add the component that it animates, so it runs once per element and before `read`,
        // which looks that component up again.
        std::function<Tween(SceneObject&)> make;  // one second, to the end value
        std::function<float(SceneObject&)> read;
        float start;
        float end;
    };
    // Declared before the table because the last row's getter, setter and reader all refer to it
    // while the tween runs.
    float number = 0.0f;
    const Case cases[] = {
        {"anchored x", [](SceneObject& o) { return tween::AnchorPosX(RectTransform::Of(o), 40, 1); },
         [](SceneObject& o) { return RectTransform::Of(o).anchoredPosition().x; }, 0, 40},
        {"anchored y", [](SceneObject& o) { return tween::AnchorPosY(RectTransform::Of(o), -40, 1); },
         [](SceneObject& o) { return RectTransform::Of(o).anchoredPosition().y; }, 0, -40},
        {"anchored position",
         [](SceneObject& o) {
             return tween::AnchorPos(RectTransform::Of(o), {40, 80}, 1);
         },
         [](SceneObject& o) { return RectTransform::Of(o).anchoredPosition().y; }, 0, 80},
        {"uniform scale", [](SceneObject& o) { return tween::Scale(o.transform(), 3, 1); },
         [](SceneObject& o) { return o.transform().localScale().z; }, 1, 3},
        {"scale per axis",
         [](SceneObject& o) {
             return tween::Scale(o.transform(), Vector3{1, 5, 1}, 1);
         },
         [](SceneObject& o) { return o.transform().localScale().y; }, 1, 5},
        {"x scale", [](SceneObject& o) { return tween::ScaleX(o.transform(), 0.5f, 1); },
         [](SceneObject& o) { return o.transform().localScale().x; }, 1, 0.5f},
        {"y scale", [](SceneObject& o) { return tween::ScaleY(o.transform(), 2, 1); },
         [](SceneObject& o) { return o.transform().localScale().y; }, 1, 2},
        {"world position",
         [](SceneObject& o) {
             // Starts at 10, not 0, since the element sits at its parent's origin; halfway is (10
             // + 30) / 2 = 20.
             return tween::Move(o.transform(), {30, 0, 0}, 1);
         },
         [](SceneObject& o) { return o.transform().position().x; }, 10, 30},
        {"world height", [](SceneObject& o) { return tween::MoveY(o.transform(), 8, 1); },
         [](SceneObject& o) { return o.transform().position().y; }, 0, 8},
        {"local position",
         [](SceneObject& o) {
             return tween::LocalMove(o.transform(), {0, 0, 20}, 1);
         },
         [](SceneObject& o) { return o.transform().localPosition().z; }, 0, 20},
        {"local x", [](SceneObject& o) { return tween::LocalMoveX(o.transform(), 20, 1); },
         [](SceneObject& o) { return o.transform().localPosition().x; }, 0, 20},
        {"local y", [](SceneObject& o) { return tween::LocalMoveY(o.transform(), -20, 1); },
         [](SceneObject& o) { return o.transform().localPosition().y; }, 0, -20},
        {"canvas group alpha", [](SceneObject& o) { return tween::Fade(o.AddComponent<engine::CanvasGroup>(), 0, 1); },
         [](SceneObject& o) { return o.GetComponent<engine::CanvasGroup>()->alpha(); }, 1, 0},
        {"slider value", [](SceneObject& o) { return tween::Value(o.AddComponent<engine::Slider>(), 1, 1); },
         [](SceneObject& o) { return o.GetComponent<engine::Slider>()->value(); }, 0, 1},
        {"image fill", [](SceneObject& o) { return tween::FillAmount(o.AddComponent<engine::Image>(), 0, 1); },
         [](SceneObject& o) { return o.GetComponent<engine::Image>()->fillAmount(); }, 1, 0},
        {"plain number",
         [&number](SceneObject&) {
             return tween::To([&number] { return number; }, [&number](float v) { number = v; }, 10, 1);
         },
         [&number](SceneObject&) { return number; }, 0, 10},
    };
    SceneObject& parent = Element("parent");
    // The offset separates world moves from local ones: writing 30 as a local x would end at world
    // x 40 and fail the row.
    parent.transform().SetPosition({10, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& element = Create(c.name, &parent.transform());
        Tween tween = c.make(element).SetEase(Ease::Linear);
        EXPECT_FLOAT_EQ(c.read(element), c.start);  // nothing moves before the tween phase
        // Thirty of the sixty frames that make up the tween's second.
        Play(0.5f);
        EXPECT_NEAR(c.read(element), (c.start + c.end) / 2, 1e-3f);
        EXPECT_TRUE(tween.IsActive());
        Play(0.5f);
        // Sixty float steps of 1/60 may add up to slightly less than one second, so one more frame
        // makes sure that the tween has passed its end before the exact comparison below.
        Step();
        EXPECT_EQ(c.read(element), c.end);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(Tweens, ATweenThatNamesNoCurveRunsTheDefaultCurve) {
    SceneObject& element = Element();
    // The returned handle is dropped at once, and the tween is expected to run all the same.
    tween::Scale(element.transform(), 2, 1);
    Play(0.5f);
    // The scale covers a distance of 1 from a start of 1, so the eased fraction is simply added to
    // 1. Asking the kit for the curve keeps the test valid if the default ease changes.
    EXPECT_NEAR(element.transform().localScale().x, 1 + tween::Evaluate(tween::kDefaultEase, 0.5f), 1e-3f);
}

TEST_F(Tweens, RotationsTakeTheShortestWayOrRunTheAnglesAsGiven) {
    struct Case {
        const char* name;
        Vector3 to;
        RotateMode mode;
        float halfway;  // yaw after half the time, degrees in 0..360
    };
    // From 0 to 350 the short way is 10 degrees backwards, so halfway is -5, which reads as 355.
    // Taken as given, the same target is 350 degrees forwards and halfway is 175.
    const Case cases[] = {
        {"shortest way back across zero", {0, 350, 0}, RotateMode::ShortestWay, 355},
        {"the long way round as given", {0, 350, 0}, RotateMode::Beyond360, 175},
        {"a full turn", {0, 360, 0}, RotateMode::Beyond360, 180},
        {"a full turn is no turn the short way", {0, 360, 0}, RotateMode::ShortestWay, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& element = Element(c.name);
        tween::LocalRotate(element.transform(), c.to, 1, c.mode).SetEase(Ease::Linear);
        Play(0.5f);
        const float yaw = element.transform().localEulerAngles().y;
        // The yaw may be reported as -5 or as 355; adding 360 and taking the remainder turns both
        // into 355.
        EXPECT_NEAR(std::fmod(yaw + 360.0f, 360.0f), c.halfway, 0.05f) << yaw;
    }
}

TEST_F(Tweens, AnEndlessFullTurnRestartsWithoutAJump) {
    SceneObject& nut = Element("nut");
    // A turn takes 2 seconds, which is 180 degrees a second. After 2.5 seconds the second turn is
    // half a second old and stands at 90; one second later it stands at 270.
    tween::Rotate(nut.transform(), {0, 360, 0}, 2, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
    Play(2.5f);
    EXPECT_NEAR(nut.transform().eulerAngles().y, 90, 0.05f);
    Play(1.0f);
    EXPECT_NEAR(nut.transform().eulerAngles().y, 270, 0.05f);
}

TEST_F(Tweens, LoopsRestartOrRunForthAndBackAndReportEachCycle) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float at;  // seconds
        float value;
        int cycles;  // step completions by then
        bool completed;
    };
    // The value runs from 0 to 10 in one second per cycle. A yoyo at 1.25 seconds is a quarter of
    // the way back, at 7.5; it ends at 0 after an even number of cycles and at 10 after an odd
    // one. At 10.5 seconds the endless yoyo has finished ten cycles and is halfway through a
    // forward one, at 5.
    const Case cases[] = {
        {"restart, second cycle", 3, LoopType::Restart, 1.5f, 5, 1, false},
        {"restart, done", 3, LoopType::Restart, 3.5f, 10, 3, true},
        {"yoyo, on the way back", 2, LoopType::Yoyo, 1.25f, 7.5f, 1, false},
        {"yoyo, back at the start", 2, LoopType::Yoyo, 2.5f, 0, 2, true},
        {"yoyo three times ends at the end", 3, LoopType::Yoyo, 3.5f, 10, 3, true},
        {"endless yoyo", -1, LoopType::Yoyo, 10.5f, 5, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float value = 0;
        int cycles = 0;
        int completions = 0;
        Tween looping = tween::To([&] { return value; }, [&](float v) { value = v; }, 10, 1)
                            .SetEase(Ease::Linear)
                            .SetLoops(c.loops, c.type)
                            .OnStepComplete([&] { ++cycles; })
                            .OnComplete([&] { ++completions; });
        Play(c.at);
        EXPECT_NEAR(value, c.value, 1e-3f);
        EXPECT_EQ(cycles, c.cycles);
        // However many cycles ran, completion is reported once, and an endless tween never reports
        // it.
        EXPECT_EQ(completions, c.completed ? 1 : 0);
        EXPECT_EQ(looping.IsActive(), !c.completed);
        // The endless row is still active here, and its callbacks refer to locals of this
        // iteration, so it has to stop before the next row plays any frames.
        looping.Kill();
    }
}

TEST_F(Tweens, ADelayedTweenReadsItsStartValueWhenItStarts) {
    SceneObject& element = Element();
    int updates = 0;
    Tween late =
        tween::LocalMoveX(element.transform(), 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnUpdate([&] { ++updates; });
    Play(0.25f);
    EXPECT_TRUE(late.IsActive());
    EXPECT_FALSE(late.IsPlaying());
    element.transform().SetLocalPosition({4, 0, 0});  // moved by something else during the delay
    // Brings the total to 0.45 seconds, still inside the delay, so no update may have run.
    Play(0.2f);
    EXPECT_EQ(updates, 0);
    Play(0.55f);
    EXPECT_TRUE(late.IsPlaying());
    // At 1.0 second the tween is halfway from 4 to 10, which is 7. Had it read its start when it
    // was created, it would stand at 5.
    EXPECT_NEAR(element.transform().localPosition().x, 7, 1e-3f);
    // One frame of slack, because rounding in the summed frame times can shift the end of the
    // delay by a frame.
    EXPECT_NEAR(updates, 30, 1);  // every frame from the end of the delay on
}

TEST_F(Tweens, KillingOneStopsItWhereItIsOrCompletesIt) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completing" : "where it is");
        SceneObject& element = Element();
        int completions = 0;
        Tween grow = tween::Scale(element.transform(), 3, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Play(0.5f);
        // Halfway from 1 to 3 the scale is 2. A plain kill leaves it there without a completion
        // callback; a completing kill jumps to 3 and fires the callback.
        grow.Kill(complete);
        EXPECT_FALSE(grow.IsActive());
        EXPECT_NEAR(element.transform().localScale().x, complete ? 3.0f : 2.0f, 1e-3f);
        // Longer than the half second that was left, so a tween that survived the kill would show
        // up as a changed scale.
        Play(1.0f);
        EXPECT_NEAR(element.transform().localScale().x, complete ? 3.0f : 2.0f, 1e-3f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        grow.Kill(true);  // an inactive handle is harmless
        EXPECT_EQ(completions, complete ? 1 : 0);
    }
}

TEST_F(Tweens, KillingByTargetStopsTheElementsTweensAndLeavesOthers) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completing" : "where they are");
        SceneObject& element = Element();
        RectTransform& rect = RectTransform::Of(element);
        auto& group = element.AddComponent<engine::CanvasGroup>();
        int completions = 0;
        Tween slide = tween::AnchorPosX(rect, 100, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Tween grow = tween::Scale(element.transform(), 2, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        // Its target is the canvas group, a component of the same element but not its rectangle or
        // transform, so the kill by rectangle must neither count nor stop it.
        Tween fade = tween::Fade(group, 0, 1).SetEase(Ease::Linear);
        Play(0.5f);
        EXPECT_EQ(tween::Kill(rect, complete), 2);  // the rectangle and its transform are one element
        EXPECT_FALSE(slide.IsActive());
        EXPECT_FALSE(grow.IsActive());
        EXPECT_TRUE(fade.IsActive());
        EXPECT_NEAR(rect.anchoredPosition().x, complete ? 100.0f : 50.0f, 1e-3f);
        EXPECT_NEAR(element.transform().localScale().x, complete ? 2.0f : 1.5f, 1e-3f);
        EXPECT_EQ(completions, complete ? 2 : 0);
        // Both matching tweens are gone after the first call, so a repeated kill finds nothing to
        // count.
        EXPECT_EQ(tween::Kill(rect, complete), 0);
        fade.Kill();
    }
}

TEST_F(Tweens, ATweenWhoseTargetIsDestroyedStopsQuietly) {
    SceneObject& element = Element();
    auto& group = element.AddComponent<engine::CanvasGroup>();
    int calls = 0;
    // Both callbacks feed one counter, so a late update and an unwanted completion are caught by
    // the same comparison.
    Tween fade = tween::Fade(group, 0, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    Play(0.25f);
    const int before = calls;
    engine::Destroy(element);
    Play(1.0f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(calls, before);
    EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

// A behaviour whose members a delayed call reaches.
class Owner : public engine::Behaviour {
    ENGINE_COMPONENT(Owner)
public:
    // The delayed call writes here through a raw pointer, so a call made after the owner's
    // destruction would touch freed memory.
    int calls = 0;
};

TEST_F(Tweens, ALinkedTweenStopsBeforeItsCallbacksReachADestroyedOwner) {
    Owner& owner = Element().AddComponent<Owner>();
    Owner* raw = &owner;
    // A delayed call has only its callback and no animated target whose destruction could end it;
    // the link supplies the object to watch.
    Tween call = tween::DelayedCall(0.5f, [raw] { ++raw->calls; }).SetLink(owner);
    Play(0.25f);
    engine::Destroy(owner);
    Play(1.0f);  // the owner's memory is gone by now; the call must not run
    EXPECT_FALSE(call.IsActive());
}

TEST_F(Tweens, UnscaledTweensAndDelayedCallsRunThroughAPausedGame) {
    SceneObject& element = Element();
    int realCalls = 0;
    int gameCalls = 0;
    Tween paused = tween::LocalMoveX(element.transform(), 10, 1).SetEase(Ease::Linear);
    Tween running = tween::LocalMoveY(element.transform(), 10, 1).SetEase(Ease::Linear).SetIgnoreTimeScale(true);
    tween::DelayedCall(0.5f, [&] { ++realCalls; });
    // The last argument puts this call on game time. The call above leaves it out and is expected
    // to run on real time.
    tween::DelayedCall(
        0.5f, [&] { ++gameCalls; }, false);
    engine::Time::SetTimeScale(0);
    Play(0.45f);
    EXPECT_EQ(realCalls, 0);
    Play(0.1f);
    EXPECT_EQ(realCalls, 1);
    Play(0.45f);
    Step();
    // Compared exactly, since at a time scale of 0 the scaled tween may not advance at all, while
    // the unscaled one has run its full second.
    EXPECT_EQ(element.transform().localPosition().x, 0);
    EXPECT_NEAR(element.transform().localPosition().y, 10, 1e-3f);
    EXPECT_EQ(gameCalls, 0);
    EXPECT_TRUE(paused.IsActive());
    EXPECT_FALSE(running.IsActive());
    engine::Time::SetTimeScale(1);
    // The call's 0.5 seconds begin to count only now, as none of the paused time was charged to
    // it.
    Play(0.55f);
    EXPECT_EQ(gameCalls, 1);
}

TEST_F(Tweens, ASceneChangeEndsTheTweensThatWatchNothingAndKeepsTheOthers) {
    engine().scenes().Register(0, "menu", [](engine::World& w) { w.CreateObject("badge"); });
    engine().scenes().Register(1, "world", [](engine::World&) {});
    engine().scenes().LoadNow(0, world());
    SceneObject& kept = Element("kept");
    engine::Scenes::KeepAcrossLoads(kept);
    int unwatched = 0;
    int linked = 0;
    tween::DelayedCall(0.5f, [&] { ++unwatched; });
    tween::DelayedCall(0.5f, [&] { ++linked; }).SetLink(kept);
    // The badge belongs to the menu scene, so its tween should end with that scene.
    Tween badge = tween::Scale(world().Find("badge")->transform(), 2, 1);
    // Lasts 3 seconds so that it is still under way when the test looks after 1 second; a shorter
    // one could be inactive simply because it had finished.
    Tween keptScale = tween::Scale(kept.transform(), 2, 3);
    // Both delayed calls are still pending at this point, so the scene change alone decides which
    // of them gets to run.
    engine::Scenes::LoadScene(1);
    Play(1.0f);
    EXPECT_EQ(unwatched, 0);
    EXPECT_EQ(linked, 1);
    EXPECT_FALSE(badge.IsActive());
    EXPECT_TRUE(keptScale.IsActive());
}

TEST_F(Tweens, AFailingCallbackIsLoggedAndAFailingSetterStopsItsTween) {
    // Never assigned, so the callback and the setter that go through it both fail.
    engine::Ref<engine::CanvasGroup> missing;
    int completions = 0;
    tween::DelayedCall(0, [missing] { missing->SetAlpha(0); });
    // Started after the failing call and due on the same step, so it shows that one failure
    // doesn't keep other tweens from running.
    tween::DelayedCall(0, [&] { ++completions; });
    Tween broken = tween::To([] { return 0.0f; }, [missing](float v) { missing->SetAlpha(v); }, 1, 1);
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(broken.IsActive());
    // One error comes from the delayed call and one from the setter. The setter's tween was meant
    // to last a second, so its being inactive after one step is due to the failure.
    EXPECT_EQ(Count(engine::LogLevel::Error), 2);
}

}  // namespace
