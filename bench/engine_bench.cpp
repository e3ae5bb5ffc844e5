// The engine loop with many behaviours, each with a frame callback, a delayed call and a routine.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"

namespace {

class Busy : public engine::Behaviour {
    ENGINE_COMPONENT(Busy)
public:
    int frames = 0;
    int calls = 0;
    int resumes = 0;

    Busy() { Bind("Tick", &Busy::Tick); }
    void Start() override {
        Invoke("Tick", 0.05f);
        StartRoutine(Loop());
    }
    void Update() override { ++frames; }

private:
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

void EngineLoop(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::testing::TestEngine test;
    test.Build([&](engine::World& world) {
        for (int i = 0; i < count; ++i) world.CreateObject("busy").AddComponent<Busy>();
    });
    test.Step(120);  // warm up: every queue reaches its steady size

    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const std::size_t before = engine::testing::allocationCount;
        test.Step();
        allocations += engine::testing::allocationCount - before;
        ++frames;
    }
    // Seconds per behaviour per frame, printed with an SI prefix (n = nanoseconds).
    state.counters["per_behaviour_frame"] = benchmark::Counter(
        static_cast<double>(frames) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

BENCHMARK(EngineLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
