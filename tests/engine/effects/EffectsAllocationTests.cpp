/*
 * Checks that audio sources, particle systems, trails and lines make no heap allocation once
 * warmed up. Twenty objects carry one of each, and the step lambda drives them before it runs a
 * frame. The first 400 frames let storage reach its working size; the allocation counter is then
 * compared before and after 300 more.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class EffectsAllocation : public engine::testing::EngineTest {};

TEST_F(EffectsAllocation, SoundsParticlesTrailsAndLinesRunWithoutTouchingTheHeap) {
    const AudioClip clip = AudioClip::Create("engine", 0.3f);
    std::vector<AudioSource*> sources;
    std::vector<ParticleSystem*> systems;
    std::vector<LineRenderer*> ropes;
    Build([&](World&) {
        for (int i = 0; i < 20; ++i) {
            SceneObject& object = Create("effect");
            auto& source = object.AddComponent<AudioSource>();
            source.SetClip(clip);
            // Ten sources loop and ten do not, so restarting a finished sound is covered as well.
            source.SetLoop(i % 2 == 0);
            sources.push_back(&source);
            auto& system = object.AddComponent<ParticleSystem>();
            system.emission().rateOverDistance = 3.0f;
            system.emission().bursts = {
                ParticleBurst{.time = 0.5f, .count = 40.0f, .cycleCount = 0, .repeatInterval = 0.2f}};
            systems.push_back(&system);
            object.AddComponent<TrailRenderer>().SetTime(0.5f);
            auto& rope = object.AddComponent<LineRenderer>();
            // Sets the size once; the calls in each frame then use indexes 0 to 7.
            rope.SetPositionCount(8);
            ropes.push_back(&rope);
        }
    });
    int frame = 0;
    auto step = [&] {
        ++frame;
        for (std::size_t i = 0; i < sources.size(); ++i) {
            if (!sources[i]->isPlaying()) sources[i]->Play();
            if (frame % 7 == 0) sources[i]->PlayOneShot(clip, 0.5f);
            // At 3 particles per unit, 0.3 units a frame emits about 0.9 of a particle.
            systems[i]->transform().Translate({0.3f, 0, 0});
            if (frame % 90 == 0) systems[i]->Emit(5);
            for (int p = 0; p < 8; ++p) ropes[i]->SetPosition(p, {static_cast<float>(p), static_cast<float>(frame), 0});
        }
        Step();
    };
    for (int i = 0; i < 400; ++i) step();  // past the longest trail and particle life

    const std::size_t before = engine::testing::allocationCount;
    // The frame count goes on from 400, so this span still has one-shots at multiples of 7 and
    // calls to Emit at 450, 540 and 630.
    for (int i = 0; i < 300; ++i) step();
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    // Shows that the first system was still at work while nothing was allocated.
    EXPECT_TRUE(systems[0]->IsAlive());
}

}  // namespace
