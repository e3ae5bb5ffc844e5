/*
 * Plays sequences of tweens and compares the animated values with those worked out by hand at
 * chosen times. Linear easing keeps that arithmetic simple: a tween halfway through its time is
 * halfway along its path. Play advances by a duration, not to a time, so the tables of absolute
 * times are walked by their differences. Other tests cover when a start value is read, the loss of
 * a target, and completion.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;
using tween::Ease;
using tween::LoopType;
using tween::Sequence;

class Sequences : public tween::testing::TweenTest {};

TEST_F(Sequences, AppendJoinIntervalAndInsertPlaceTweensOnOneTimeline) {
    SceneObject& element = Element();
    RectTransform& rect = RectTransform::Of(element);
    auto& group = element.AddComponent<engine::CanvasGroup>();
    int completions = 0;
    Sequence sequence = tween::NewSequence();
    // The moves run from 0 to 1 s and from 1.5 to 2.5 s with the interval between them, the scale
    // runs beside the first, and the fade runs from 0.25 to 0.75 s. Insert takes a time from the
    // sequence's start, wherever the last append ended.
    sequence.Append(tween::AnchorPosX(rect, 100, 1).SetEase(Ease::Linear))
        .Join(tween::ScaleX(element.transform(), 0.5f, 1).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .Append(tween::AnchorPosX(rect, 0, 1).SetEase(Ease::Linear))
        .Insert(0.25f, tween::Fade(group, 0, 0.5f).SetEase(Ease::Linear))
        .OnComplete([&] { ++completions; });

    struct Expect {
        float at;  // seconds from the start
        float x;
        float scaleX;
        float alpha;
    };
    const Expect timeline[] = {
        {0.5f, 50, 0.75f, 0.5f},  // the joined scale runs with the first move; the inserted fade is halfway
        {1.25f, 100, 0.5f, 0},    // the interval holds everything
        {2.0f, 50, 0.5f, 0},      // the second move started from where the first ended
    };
    float now = 0;
    for (const Expect& e : timeline) {
        SCOPED_TRACE(e.at);
        Play(e.at - now);
        now = e.at;
        EXPECT_NEAR(rect.anchoredPosition().x, e.x, 1e-2f);
        EXPECT_NEAR(element.transform().localScale().x, e.scaleX, 1e-3f);
        EXPECT_NEAR(group.alpha(), e.alpha, 1e-3f);
    }
    EXPECT_EQ(completions, 0);
    // This reaches the end at 2.5 s; the extra frame allows for frame times that add up to
    // slightly less.
    Play(0.5f);
    Step();
    EXPECT_EQ(rect.anchoredPosition().x, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sequence.IsActive());
}

// Two moves of one property, forth and back, as a side-to-side sway is built.
TEST_F(Sequences, LoopingSequencesPlayBackwardsOrStartOverOnOneProperty) {
    struct Expect {
        float at;
        float x;
    };
    struct Case {
        const char* name;
        LoopType type;
        Expect checks[4];
    };
    // One cycle lasts 2 s, from 0 to 200 and on to -200. At 3.5 s the yoyo is 1.5 s into its way
    // back, halfway from 200 to 0, so 100; the restart is 1.5 s into a new cycle, halfway from 200
    // to -200, so 0.
    const Case cases[] = {
        {"yoyo", LoopType::Yoyo, {{1.0f, 200}, {2.0f, -200}, {3.0f, 200}, {3.5f, 100}}},
        {"restart", LoopType::Restart, {{1.0f, 200}, {2.0f, -200}, {2.25f, 50}, {3.5f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rect = Rect(c.name);
        Sequence sway = tween::NewSequence();
        sway.Append(tween::AnchorPosX(rect, 200, 1).SetEase(Ease::Linear))
            .Append(tween::AnchorPosX(rect, -200, 1).SetEase(Ease::Linear))
            .SetLoops(-1, c.type);
        float now = 0;
        for (const Expect& e : c.checks) {
            SCOPED_TRACE(e.at);
            Play(e.at - now);
            now = e.at;
            EXPECT_NEAR(rect.anchoredPosition().x, e.x, 0.05f);
        }
        // With -1 loops the sway never ends by itself, so it is killed before the next case.
        sway.Kill();
    }
}

TEST_F(Sequences, ATweenInASequenceReadsItsStartWhenTheSequenceReachesIt) {
    SceneObject& element = Element();
    element.transform().SetLocalScale({0.6f, 0.6f, 0.6f});
    Sequence pop = tween::NewSequence();
    pop.Append(tween::Scale(element.transform(), 1.2f, 0.2f).SetEase(Ease::Linear))
        .Append(tween::Scale(element.transform(), 1.0f, 0.4f).SetEase(Ease::Linear));
    // The second tween is 0.2 s into its 0.4 s here. Had it read its start when it was made, the
    // scale would be 0.8.
    Play(0.4f);
    EXPECT_NEAR(element.transform().localScale().x, 1.1f, 1e-3f);  // halfway from 1.2, not from 0.6
}

TEST_F(Sequences, KillingATargetSkipsItsTweensAndTheSequenceGoesOn) {
    RectTransform& first = Rect("first");
    RectTransform& second = Rect("second");
    SceneObject& gone = Element("gone");
    int completions = 0;
    Sequence children = tween::NewSequence();
    children.Append(tween::AnchorPosY(first, 10, 1).SetEase(Ease::Linear))
        .Join(tween::Scale(gone.transform(), 2, 1))
        .Append(tween::AnchorPosY(second, 10, 1).SetEase(Ease::Linear))
        .OnComplete([&] { ++completions; });
    Play(0.5f);
    // The killed move leaves its value at 5, where it stood after half its second. Its slot on the
    // timeline remains, so the second move still starts at 1 s and is halfway at 1.5 s.
    EXPECT_EQ(tween::Kill(first), 1);
    engine::Destroy(gone);
    Play(1.0f);
    EXPECT_NEAR(first.anchoredPosition().y, 5, 1e-2f);
    EXPECT_NEAR(second.anchoredPosition().y, 5, 1e-2f);
    Play(0.5f);
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Count(engine::LogLevel::Error), 0);
}

TEST_F(Sequences, AnEmptySequenceCompletesInItsFirstFrame) {
    int completions = 0;
    Sequence empty = tween::NewSequence().OnComplete([&] { ++completions; });
    // Completion waits for a frame, so a callback can still be attached after the sequence is
    // made.
    EXPECT_TRUE(empty.IsActive());
    Step();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(empty.IsActive());
}

}  // namespace
