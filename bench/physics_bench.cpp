// 1,000 bodies (boxes, spheres, capsules) settled on a static mesh among static pillars, with 2,000
// rays and 500 sphere sweeps per physics step: microseconds per step and per query, and heap
// allocations per steady step (allocs_per_step; it must stay 0). The step should cost about the same
// among 1,000 pillars as among 100,000: only what moves is brought up to date.
//
// The pillars stand on a 4 m grid, so that 10,000 of them cover ten times the ground of 1,000 and
// every query meets as many of them in both runs: what is left of the difference in cost per query
// is the broadphase's depth, which grows with the log of the number of colliders.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"

namespace {

using namespace engine;

constexpr int kBodies = 1000;
constexpr int kRays = 2000;
constexpr int kSweeps = 500;
constexpr float kStep = 0.02f;
constexpr float kSpacing = 4.0f;
constexpr float kFloorHalf = 210.0f;  // wide enough for 10,000 pillars
constexpr float kPlayHalf = 60.0f;    // where the bodies lie and the queries go

void AddFloor(testing::TestEngine& run) {
    constexpr int cells = 100;
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    const float cell = 2.0f * kFloorHalf / cells;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x)
            vertices.push_back(
                {-kFloorHalf + cell * static_cast<float>(x), 0, -kFloorHalf + cell * static_cast<float>(z)});
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            const int a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            indices.insert(indices.end(), {a, c, d, a, d, b});
        }
    run.Create("floor").AddComponent<MeshCollider>().SetMesh(std::move(vertices), std::move(indices));
}

// Pillars on a square grid around the origin, 0.5 m wide and 6 m tall.
void AddPillars(testing::TestEngine& run, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const float start = -0.5f * kSpacing * static_cast<float>(side - 1);
    for (int i = 0; i < count; ++i) {
        SceneObject& pillar = run.Create("pillar");
        pillar.transform().SetPosition({start + kSpacing * static_cast<float>(i % side), 3.0f,
                                        start + kSpacing * static_cast<float>(i / side) + 2.0f});
        pillar.AddComponent<BoxCollider>().SetSize({0.5f, 6.0f, 0.5f});
    }
}

void AddBodies(testing::TestEngine& run, std::mt19937& random) {
    std::uniform_real_distribution<float> across(-kPlayHalf, kPlayHalf);
    std::uniform_real_distribution<float> up(1.0f, 8.0f);
    for (int i = 0; i < kBodies; ++i) {
        SceneObject& piece = run.Create("piece");
        piece.transform().SetPosition({across(random), up(random), across(random)});
        if (i % 3 == 0)
            piece.AddComponent<BoxCollider>().SetSize({0.8f, 0.8f, 0.8f});
        else if (i % 3 == 1)
            piece.AddComponent<SphereCollider>().SetRadius(0.4f);
        else
            piece.AddComponent<CapsuleCollider>().SetRadius(0.3f);
        piece.AddComponent<RigidBody>();
    }
}

struct Query {
    Vector3 origin;
    Vector3 direction;
};

// Half the rays straight down from above, half level at knee height; the sweeps go down.
std::vector<Query> MakeQueries(std::mt19937& random, int count, bool levelHalf) {
    std::uniform_real_distribution<float> across(-kPlayHalf, kPlayHalf);
    std::uniform_real_distribution<float> turn(0.0f, 6.2831853f);
    std::vector<Query> queries;
    for (int i = 0; i < count; ++i) {
        if (levelHalf && i % 2 == 1) {
            const float a = turn(random);
            queries.push_back({{across(random), 0.5f, across(random)}, {std::cos(a), 0, std::sin(a)}});
        } else {
            queries.push_back({{across(random), 20.0f, across(random)}, Vector3::down});
        }
    }
    return queries;
}

struct Scene {
    explicit Scene(int pillars) : random(7) {
        AddFloor(run);
        AddPillars(run, pillars);
        AddBodies(run, random);
        rays = MakeQueries(random, kRays, true);
        sweeps = MakeQueries(random, kSweeps, false);
        for (int i = 0; i < 150; ++i) PhysicsWorld::Get().PhysicsStep(kStep);  // let the pile settle
        RunQueries();                                                          // the query buffers reach their size
    }
    int RunQueries() {
        int hits = 0;
        for (const Query& q : rays) hits += Physics::RaycastNonAlloc(q.origin, q.direction, buffer, 30.0f);
        for (const Query& q : sweeps) hits += Physics::SphereCastNonAlloc(q.origin, 0.5f, q.direction, buffer, 30.0f);
        return hits;
    }

    testing::TestEngine run;
    std::mt19937 random;
    std::vector<Query> rays;
    std::vector<Query> sweeps;
    std::array<RaycastHit, 4> buffer;
};

void Report(benchmark::State& state, std::size_t allocations, long steps) {
    state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(std::max(steps, 1L));
}

// A step of the measured loop, apart, so that its instructions can be read from a profile.
[[gnu::noinline]] void SteadyStep() { PhysicsWorld::Get().PhysicsStep(kStep); }

// The simulation step alone: sync, wheels and forces, Bullet's step, write-back, contacts. A fixed
// number of steps after the settling, so that two builds count the same steps.
void BM_PhysicsStep(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    long steps = 0;
    const std::size_t before = engine::testing::allocationCount;
    for (auto _ : state) {
        SteadyStep();
        ++steps;
    }
    Report(state, engine::testing::allocationCount - before, steps);
}

// The rays alone, in the first-hit form (range 1 = 0) or into a buffer of four (range 1 = 1): the
// first-hit form should cost no more than the buffer.
void BM_PhysicsRays(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    const bool first = state.range(1) == 0;
    int hits = 0;
    for (auto _ : state) {
        for (const Query& q : scene.rays) {
            RaycastHit hit;
            hits += first ? (Physics::Raycast(q.origin, q.direction, hit, 30.0f) ? 1 : 0)
                          : Physics::RaycastNonAlloc(q.origin, q.direction, scene.buffer, 30.0f);
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["us_per_ray"] = benchmark::Counter(
        static_cast<double>(kRays) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The 2,500 queries of one step; us_per_query is the time of one of them in microseconds (shown
// with an "s" for the inverted rate).
void BM_PhysicsQueries(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    long batches = 0;
    int hits = 0;
    const std::size_t before = engine::testing::allocationCount;
    for (auto _ : state) {
        hits += scene.RunQueries();
        ++batches;
    }
    const std::size_t allocations = engine::testing::allocationCount - before;  // before the counters below allocate
    benchmark::DoNotOptimize(hits);
    state.counters["us_per_query"] =
        benchmark::Counter(static_cast<double>(kRays + kSweeps) * 1e-6,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["hits_per_query"] = static_cast<double>(hits) / static_cast<double>(batches * (kRays + kSweeps));
    Report(state, allocations, batches);
}

// A whole physics step as a game runs it: the queries, then the step.
void BM_PhysicsStepWithQueries(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    long steps = 0;
    int hits = 0;
    const std::size_t before = engine::testing::allocationCount;
    for (auto _ : state) {
        hits += scene.RunQueries();
        PhysicsWorld::Get().PhysicsStep(kStep);
        ++steps;
    }
    benchmark::DoNotOptimize(hits);
    Report(state, engine::testing::allocationCount - before, steps);
}

}  // namespace

BENCHMARK(BM_PhysicsStep)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsQueries)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsRays)->Args({1000, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepWithQueries)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
