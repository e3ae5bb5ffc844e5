// The engine loop with many behaviours, each with a frame callback, a delayed call and a routine;
// a crowd in which most behaviours override one phase only; and the copy of a template.
#include <benchmark/benchmark.h>

#include "bench/Measure.h"
#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/testing/TestEngine.h"

namespace {

class Busy : public engine::Behaviour {
    ENGINE_COMPONENT(Busy)
public:
    int frames = 0;
    int calls = 0;
    int resumes = 0;

    void Start() override {
        Invoke("Tick", 0.05f);
        StartRoutine(Loop());
    }
    void Update() override { ++frames; }

private:
    static void BindMethods(engine::MethodBinder& bind) { bind("Tick", &Busy::Tick); }
    void Tick() {
        ++calls;
        Invoke("Tick", 0.05f);
    }
    engine::Routine Loop() {
        while (true) {
            co_await engine::NextFrame();
            ++resumes;
        }
    }
};

// Seconds per behaviour per frame, printed with an SI prefix (n = nanoseconds).
void CountPerBehaviourFrame(benchmark::State& state, std::int64_t frames, int count, std::size_t allocations) {
    state.counters["per_behaviour_frame"] = benchmark::Counter(
        static_cast<double>(frames) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

template <class Build>
void RunFrames(benchmark::State& state, int count, Build build) {
    engine::testing::TestEngine test;
    test.Build(build);
    test.Step(120);  // warm up: every queue reaches its steady size

    const auto [frames, allocations] = bench::MeasureIterations(state, [&] { test.Step(); });
    CountPerBehaviourFrame(state, frames, count, allocations);
}

void EngineLoop(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    RunFrames(state, count, [&](engine::World& world) {
        for (int i = 0; i < count; ++i) world.CreateObject("busy").AddComponent<Busy>();
    });
}

BENCHMARK(EngineLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Each of these overrides one frame phase.
class Ticker : public engine::Behaviour {
    ENGINE_COMPONENT(Ticker)
public:
    int frames = 0;
    void Update() override { ++frames; }
};

class Stepper : public engine::Behaviour {
    ENGINE_COMPONENT(Stepper)
public:
    int steps = 0;
    void PhysicsUpdate() override { ++steps; }
};

class Follower : public engine::Behaviour {
    ENGINE_COMPONENT(Follower)
public:
    int frames = 0;
    void LateUpdate() override { ++frames; }
};

// Eight in ten behaviours have a frame callback, one a physics-step callback, one a late callback.
void OnePhaseEach(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    RunFrames(state, count, [&](engine::World& world) {
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& object = world.CreateObject("crowd");
            if (i % 10 == 8)
                object.AddComponent<Stepper>();
            else if (i % 10 == 9)
                object.AddComponent<Follower>();
            else
                object.AddComponent<Ticker>();
        }
    });
}

BENCHMARK(OnePhaseEach)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A behaviour that animation events and delayed calls reach by name, as most game behaviours do.
class Named : public engine::Behaviour {
    ENGINE_COMPONENT(Named)
public:
    int count = 0;
    bool shown = false;

private:
    static void BindMethods(engine::MethodBinder& bind) {
        bind("Show", &Named::Show);
        bind("Hide", &Named::Hide);
        bind("SetCount", &Named::SetCount);
    }
    void Show() { shown = true; }
    void Hide() { shown = false; }
    void SetCount(int value) { count = value; }
};

// The copy of a template of 20 behaviours (with its release, so that the world stays the same size).
void InstantiateTemplate(benchmark::State& state) {
    engine::testing::TestEngine test;
    engine::SceneObject* original = nullptr;
    test.Build([&](engine::World& world) {
        original = &world.CreateObject("template");
        original->SetActive(false);
        for (int i = 0; i < 20; ++i) original->AddComponent<Named>();
    });
    test.Step();
    engine::World& world = test.world();
    const auto [copies, allocations] = bench::MeasureIterations(state, [&] {
        world.Destroy(world.Instantiate(*original));
        world.ReleaseDestroyed();
    });
    state.counters["per_copy"] =
        benchmark::Counter(static_cast<double>(copies), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_copy"] = static_cast<double>(allocations) / static_cast<double>(copies);
}

BENCHMARK(InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
