// The hero's power controller's frame with 40 traffic cars and 30 enemies within the crosshair's reach:
// the built-in guns, the laser inputs and the crosshair's three rays, with the crosshair on a car, on an
// enemy or on nothing of theirs. Reports the time of one frame's work and its heap allocations (none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/Measure.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/outline/Outline.h"
#include "kits/third_person/camera/vThirdPersonCamera.h"
#include "scenes/world/HeroBuilder.h"

namespace {

using namespace engine;

constexpr int kCars = 40;
constexpr int kEnemies = 30;
// Under the crosshair: the camera looks over the hero's right shoulder.
constexpr Vector3 kStraightAhead{0.35f, 0.3f, 15};

// What lies straight ahead of the hero, under the crosshair.
enum class Ahead { Car, Enemy, Nothing };

void Place(SceneObject& object, int index, int count, float from, float to) {
    const float angle = static_cast<float>(index + 1) * 137.5f * Mathf::Deg2Rad;
    const float distance = from + (to - from) * static_cast<float>(index) / static_cast<float>(count);
    object.transform().SetPosition({distance * std::sin(angle), 0, distance * std::cos(angle)});
    object.AddComponent<Outline>().SetEnabled(false);
}

void PowersFrame(benchmark::State& state) {
    const auto ahead = static_cast<Ahead>(state.range(0));
    testing::TestEngine test;
    SuperHero_CharacterController* powers = nullptr;
    std::vector<std::string> names;
    for (int i = 0; i < kCars + kEnemies; ++i) names.push_back("Thing_" + std::to_string(i));
    test.Build([&](World& world) {
        test.Block("Floor", {0, -0.5f, 0}, {300, 1, 300});
        scenes::world::HeroOptions options;
        options.position = {0, 0, 0};
        options.weapons = false;
        options.abilities = scenes::world::kNoAbilities;
        options.cameraPosition = {0, 1.8f, -2.5f};
        const scenes::world::Hero hero = scenes::world::BuildHero(world, options);
        powers = hero.powers;
        hero.camera->lockCamera = true;
        SceneObject& canvas = world.CreateObject("PlayerCanvas");
        canvas.AddComponent<Canvas>();
        auto& crosshair = RectTransform::Of(world.CreateObject("crosshair", &canvas.transform()));
        auto& hub = world.CreateObject("HeroPlayerSkinsHandler").AddComponent<HeroPlayerSkinsHandler>();
        hub.crosshair = &crosshair;
        hub.crosshairImage = &crosshair.gameObject().AddComponent<Image>();
        hub.targetCamera = hero.camera->gameObject().GetComponent<Camera>();
        // Around the hero within the rays' reach, none straight ahead but the one the case puts there.
        for (int i = 0; i < kCars + kEnemies; ++i) {
            SceneObject& thing = world.CreateObject(names[static_cast<std::size_t>(i)]);
            const bool car = i < kCars;
            thing.SetTag(car ? "TrafficCar" : "Enemy");
            thing.SetLayer(car ? scenes::world::kVehicleLayer : scenes::world::kEnemyLayer);
            if (car) {
                auto& body = thing.AddComponent<BoxCollider>();
                body.SetSize({1.8f, 1.5f, 4.5f});
                body.SetCenter({0, 0.75f, 0});
            } else {
                test.AddPersonCapsule(thing);
            }
            Place(thing, car ? i : i - kCars, car ? kCars : kEnemies, 12, 90);
            if (ahead == (car ? Ahead::Car : Ahead::Enemy) && (car ? i : i - kCars) == 0)
                thing.transform().SetPosition(kStraightAhead);
        }
    });
    test.StepPhysics(10);
    for (int i = 0; i < 3; ++i) powers->Update();

    const auto [frames, allocations] = bench::MeasureIterations(state, [&] { powers->Update(); });
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["targeted"] = powers->currentTarget ? 1 : 0;
}

BENCHMARK(PowersFrame)->DenseRange(0, 2)->ArgName("ahead(car,enemy,nothing)")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
