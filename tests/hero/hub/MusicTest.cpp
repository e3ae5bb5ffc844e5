// The gameplay music: the list in order and wrapping, the music routine while the sound is on, the
// switch between music and wind, and an empty list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "tests/hero/hub/HubFixture.h"

namespace {

using hub_testing::HubRun;
using Hub = HeroPlayerSkinsHandler;

// Gives the clip's name while the source plays and "silence" otherwise, so a stopped source is not
// mistaken for one playing the clip it was last given.
std::string Playing(const Hub& hub) {
    const engine::AudioSource& music = *hub.GamePlayAudioSource;
    return music.isPlaying() ? music.clip().name() : "silence";
}

const std::string& MuteButtonSprite(const Hub& hub) {
    return hub.MuteButton->GetComponent<engine::Image>()->sprite().name();
}

TEST(HubMusic, TheListPlaysInOrderAndWrapsAndWhileTheSoundIsOnTheClipChangesEveryIntervalUntilMuted) {
    HubRun run;
    Hub& hub = run.StartHub(false);
    // The indices and names below rest on a list of exactly three clips.
    ASSERT_EQ(hub.audioClips.size(), 3u);
    hub.PlayNextAudio();  // a ride starts: the music takes over from the wind
    // `currentClipIndex` names the clip to play next. At 2, the last of three, PlaySequentialClip
    // plays GamePlayMusic_2 and moves the index round to 0, which is why the unmuted music below
    // begins with GamePlayMusic_0.
    hub.currentClipIndex = 2;
    hub.PlaySequentialClip();
    EXPECT_EQ(Playing(hub), "GamePlayMusic_2");
    EXPECT_EQ(hub.currentClipIndex, 0);

    hub.ToggleSound();
    EXPECT_EQ(Playing(hub), "silence");
    EXPECT_EQ(MuteButtonSprite(hub), "SoundOff");
    hub.ToggleSound();  // the sound back on: the music routine moves on every changeInterval
    EXPECT_EQ(MuteButtonSprite(hub), "SoundOn");
    std::vector<std::string> heard = {Playing(hub)};
    // Half an interval puts the readings midway between two changes, where a frame more or less
    // does not matter. They fall at 1.5, 2.5, 3.5 and 4.5 intervals after the unmute and hear
    // clips 1, 2, 0 and 1.
    run.StepSeconds(hub.changeInterval / 2);
    for (int change = 0; change < 4; ++change) {
        run.StepSeconds(hub.changeInterval);
        heard.push_back(Playing(hub));
    }
    const std::vector<std::string> expected = {"GamePlayMusic_0", "GamePlayMusic_1", "GamePlayMusic_2",
                                               "GamePlayMusic_0", "GamePlayMusic_1"};
    EXPECT_EQ(heard, expected);

    hub.ToggleSound();
    // Plays are counted instead of comparing names: three intervals would take a running routine
    // once round the three clips and back to the same name.
    const int plays = hub.GamePlayAudioSource->playCount();
    run.StepSeconds(3 * hub.changeInterval);
    EXPECT_EQ(hub.GamePlayAudioSource->playCount(), plays) << "muted, the clips stay";
    EXPECT_FALSE(hub.audioCoroutine.running());
}

TEST(HubMusic, StartingARideWhileMutedUnmutesAndSwitchesFromTheWindToTheMusicAndLeavingItBack) {
    HubRun run;
    Hub& hub = run.StartHub(false);
    EXPECT_TRUE(hub.WindAudioSource->isPlaying()) << "on foot the wind sounds";
    // Muted first, so that the next call has to undo the mute itself, with its flag and its button
    // sprite.
    hub.ToggleSound();
    hub.PlayNextAudio();
    EXPECT_FALSE(hub.isMuted);
    EXPECT_EQ(MuteButtonSprite(hub), "SoundOn");
    // The switch works on the objects that carry the sources: one is active while the other is
    // not, in both directions.
    EXPECT_TRUE(hub.GamePlayAudioSource->gameObject().activeSelf());
    EXPECT_FALSE(hub.WindAudioSource->gameObject().activeSelf());
    EXPECT_NE(Playing(hub), "silence");
    hub.PlayWindSound();
    EXPECT_FALSE(hub.GamePlayAudioSource->gameObject().activeSelf());
    EXPECT_TRUE(hub.WindAudioSource->isPlaying());
}

TEST(HubMusic, AnEmptyListPlaysNoClipWithOneWarningAndTheMusicRoutineEndsAtOnce) {
    HubRun run;
    Hub& hub = run.StartHub(false);
    hub.audioClips.clear();
    hub.PlayNextAudio();
    EXPECT_EQ(Playing(hub), "silence");
    EXPECT_EQ(run.log().Count(engine::LogLevel::Warning,
                              "HeroPlayerSkinsHandler: the music list is empty; the next clip does not play."),
              1);
    // The random pick has a warning text of its own, so its count starts from zero whatever the
    // sequential pick has logged.
    hub.PlayRandomClip();
    EXPECT_EQ(run.log().Count(engine::LogLevel::Warning,
                              "HeroPlayerSkinsHandler: the music list is empty; a random clip does not play."),
              1);
    // PlayNextAudio has left the sound on, so the first toggle mutes and the second brings the
    // sound back, where the routine would start. With an empty list it has to end without another
    // warning, hence the count taken beforehand.
    const int warnings = run.Count(engine::LogLevel::Warning);
    hub.ToggleSound();
    hub.ToggleSound();
    run.StepSeconds(2 * hub.changeInterval);
    EXPECT_FALSE(hub.audioCoroutine.running());
    EXPECT_EQ(run.Count(engine::LogLevel::Warning), warnings);
    EXPECT_EQ(Playing(hub), "silence");
}

}  // namespace
