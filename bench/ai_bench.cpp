// A crowd of melee enemies chasing a runner over a navigation area with holes, on a mesh ground, as
// the kit assembles them and as the pack does (its AI motor and control AI inserted): the time of one
// frame per enemy (which should stay flat from 50 to 500 enemies) and the heap allocations of a
// steady frame (none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "abilities/core/zkControlAIMelee.h"
#include "bench/Crowd.h"
#include "bench/Measure.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/TestEngine.h"
#include "kits/third_person/ai/vStandardAI.h"

namespace {

using namespace engine;

constexpr int kCells = 40;
constexpr float kCellSize = 5.0f;

// Runs round a circle faster than the enemies run, so that they chase it for good.
class Runner : public Behaviour {
    ENGINE_COMPONENT(Runner)
public:
    float angle = 0;
    void Update() override {
        angle += Time::deltaTime() * 0.1f;
        transform().SetPosition({60 * std::sin(angle), 0, 60 * std::cos(angle)});
    }
};

// Every seventh square of the walkable area is a hole.
bool IsHole(int x, int z) { return (x * 3 + z * 5) % 7 == 0 && x % 2 == 1; }

// Flat ground of `kCells` squares each way, centred on the origin, and the walkable area over it.
void BuildGround(World& world) {
    bench::BuildMeshGround(world, kCells, kCellSize);
    const float half = kCells * kCellSize * 0.5f;
    auto& area = world.CreateObject("NavArea").AddComponent<NavMeshSurface>();
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x)
            if (!IsHole(x, z))
                area.AddRectangle({(x + 0.5f) * kCellSize - half, 0, (z + 0.5f) * kCellSize - half},
                                  {kCellSize, kCellSize});
}

std::shared_ptr<AnimatorController> MakeAnimatorController() {
    auto controller = std::make_shared<AnimatorController>("Enemy");
    for (const char* name : {"InputHorizontal", "InputVertical", "InputMagnitude"}) controller->AddFloat(name);
    for (const char* name : {"IsGrounded", "IsStrafing", "isDead"}) controller->AddBool(name);
    controller->AddTrigger("WeakAttack");
    controller->AddLayer("Base Layer").AddState("Locomotion", 1.0f, true);
    return controller;
}

template <class AI>
void EnemiesChasing(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    testing::TestEngine test;
    const auto animatorController = MakeAnimatorController();
    std::vector<AI*> enemies;
    test.Build([&](World& world) {
        BuildGround(world);
        SceneObject& runner = world.CreateObject("Runner");
        runner.SetTag("Player");
        runner.AddComponent<Runner>();
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        for (int i = 0; i < count; ++i) {
            SceneObject& enemy = world.CreateObject("Enemy");
            enemy.SetTag("Enemy");
            // On the centres of the squares, never in a hole.
            int x = 4 + (i % side) * 32 / side, z = 4 + (i / side) * 32 / side;
            if (IsHole(x, z)) ++z;
            const float half = kCells * kCellSize * 0.5f;
            enemy.transform().SetPosition({(x + 0.5f) * kCellSize - half, 0.05f, (z + 0.5f) * kCellSize - half});
            enemy.AddComponent<RigidBody>().SetMass(70);
            testing::TestEngine::AddPersonCapsule(enemy);
            enemy.AddComponent<Animator>().SetController(animatorController);
            enemy.AddComponent<NavMeshAgent>();
            auto& ai = enemy.AddComponent<AI>();
            ai.lostTargetDistance = 1000;
            ai.attackDistance = 0.5f;
            enemies.push_back(&ai);
        }
    });
    test.Step(2);
    Transform& runner = test.world().Find("Runner")->transform();
    for (AI* enemy : enemies) enemy->SetCurrentTarget(&runner);
    test.Step(300);  // every enemy on its way; every buffer at its steady size

    const auto [frames, allocations] = bench::MeasureIterations(state, [&] { test.Step(); });
    int chasing = 0;
    for (const AI* enemy : enemies) chasing += enemy->CurrentTarget() && !enemy->isInCombat;
    // Seconds per enemy per frame, printed with an SI prefix.
    state.counters["per_enemy_frame"] = benchmark::Counter(static_cast<double>(frames) * count,
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["chasing"] = chasing;
}

BENCHMARK(EnemiesChasing<vStandardControlAIMelee>)
    ->Name("EnemiesChasing")
    ->Arg(50)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(EnemiesChasing<zkControlAIMelee>)
    ->Name("PackEnemiesChasing")
    ->Arg(50)
    ->Arg(500)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
