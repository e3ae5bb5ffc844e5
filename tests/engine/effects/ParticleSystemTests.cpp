/*
 * Tests how a particle system plays, stops, emits and dies out, alone and with child systems.
 * MakeSystem builds one with plain settings, a test adjusts them, and StepSeconds moves past the
 * moments where a count or state should change. Emitting, playing and being alive are checked
 * apart, because particles outlast the end of emission.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class Particles : public engine::testing::EngineTest {
protected:
    // A system of 10 particles a second that live 1 s, not playing on its own.
    ParticleSystem& MakeSystem(const std::string& name, Transform* parent = nullptr) {
        ParticleSystem* system = nullptr;
        // The settings are made inside Build so that playOnAwake is already false when the
        // component is created.
        Build([&](World&) {
            system = &Create(name, parent).AddComponent<ParticleSystem>();
            system->main().playOnAwake = false;
            system->main().startLifetime = 1.0f;
            system->emission().rateOverTime = 10.0f;
        });
        return *system;
    }
};

TEST_F(Particles, AStoppedSystemStaysAliveUntilItsLastParticleDies) {
    ParticleSystem& smoke = MakeSystem("smoke");
    EXPECT_FALSE(smoke.IsAlive());
    smoke.Play();
    StepSeconds(2.0);
    EXPECT_TRUE(smoke.isEmitting());
    // 10 a second living 1 s settle at about 10; the margin allows for births and deaths near the
    // frame's edge.
    EXPECT_NEAR(smoke.particleCount(), 10, 2);

    smoke.Stop();
    EXPECT_FALSE(smoke.isEmitting());
    EXPECT_TRUE(smoke.IsAlive());
    EXPECT_TRUE(smoke.isPlaying());
    // After 0.9 s the particles born just before Stop still live; 0.2 s more makes 1.1 s, past
    // their life of 1 s.
    StepSeconds(0.9);
    EXPECT_TRUE(smoke.IsAlive());
    StepSeconds(0.2);
    EXPECT_FALSE(smoke.IsAlive());
    EXPECT_EQ(smoke.particleCount(), 0);
    EXPECT_TRUE(smoke.isStopped());

    smoke.Play();
    Step();
    smoke.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(smoke.IsAlive());
}

TEST_F(Particles, ASystemThatDoesNotLoopEndsAfterItsDurationAndTheLastLife) {
    ParticleSystem& puff = MakeSystem("puff");
    puff.main().loop = false;
    puff.main().duration = 0.5f;
    puff.emission().rateOverTime = 0.0f;
    // The first frame shows the 30 alone, and at about 0.32 s the 5 have joined them. At 0.62 s
    // the duration of 0.5 s is over, and the last burst dies at about 1.25 s.
    puff.emission().bursts = {ParticleBurst{.time = 0.0f, .count = 30.0f}, ParticleBurst{.time = 0.25f, .count = 5.0f}};
    puff.Play();
    Step();
    EXPECT_EQ(puff.particleCount(), 30);
    StepSeconds(0.3);
    EXPECT_EQ(puff.particleCount(), 35);
    StepSeconds(0.3);
    EXPECT_FALSE(puff.isEmitting());
    EXPECT_TRUE(puff.IsAlive());
    StepSeconds(1.0);
    EXPECT_FALSE(puff.IsAlive());
    EXPECT_FALSE(puff.isPlaying());
}

TEST_F(Particles, ChildSystemsFollowTheirParentAndKeepItAlive) {
    ParticleSystem& root = MakeSystem("root");
    // An object without a system sits between root and sparks, so Play has to reach past it.
    Transform& middle = Create("no system", &root.transform()).transform();
    ParticleSystem& sparks = MakeSystem("sparks", &middle);
    sparks.main().startLifetime = 3.0f;
    ParticleSystem& hidden = MakeSystem("hidden", &root.transform());
    hidden.gameObject().SetActive(false);

    root.Play();
    EXPECT_TRUE(sparks.isPlaying());
    EXPECT_FALSE(hidden.IsAlive());  // switched off: it cannot play, nor keep the root alive
    StepSeconds(0.5);
    root.Stop();
    // Now 2.0 s after Play: root's last particles, born by 0.5 s, were gone by 1.5 s, while those
    // of sparks can last until 3.5 s.
    StepSeconds(1.5);
    EXPECT_FALSE(root.IsAlive(false));
    EXPECT_TRUE(root.IsAlive());  // the sparks live on
    // Clears the children too, or the sparks would keep root alive.
    root.Clear();
    EXPECT_FALSE(root.IsAlive());

    // Emit works on a stopped system, up to maxParticles.
    sparks.main().maxParticles = 4;
    sparks.Emit(10);
    EXPECT_EQ(sparks.particleCount(), 4);
    EXPECT_TRUE(root.IsAlive());
    // Emit adds particles without starting playback.
    EXPECT_FALSE(sparks.isPlaying());
}

TEST_F(Particles, EmissionSwitchedOffEmitsNothingAndRateOverDistanceFollowsMovement) {
    ParticleSystem& trail = MakeSystem("trail");
    trail.emission().rateOverTime = 0.0f;
    trail.emission().rateOverDistance = 2.0f;
    // Long enough that no particle dies during the test, so the count is a running total.
    trail.main().startLifetime = 10.0f;
    trail.Play();
    Step();
    for (int i = 0; i < 10; ++i) {
        trail.transform().Translate({1, 0, 0});
        Step();
    }
    // 10 units at 2 particles per unit.
    EXPECT_EQ(trail.particleCount(), 20);
    trail.emission().enabled = false;
    // Would add 10 particles if emission were still on.
    trail.transform().Translate({5, 0, 0});
    Step();
    EXPECT_EQ(trail.particleCount(), 20);
}

TEST_F(Particles, ASystemSwitchedOffIsClearedAndPlaysOnAwakeAgain) {
    ParticleSystem& confetti = MakeSystem("confetti");
    // Set after creation, so the first play has to be called by hand.
    confetti.main().playOnAwake = true;
    confetti.Play();
    StepSeconds(0.5);
    confetti.gameObject().SetActive(false);
    EXPECT_FALSE(confetti.IsAlive());
    // playOnAwake acts on this activation too, and playback begins again from time 0.
    confetti.gameObject().SetActive(true);
    EXPECT_TRUE(confetti.isPlaying());
    EXPECT_FLOAT_EQ(confetti.time(), 0.0f);

    // A copy plays on its own, from the start.
    auto& copy = *Instantiate(confetti.gameObject()).GetComponent<ParticleSystem>();
    EXPECT_TRUE(copy.isPlaying());
    EXPECT_EQ(copy.particleCount(), 0);
}

}  // namespace
