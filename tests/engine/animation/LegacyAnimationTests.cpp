// The legacy animation component: named clips with a length.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/core/World.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class LegacyAnimation : public engine::testing::EngineTest {
protected:
    // Walk (1 s, loop), Idle (2 s) and Shoot (0.5 s, once); Walk is the default clip.
    Animation& AddAnimation(bool playAutomatically = false) {
        SceneObject& object = Create("robot");
        // The object stays inactive while the clips and the flag are set, so switching it on again
        // enables the component with everything in place. If it were active from the start, the
        // default clip would be due before any clip had been added.
        object.SetActive(false);
        Animation& animation = object.AddComponent<Animation>();
        animation.AddClip("Walk", 1.0f, WrapMode::Loop);
        animation.AddClip("Idle", 2.0f);
        animation.AddClip("Shoot", 0.5f, WrapMode::Once);
        animation.SetPlayAutomatically(playAutomatically);
        object.SetActive(true);
        return animation;
    }
};

TEST_F(LegacyAnimation, AOnceClipStopsAtItsEndAndALoopKeepsPlaying) {
    Animation& animation = AddAnimation();
    EXPECT_FALSE(animation.isPlaying());
    ASSERT_TRUE(animation.Play("Shoot"));
    // At 60 frames a second, 27 frames are 0.45 s, just short of the 0.5 s of Shoot. The next 6
    // bring it to 0.55 s, past the end.
    Step(27);
    EXPECT_TRUE(animation.IsPlaying("Shoot"));
    Step(6);
    EXPECT_FALSE(animation.IsPlaying("Shoot"));
    EXPECT_FALSE(animation.isPlaying());

    animation.Play("Walk");
    // 150 frames are 2.5 s, two and a half rounds of the 1 s loop, so only a clip that wraps still
    // plays here.
    Step(150);
    EXPECT_TRUE(animation.IsPlaying("Walk"));
    animation.Stop("Walk");
    EXPECT_FALSE(animation.isPlaying());
}

TEST_F(LegacyAnimation, PlayingAClipThatPlaysDoesNotRewindItAndStopsTheOthers) {
    Animation& animation = AddAnimation();
    animation.Play("Idle");
    Step(30);
    // Idle is at 0.5 s here. The 30 frames that follow bring it to 1.0 s, while a rewind would
    // leave it at 0.5 s.
    animation.Play("Idle");
    Step(30);
    EXPECT_NEAR(animation.GetTime("Idle"), 1.0f, 1e-4f);
    animation.Play("Walk");
    EXPECT_FALSE(animation.IsPlaying("Idle"));
    EXPECT_TRUE(animation.IsPlaying("Walk"));
}

TEST_F(LegacyAnimation, ACrossFadeLetsTheOtherClipsRunOnForTheFade) {
    Animation& animation = AddAnimation();
    animation.Play("Idle");
    Step();
    // The fade of 0.25 s takes 15 frames. After 12 both clips still run, and after 18 only Walk is
    // left.
    animation.CrossFade("Walk", 0.25f);
    Step(12);
    EXPECT_TRUE(animation.IsPlaying("Idle"));
    EXPECT_TRUE(animation.IsPlaying("Walk"));
    Step(6);
    EXPECT_FALSE(animation.IsPlaying("Idle"));
    EXPECT_TRUE(animation.IsPlaying("Walk"));
}

TEST_F(LegacyAnimation, PlaysItsDefaultClipWhenEnabledAndOnlyAdvancesWhileEnabled) {
    Animation& animation = AddAnimation(true);
    EXPECT_EQ(animation.clip(), "Walk");
    EXPECT_TRUE(animation.IsPlaying("Walk"));
    Step(30);
    // The 30 disabled frames must add nothing to the 0.5 s already played.
    animation.SetEnabled(false);
    Step(30);
    EXPECT_NEAR(animation.GetTime("Walk"), 0.5f, 1e-4f);
}

TEST_F(LegacyAnimation, AClipItLacksIsWarnedOnceAndPlaysNothing) {
    Animation& animation = AddAnimation();
    EXPECT_FALSE(animation.Play("Run"));
    animation.CrossFade("Run");
    EXPECT_FALSE(animation.isPlaying());
    // Play and CrossFade both asked for the missing clip, yet the log holds a single warning for
    // the pair.
    EXPECT_EQ(log().Count(LogLevel::Warning, "Animation on \"robot\": no clip \"Run\"."), 1);
}

}  // namespace
