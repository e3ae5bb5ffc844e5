// 500 animators, each playing a 20-state controller (transitions on exit time and parameters, an
// event per state, damped parameters set every frame): microseconds per frame, and heap allocations
// per steady frame (reported as allocs_per_frame; it must stay 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"

namespace {

using namespace engine;

// Builds one controller that all the animators share, pairs each animator with a CrowdMember that
// drives its parameters, and times the crowd in two ways. Crowd does the building and the warm-up
// in its constructor, so both benchmarks start from the same state. One then steps the whole
// engine, while the other calls the animation system directly. Both read the global allocation
// counter before and after their loop and hand the difference to Report.
constexpr int kAnimators = 500;
constexpr int kStates = 20;

std::shared_ptr<const AnimatorController> MakeController() {
    auto controller = std::make_shared<AnimatorController>("Crowd");
    controller->AddFloat("Speed");
    controller->AddFloat("Direction");
    controller->AddBool("Dead");
    controller->AddTrigger("Reset");
    AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    for (int i = 0; i < kStates; ++i) {
        AnimatorState& state = base.AddState("State" + std::to_string(i), 0.5f + 0.05f * static_cast<float>(i), true);
        state.tag = i % 2 ? "Odd" : "Even";
        state.AddEvent(0.5f, "Step", i);
    }
    for (int i = 0; i < kStates; ++i) {
        AnimatorState& state = base.states[static_cast<std::size_t>(i)];
        // The states form a ring: for i = 19, (19 + 1) % 20 leads back to State0. Moving on takes
        // both Speed above 0.5 and the exit time of 0.9.
        AnimatorStateTransition& next = state.AddTransition("State" + std::to_string((i + 1) % kStates));
        next.When("Speed", AnimatorConditionMode::Greater, 0.5f);
        next.hasExitTime = true;
        next.exitTime = 0.9f;
        next.duration = 0.1f;
        state.AddTransition("State0").When("Reset", AnimatorConditionMode::If).duration = 0;
    }
    base.AddAnyStateTransition("State19").When("Dead", AnimatorConditionMode::If);
    return controller;
}

// Sets the animator's parameters every frame, as a character controller does, and takes its events.
class CrowdMember : public Behaviour {
    ENGINE_COMPONENT(CrowdMember)
public:
    Animator* animator = nullptr;
    int phase = 0;
    long steps = 0;
    // Ties the event name that MakeController gives to every state to the method; the two strings
    // must match for steps to count.
    static void BindMethods(MethodBinder& bind) { bind("Step", &CrowdMember::Step); }
    void Update() override {
        static const int speed = Animator::StringToHash("Speed");
        static const int direction = Animator::StringToHash("Direction");
        const int frame = static_cast<int>(Time::frameCount()) + phase;
        // Speed aims at 1 for 180 frames, then at 0 for 60, so the transitions that need more than
        // 0.5 open and close in turn. A sum of 210 is in the low part; 240 starts the high part
        // again.
        animator->SetFloat(speed, frame % 240 < 180 ? 1.0f : 0.0f, 0.2f, Time::deltaTime());
        animator->SetFloat(direction, static_cast<float>(frame % 60) / 60.0f);
        if (frame % 600 == 0) animator->SetTrigger("Reset");
        // In an odd state the sum of frame count and phase grows by two per frame instead of one,
        // so members drift apart as they run.
        if (animator->GetCurrentAnimatorStateInfo(0).IsTag("Odd")) ++phase;
    }
    void Step(int) { ++steps; }
};

struct Crowd {
    testing::TestEngine engine;
    Crowd() {
        auto controller = MakeController();
        engine.Build([&](World& world) {
            for (int i = 0; i < kAnimators; ++i) {
                SceneObject& object = world.CreateObject("member");
                Animator& animator = object.AddComponent<Animator>();
                animator.SetController(controller);
                CrowdMember& member = object.AddComponent<CrowdMember>();
                member.animator = &animator;
                // Staggers the members: the second starts 7 frames ahead of the first, the last
                // 3493, so their parameters don't all change on the same frame.
                member.phase = i * 7;
            }
        });
        engine.Step(300);  // every name seen, every buffer at its size
    }
};

// Takes the total for the whole run; kAvgIterations divides it by the iterations, so 1000
// allocations over 500 frames show as 2.
void Report(benchmark::State& state, long allocated) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
}

// Whole frames: the members' updates, then the animation phase.
void BM_CrowdFrame(benchmark::State& state) {
    Crowd crowd;
    // Read after the crowd is built, so that set-up and warm-up allocations stay out of the
    // result.
    const std::size_t before = engine::testing::allocationCount;
    for (auto _ : state) crowd.engine.Step();
    Report(state, static_cast<long>(engine::testing::allocationCount - before));
}
BENCHMARK(BM_CrowdFrame)->Unit(benchmark::kMicrosecond);

// The animation phase alone: 500 animators advanced by one frame.
void BM_AnimationPhase(benchmark::State& state) {
    Crowd crowd;
    AnimationSystem& system = Engine::Current().Module<AnimationSystem>();
    const std::size_t before = engine::testing::allocationCount;
    // No member updates run here, so the parameters are no longer driven between calls.
    for (auto _ : state) system.Animate(1.0f / 60.0f);
    Report(state, static_cast<long>(engine::testing::allocationCount - before));
}
BENCHMARK(BM_AnimationPhase)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
