// The distance check over 1,000 offer markers spread 0 to 100 m from the body, some picked up: one pass
// (reported as time_per_marker, which should stay flat from 100 to 1,000 markers, and allocs_per_pass,
// which must stay 0), once with nothing to switch and once with the body stepping 60 m back and forth so
// that about half the markers switch; and whole frames between passes, where the check costs nothing.
#include <benchmark/benchmark.h>

#include "bench/Measure.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "engine/testing/TestEngine.h"
#include "hero/hud/CheckDistance.h"
#include "hero/hud/DummyRobots.h"

namespace {

using namespace engine;

struct Field {
    testing::TestEngine test;
    CheckDistance* checker = nullptr;
    Transform* body = nullptr;

    explicit Field(int markers) {
        RandomGenerator random(7);
        test.Build([&](World& world) {
            body = &world.CreateObject("Body").transform();
            checker = &world.CreateObject("CheckDistance").AddComponent<CheckDistance>();
            checker->player = body;
            for (int i = 0; i < markers; ++i) {
                SceneObject& zone = world.CreateObject("Zone");
                zone.transform().SetPosition({random.Range(-100.0f, 100.0f), 0, random.Range(-100.0f, 100.0f)});
                zone.AddComponent<DummyRobots>().PickedUp = i % 10 == 0;
                checker->vehicles.push_back(&zone);
            }
        });
        test.Step();
        checker->CheckDistanceAgain();  // every marker in its state
    }
};

void Report(benchmark::State& state, int markers, const bench::Measured& measured) {
    state.counters["allocs_per_pass"] = benchmark::Counter(
        static_cast<double>(measured.allocations) / static_cast<double>(measured.iterations));
    state.counters["time_per_marker"] = benchmark::Counter(static_cast<double>(measured.iterations) * markers,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A pass where no marker changes.
void DistancePass(benchmark::State& state) {
    const int markers = static_cast<int>(state.range(0));
    Field field(markers);
    Report(state, markers, bench::MeasureIterations(state, [&] { field.checker->CheckDistanceAgain(); }));
}
BENCHMARK(DistancePass)->Arg(100)->Arg(1000)->ArgName("markers")->Unit(benchmark::kMicrosecond);

// A pass after the body moved 60 m: the markers it left hide, those it reached show.
void DistancePassSwitching(benchmark::State& state) {
    const int markers = static_cast<int>(state.range(0));
    Field field(markers);
    bool east = false;
    const auto move = [&] {
        east = !east;
        field.body->SetPosition({east ? 30.0f : -30.0f, 0, 0});
    };
    Report(state, markers,
           bench::MeasureIterations(state, [&] { field.checker->CheckDistanceAgain(); }, move));
}
BENCHMARK(DistancePassSwitching)->Arg(1000)->ArgName("markers")->Unit(benchmark::kMicrosecond);

// Frames while the check waits between passes.
void FrameBetweenPasses(benchmark::State& state) {
    Field field(1000);
    field.checker->checkInterval = 1e6f;
    field.test.StepSeconds(CheckDistance::kFirstPassDelay + 0.5);
    const bench::Measured measured = bench::MeasureIterations(state, [&] { field.test.Step(); });
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(measured.allocations) / static_cast<double>(measured.iterations));
}
BENCHMARK(FrameBetweenPasses)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
