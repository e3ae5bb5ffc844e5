// The pack's particle player and emitter: strength against the designer's settings, bursts, sound,
// and the player's watch that finishes a played effect.
#include <set>

#include "abilities/core/zkParticleEmitter.h"
#include "abilities/core/zkParticlePlayer.h"
#include "abilities/core/zkParticleSizeAdjust.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/testing/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::ParticleSystem;

// Builds the same two-system object for any of the effect components, so the tests differ only in
// the effect they add. The systems run for 0.5 s and their particles live 0.3 s, so a played
// effect is out of particles after about 0.8 s; the optional clip lasts 0.6 s. The tests' timings
// depend on these numbers.
class ParticleTest : public engine::testing::EngineTest {
protected:
    // A system with a rate of 10 per second (and 2 per metre), and a child with a constant burst of 6
    // and one of 4..8, under an object with a sound.
    template <class Effect>
    Effect& Make(bool sound = true) {
        Effect* effect = nullptr;
        Build([&](engine::World& world) {
            engine::SceneObject& object = world.CreateObject("Effect");
            auto& rate = object.AddComponent<ParticleSystem>();
            rate.emission().rateOverTime = 10.0f;
            rate.emission().rateOverDistance = 2.0f;
            rate.main().startLifetime = 0.3f;
            rate.main().loop = false;
            rate.main().duration = 0.5f;
            engine::SceneObject& child = world.CreateObject("Bursts", &object.transform());
            auto& bursts = child.AddComponent<ParticleSystem>();
            bursts.emission().rateOverTime = 0.0f;
            bursts.emission().bursts = {{0, 6.0f}, {0, engine::MinMaxCurve(4.0f, 8.0f)}};
            bursts.main().startLifetime = 0.3f;
            bursts.main().loop = false;
            bursts.main().duration = 0.5f;
            if (sound) {
                auto& source = object.AddComponent<engine::AudioSource>();
                source.SetPlayOnAwake(false);
                source.SetClip(AudioClip::Create("Whoosh", 0.6f));
            }
            // Added last, when both systems and the audio source are already in place. The tests
            // never hand these to the emitter or the player, yet expect them to be controlled as
            // soon as Make returns.
            effect = &object.AddComponent<Effect>();
        });
        std::vector<ParticleSystem*> found;
        effect->gameObject().template GetComponentsInChildren<ParticleSystem>(found);
        // Replaces the earlier list, so after a second Make the accessors below refer to the
        // newest effect. They rely on the search giving the parent's system before the child's.
        systems.assign(found.begin(), found.end());
        return *effect;
    }
    ParticleSystem& Rate() { return *systems[0]; }
    ParticleSystem& Bursts() { return *systems[1]; }

    // Held as Ref because an effect may destroy its object during a test.
    std::vector<engine::Ref<ParticleSystem>> systems;
};

TEST_F(ParticleTest, AnEmitterScalesTheDesignersSettingsAndEmitsBurstsOfAnAbsoluteCountWithOneSound) {
    auto& emitter = Make<zkParticleEmitter>();
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_FALSE(Rate().emission().enabled);  // nothing until a caller emits

    // The factor applies to the configured rates: 10 per second becomes 5 and 2 per metre becomes
    // 1.
    emitter.EmitMultiply(0.5f);
    EXPECT_TRUE(Rate().emission().enabled);
    EXPECT_FLOAT_EQ(Rate().emission().rateOverTime.multiplier(), 5);
    EXPECT_FLOAT_EQ(Rate().emission().rateOverDistance.multiplier(), 1);
    const int afterHalf = Bursts().particleCount();
    EXPECT_GE(afterHalf, 3 + 2);  // 6 x 0.5, and 4..8 x 0.5, truncated
    emitter.EmitMultiply(0);
    EXPECT_FALSE(Rate().emission().enabled);
    EXPECT_EQ(Bursts().particleCount(), afterHalf);  // the live ones are left

    // Removes the particles of the earlier calls, so that the next count holds only what Emit
    // adds.
    Bursts().Clear();
    const int sounds = emitter.audioSource->playCount();
    // Here the number is absolute: the rate becomes 2.9 itself, not 10 x 2.9, and each of the two
    // bursts emits 2.9 truncated to 2, whatever its own count.
    emitter.Emit(2.9f);
    EXPECT_EQ(Bursts().particleCount(), 4);  // 2 per burst
    EXPECT_FLOAT_EQ(Rate().emission().rateOverTime.multiplier(), 2.9f);
    // The source does have a clip of its own, but Emit plays only from audioClipList, which is
    // still empty.
    EXPECT_EQ(emitter.audioSource->playCount(), sounds);  // no clips to play
    emitter.audioClipList = {AudioClip::Create("A", 0.2f)};
    emitter.Emit(0);
    EXPECT_EQ(emitter.audioSource->playCount(), sounds + 1);  // one sound, for 0 too
    EXPECT_FALSE(Rate().emission().enabled);
    EXPECT_GE(emitter.audioSource->pitch(), 0.8f);
    EXPECT_LE(emitter.audioSource->pitch(), 1.2f);
}

TEST_F(ParticleTest, APlayerPlaysEverySystemAndWatchesItUntilParticlesAndSoundHaveEnded) {
    auto& player = Make<zkParticlePlayer>();
    player.useAutoDestroy = true;
    int finished = 0;
    player.OnFinishAction.AddListener([&] { ++finished; });
    // The bursts appear within the call itself: no frame is stepped before the particles are
    // counted.
    player.Play();
    EXPECT_TRUE(Rate().isPlaying());
    EXPECT_GE(Bursts().particleCount(), 6 + 4);  // at full strength: 6, and 4..8
    EXPECT_LE(Bursts().particleCount(), 6 + 8);
    EXPECT_TRUE(player.audioSource->isPlaying());
    StepSeconds(0.3);
    player.Play();  // again: the watch starts over and the sound restarts
    // This is 0.9 s after the first Play. The first run of the 0.6 s clip would have ended at 0.6
    // s, so only the restart at 0.3 s can keep the object active.
    StepSeconds(0.6);
    EXPECT_TRUE(player.gameObject().activeSelf());  // the sound still plays
    StepSeconds(0.2);
    EXPECT_FALSE(player.gameObject().activeSelf());
    // Two plays give one finish, since the second takes over the watch of the first.
    EXPECT_EQ(finished, 1);
}

TEST_F(ParticleTest, APlayerWithoutSoundFinishesWithItsParticlesAndCanDestroyItsObject) {
    auto& player = Make<zkParticlePlayer>(false);
    player.useAutoDestroy = true;
    player.onlyDeactivate = false;
    // A Ref can still be tested once the object is gone; the plain reference `player` must not be
    // used after the destruction.
    const engine::Ref<engine::SceneObject> object = &player.gameObject();
    player.Play();
    // 0.75 s is just short of the 0.8 s the particles need, and the further 0.2 s takes it past
    // that.
    StepSeconds(0.75);  // the systems run 0.5 s and their particles live 0.3 s
    EXPECT_TRUE(object);
    StepSeconds(0.2);
    EXPECT_FALSE(object);

    auto& other = Make<zkParticlePlayer>();
    other.audioClipList = {AudioClip::Create("One", 0.1f), AudioClip::Create("Two", 0.1f)};
    std::set<std::string> heard;
    // Repeated so that a random choice has practically no chance of missing one of the two clips.
    // The source's own "Whoosh" must not be heard while the list has entries.
    for (int i = 0; i < 40; ++i) {
        other.Play();
        heard.insert(other.audioSource->clip().name());
    }
    EXPECT_EQ(heard, (std::set<std::string>{"One", "Two"}));
    other.Stop();
    EXPECT_FALSE(Rate().emission().enabled);
    EXPECT_FALSE(other.audioSource->isPlaying());
}

TEST_F(ParticleTest, ASizeAdjustScalesItsSystemsWhenEnabled) {
    auto& adjust = Make<zkParticleSizeAdjust>();
    adjust.particleSystemList = systems;
    // Only stores the ratio: the component is already enabled, so the size stays at 1 until it is
    // switched off and on again.
    adjust.SetSizeRatio(2.5f);
    EXPECT_FLOAT_EQ(Rate().main().startSize.multiplier(), 1);
    adjust.SetEnabled(false);
    adjust.SetEnabled(true);
    EXPECT_FLOAT_EQ(Rate().main().startSize.multiplier(), 2.5f);
}

}  // namespace
