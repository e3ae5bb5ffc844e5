/*
 * Checks how long audio sources sound by stepping the engine at 60 frames a second and counting
 * the frames until they fall silent. A source counts as playing while either its clip or a
 * one-shot still sounds, so the tests choose lengths that tell the two apart. The fixture sets up
 * each source within one build callback, then the tests drive it through its own calls, its
 * object's active state, the shared listener pause or the time scale. The listener pause and the
 * time scale are global, so they act on the source without being set on it.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/LogLevel.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class Audio : public engine::testing::EngineTest {
protected:
    // The pointer carries the component out of the callback. Build must run the callback before it
    // returns, since the pointer is dereferenced right after.
    AudioSource& MakeSource(const AudioClip& clip, bool playOnAwake = false) {
        AudioSource* source = nullptr;
        Build([&](World&) {
            source = &Create("source").AddComponent<AudioSource>();
            source->SetClip(clip);
            source->SetPlayOnAwake(playOnAwake);
        });
        return *source;
    }
    // Frames until the source falls silent (at most `limit`).
    int FramesUntilSilent(const AudioSource& source, int limit = 1000) {
        int frames = 0;
        // A looping source never falls silent, so the limit ends the count and is itself the
        // result.
        while (source.isPlaying() && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
    const AudioClip second = AudioClip::Create("whoosh", 1.0f);
};

TEST_F(Audio, AClipPlaysForItsLengthAtThePitchUnlessItLoops) {
    struct Case {
        float pitch;
        bool loop;
        int frames;  // 60 frames a second
    };
    // The 1 s clip lasts 60 frames divided by the size of the pitch: 0.5 gives 120, and both 2 and
    // -2 give 30. The 1000 of the looping case is the default limit of FramesUntilSilent.
    for (const Case c : {Case{1.0f, false, 60}, Case{2.0f, false, 30}, Case{0.5f, false, 120}, Case{-2.0f, false, 30},
                         Case{1.0f, true, 1000}}) {
        SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch << (c.loop ? " looping" : ""));
        AudioSource& source = MakeSource(second);
        source.SetPitch(c.pitch);
        source.SetLoop(c.loop);
        source.Play();
        EXPECT_TRUE(source.isPlaying());
        EXPECT_EQ(FramesUntilSilent(source), c.frames);
        Destroy(source.gameObject());
    }
}

TEST_F(Audio, PlayRestartsWhileOneShotsOverlapAndOutlastTheClip) {
    AudioSource& source = MakeSource(second);
    source.Play();
    Step(30);
    // This one-shot lasts 120 frames. The restarted clip ends after 60 of them, so the source
    // still sounds at the first check and is silent at the second.
    source.PlayOneShot(AudioClip::Create("long", 2.0f), 0.5f);
    source.Play();  // from the start again; the one-shot goes on
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    Step(60);
    EXPECT_TRUE(source.isPlaying());  // the one-shot still sounds
    Step(60);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.playCount(), 2);
    EXPECT_EQ(source.oneShotCount(), 1);
    EXPECT_EQ(source.lastOneShot().name(), "long");
    EXPECT_FLOAT_EQ(source.lastOneShotVolume(), 0.5f);
}

TEST_F(Audio, PauseHoldsThePlaceAndSoDoesAPausedListener) {
    AudioSource& source = MakeSource(second);
    source.Play();
    Step(30);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // 100 frames are more than the whole clip, so a pause that let time run on would have finished
    // it.
    Step(100);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);

    AudioListener::SetPause(true);
    Step(100);
    // A source held by the listener still reports that it plays, unlike one paused by its own
    // call.
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
    AudioListener::SetPause(false);
    EXPECT_EQ(FramesUntilSilent(source), 30);

    // Game time stopped does not stop the sound.
    Time::SetTimeScale(0.0f);
    source.Play();
    EXPECT_EQ(FramesUntilSilent(source), 60);
}

TEST_F(Audio, ASourceSwitchedOffFallsSilentAndPlaysOnAwakeWhenSwitchedOn) {
    AudioSource& source = MakeSource(second, true);
    EXPECT_TRUE(source.isPlaying());
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Logged(LogLevel::Warning, "AudioSource on 'source': cannot play while disabled or inactive."));
    // Play on awake applies again each time the object is switched on, even after the refused Play
    // above.
    source.gameObject().SetActive(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(Audio, AClipPlayedAtAPointLeavesNoObjectBehind) {
    AudioSource::PlayClipAtPoint(second, {1, 2, 3}, 0.7f);
    SceneObject* holder = world().Find("One shot audio");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->GetComponent<AudioSource>()->isPlaying());
    // The clip lasts 1 s, so 1.05 s is just enough for the holder to finish and be removed.
    StepSeconds(1.05);
    EXPECT_EQ(world().Find("One shot audio"), nullptr);
}

}  // namespace
