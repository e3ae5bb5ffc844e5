// Traffic cars of the road-traffic kit on a grid of two-way roads: the time of one frame per car, at
// 100, 1,000 and 10,000 cars, which should stay flat as the count grows, and the heap allocations
// per frame, which should be none. Cars are the kit's own recipe (a kinematic body and a box, which
// the physics step syncs) or bare objects with the vehicle component alone (the kit's own cost).
// With a moving target, cars leave the traffic behind it and are added again ahead of it from the
// pool. Last, the game scene itself with and without its traffic.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/Measure.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/TestEngine.h"
#include "kits/traffic/TrafficCarBuilder.h"
#include "kits/traffic/TrafficManager.h"
#include "kits/traffic/TrafficVehicle.h"
#include "scenes/SceneRegistry.h"

namespace {

using namespace engine;

constexpr float kBlock = 100.0f;  // m between the grid's junctions

// A grid of `side` by `side` junctions round the origin, each joined to its neighbours.
void BuildGrid(RoadNetwork& roads, int side) {
    const float half = (side - 1) * kBlock * 0.5f;
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) roads.AddJunction({x * kBlock - half, 0, z * kBlock - half});
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            if (x + 1 < side) roads.AddRoad(z * side + x, z * side + x + 1, 12);
            if (z + 1 < side) roads.AddRoad(z * side + x, (z + 1) * side + x, 12);
        }
    }
    roads.Build();
}

struct Scene {
    TrafficManager* traffic = nullptr;
    Transform* target = nullptr;
};

// Cars are added 50 m or more from the target, as in the game; farther than 50 m they are moved
// every few frames.
Scene BuildTraffic(testing::TestEngine& test, int count, bool bodies, int gridSide, float removal) {
    Scene scene;
    test.Build([&](World& world) {
        world.CreateObject("Ground").AddComponent<BoxCollider>().SetSize({8000, 1, 8000});
        world.Find("Ground")->transform().SetPosition({0, -0.5f, 0});
        scene.target = &world.CreateObject("Target").transform();
        SceneObject& templates = world.CreateObject("Templates");
        SceneObject& car = world.CreateObject("TrafficCar", &templates.transform());
        if (bodies)
            BuildTrafficCar(car);
        else
            car.AddComponent<TrafficVehicle>();
        templates.SetActive(false);
        auto& traffic = world.CreateObject("Traffic").AddComponent<TrafficManager>();
        BuildGrid(traffic.roads, gridSide);
        traffic.vehicleTemplates = {&car};
        traffic.player = scene.target;
        traffic.vehicleCount = count;
        traffic.minDistanceToAdd = 50;
        traffic.distanceToRemove = removal;
        scene.traffic = &traffic;
    });
    return scene;
}

// Time per car per frame, printed with an SI prefix, and the heap allocations per frame.
void Report(benchmark::State& state, int cars, std::int64_t frames, std::size_t allocations) {
    state.counters["per_car_frame"] = benchmark::Counter(static_cast<double>(frames) * cars,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void TrafficFrame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    testing::TestEngine test;
    // Enough roads that every car finds a spot: about 16 spots per 100 m block.
    const int side = static_cast<int>(std::ceil(std::sqrt(count / 12.0))) + 2;
    const Scene scene = BuildTraffic(test, count, state.range(1) != 0, side, 1e6f);
    test.Step(120);  // every car added, the queues at their steady sizes
    if (scene.traffic->vehiclesInTraffic() != count) state.SkipWithError("not every car found a spot");
    const auto [frames, allocations] = bench::MeasureIterations(state, [&] { bench::SteadyFrame(test); });
    Report(state, count, frames, allocations);
}

// The target drives to and fro across a 2 km grid at 15 m/s; cars leave behind it and come back
// ahead of it. The removal distance leaves room for every car round the target.
void TrafficFrameFollowingAMovingTarget(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    testing::TestEngine test;
    const Scene scene = BuildTraffic(test, count, true, 21, std::sqrt(count * 2000.0f) + 50);
    float x = 0, step = 0.25f;
    const auto move = [&] {
        if (std::fabs(x + step) > 900) step = -step;
        x += step;
        scene.target->SetPosition({x, 0, 3});
    };
    for (int frame = 0; frame < 3000; ++frame, test.Step()) move();  // every car made
    const int readdedBefore = scene.traffic->readdedCount();
    const auto [frames, allocations] = bench::MeasureIterations(
        state, [&] { test.Step(); }, [&] { move(); });
    Report(state, count, frames, allocations);
    state.counters["readded_per_frame"] =
        static_cast<double>(scene.traffic->readdedCount() - readdedBefore) / static_cast<double>(frames);
}

// The game world as the app builds it, the hero standing, with its traffic of `count` cars.
void GameSceneFrame(benchmark::State& state) {
    testing::TestEngine test;
    scenes::RegisterScenes(test.engine().scenes());
    test.engine().scenes().LoadNow(scenes::kGameWorld, test.world());
    auto* traffic = test.world().FindObjectOfType<TrafficManager>();
    if (!traffic) return state.SkipWithError("the game scene has no traffic");
    traffic->vehicleCount = static_cast<int>(state.range(0));
    test.Step(600);  // the cars added and driving, the pool at its steady size
    const auto [frames, allocations] = bench::MeasureIterations(state, [&] { test.Step(); });
    state.counters["cars"] = traffic->vehiclesInTraffic();
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

BENCHMARK(TrafficFrame)
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->ArgNames({"cars", "bodies"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(TrafficFrameFollowingAMovingTarget)->Arg(100)->Arg(1000)->ArgName("cars")->Unit(benchmark::kMicrosecond);
BENCHMARK(GameSceneFrame)->Arg(0)->Arg(100)->ArgName("cars")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
