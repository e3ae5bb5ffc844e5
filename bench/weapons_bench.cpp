// Projectiles in flight: homing rockets (each with its body and decoy trigger, steering every step) and
// bullets (bodiless, each looking along its path every step), in open air over a ground far below so
// that none hits or ends. The time of one physics step per projectile, with 200 rockets, 1,000 bullets
// and both, and the heap allocations per step, which should be none: the projectiles come from the
// object container's pool and fly without allocating.
#include "bench/Measure.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestEngine.h"
#include "kits/third_person/combat/vObjectContainer.h"
#include "vehicles/weapons/zkVWRocketProjectile.h"

namespace {

using namespace engine;

constexpr int kColumns = 40;
constexpr float kSpacing = 3.0f;     // m between projectiles at launch
constexpr float kLongFlight = 1e6f;  // s: nothing ends by its life time while measured

struct Templates {
    SceneObject* rocket = nullptr;
    SceneObject* bullet = nullptr;
};

Templates BuildTemplates(World& world) {
    Templates made;
    made.rocket = &world.CreateObject("Rocket");
    auto& body = made.rocket->AddComponent<RigidBody>();
    body.SetUseGravity(false);
    auto& sphere = made.rocket->AddComponent<SphereCollider>();
    sphere.SetRadius(0.1f);
    sphere.SetIsTrigger(true);
    made.rocket->AddComponent<zkVWHomingRocketProjectile>().lifeTime = kLongFlight;
    made.rocket->SetActive(false);
    made.bullet = &world.CreateObject("Bullet");
    made.bullet->AddComponent<vProjectileControl>().lifeTime = kLongFlight;
    made.bullet->SetActive(false);
    return made;
}

// Launches `count` copies of the template from a grid at height `height`, flying along +z at `speed`.
void Launch(SceneObject& projectileTemplate, int count, float height, float speed, Transform* target) {
    for (int i = 0; i < count; ++i) {
        vProjectileControl* projectile = vObjectContainer::TakeProjectile(projectileTemplate);
        if (auto* rocket = dynamic_cast<zkVWRocketProjectile*>(projectile)) rocket->targetTransform = target;
        const Vector3 at{(i % kColumns - kColumns / 2) * kSpacing, height + (i / kColumns) * kSpacing, 0};
        vObjectContainer::Show(*projectile, at, Quaternion::identity);
        projectile->instantiateData = {at + Vector3::forward * 100, Vector3::forward, speed};
        projectile->Launch(Vector3::forward * speed);
    }
}

void ProjectilesPhysicsStep(benchmark::State& state) {
    const auto rockets = static_cast<int>(state.range(0));
    const auto bullets = static_cast<int>(state.range(1));
    testing::TestEngine test;
    Templates templates;
    Transform* target = nullptr;
    test.Build([&](World& world) {
        test.Block("Ground", {0, -505, 0}, {1000, 10, 1000});
        templates = BuildTemplates(world);
        target = &world.CreateObject("FarTarget").transform();
        target->SetPosition({300, 100, 50000});  // off their line: they keep steering
    });
    test.Step(2);
    Launch(*templates.rocket, rockets, 100, 40, target);
    Launch(*templates.bullet, bullets, 200, 120, nullptr);
    test.StepPhysics(50);  // past the homing delay; every buffer at its steady size

    const auto [physicsSteps, allocations] = bench::MeasureIterations(state, [&] { test.StepPhysics(1); });
    const int projectiles = rockets + bullets;
    // Seconds per projectile per physics step (frames included), printed with an SI prefix.
    state.counters["per_projectile_step"] = benchmark::Counter(
        static_cast<double>(physicsSteps) * projectiles, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / static_cast<double>(physicsSteps);
}

BENCHMARK(ProjectilesPhysicsStep)
    ->ArgNames({"rockets", "bullets"})
    ->Args({200, 0})
    ->Args({0, 1000})
    ->Args({200, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
