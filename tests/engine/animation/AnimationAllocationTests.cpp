// Steady animation frames must not touch the heap.
#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/Engine.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/EngineTest.h"

namespace {

using namespace engine;

// Drives twenty animators, which share one controller, through 600 frames of the animation phase
// and requires that the last 400 add nothing to the allocation counter. The counter is read after
// a warm-up of 200 frames, so first-use work falls outside the measured span. The closing check on
// received steps shows that Walk really played and its events fired.
class AnimationAllocation : public engine::testing::EngineTest {};

// Animators that change state, fade, fire events and set parameters every frame, once every name
// has been seen.
TEST_F(AnimationAllocation, SteadyFramesOfTheAnimationPhaseDoNotAllocate) {
    auto controller = animtest::MakeController();
    std::vector<Animator*> animators;
    for (int i = 0; i < 20; ++i) {
        SceneObject& object = Create("hero " + std::to_string(i));
        object.AddComponent<animtest::EventReceiver>();
        Animator& animator = object.AddComponent<Animator>();
        animator.SetController(controller);
        animators.push_back(&animator);
    }
    const int speed = Animator::StringToHash("Speed");
    auto frame = [&](int n) {
        for (Animator* a : animators) {
            a->SetFloat(speed, n % 90 < 45 ? 1.0f : 0.0f, 0.1f, 1.0f / 60.0f);
            if (n % 30 == 0) a->SetTrigger("Jump");
            if (n % 50 == 0) a->CrossFadeInFixedTime("Idle", 0.1f, 0, 0);
            if (a->GetCurrentAnimatorStateInfo(0).IsName("Walk")) a->Play("Walk");
        }
        Engine::Current().Module<AnimationSystem>().Animate(1.0f / 60.0f);
    };
    // 200 frames hold two full 90-frame speed cycles, seven jump triggers and four cross-fades, so
    // each kind of change has happened before the counter is read.
    for (int n = 0; n < 200; ++n) frame(n);

    const std::size_t before = engine::testing::allocationCount;
    for (int n = 200; n < 600; ++n) frame(n);
    EXPECT_EQ(engine::testing::allocationCount - before, 0u);
    EXPECT_GT(animators.front()->gameObject().GetComponent<animtest::EventReceiver>()->steps, 0);
}

}  // namespace
