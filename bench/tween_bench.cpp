// 1,000 endless tweens on 100 interface elements (anchored moves, scales, rotations both ways, fades,
// fills, slider values, local moves and rotation shakes, with update callbacks on some): the time per
// tween per frame (reported as time_per_tween), and heap allocations per steady frame (reported as
// allocs_per_frame; it must stay 0).
#include <benchmark/benchmark.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/testing/AllocationCounter.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "kits/tween/TweenSystem.h"
#include "kits/tween/Tweens.h"

namespace {

using namespace engine;
using tween::Ease;
using tween::LoopType;

constexpr int kElements = 100;
constexpr int kTweensPerElement = 10;
constexpr int kTweens = kElements * kTweensPerElement;

struct Menu {
    testing::TestEngine engine;
    long updates = 0;
    Menu() {
        for (int i = 0; i < kElements; ++i) {
            SceneObject& element = engine.Create("element");
            RectTransform& rect = RectTransform::Of(element);
            Transform& transform = element.transform();
            const float d = 0.3f + 0.01f * static_cast<float>(i);
            tween::AnchorPosY(rect, 10, d).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
            tween::AnchorPosX(rect, 20, d * 2).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
            tween::Scale(transform, 1.2f, d).SetEase(Ease::InOutElastic).SetLoops(-1, LoopType::Yoyo);
            tween::LocalRotate(transform, {0, 0, 10}, d).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
            tween::Rotate(transform, {0, 360, 0}, 2, tween::RotateMode::Beyond360).SetEase(Ease::Linear).SetLoops(-1);
            tween::Fade(element.AddComponent<CanvasGroup>(), 0.5f, 1).SetLoops(-1, LoopType::Yoyo);
            tween::FillAmount(element.AddComponent<Image>(), 0, 1)
                .SetEase(Ease::OutBounce)
                .SetLoops(-1, LoopType::Yoyo);
            tween::Value(element.AddComponent<Slider>(), 1, 6).SetEase(Ease::Linear).SetLoops(-1).OnUpdate([this] {
                ++updates;
            });
            tween::LocalMoveY(transform, 0.5f, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
            tween::ShakeRotation(transform, 0.4f, {0, 0, 10}, 15, 90).SetLoops(-1);
        }
        engine.Step(120);  // every tween started, every list at its size
    }
};

void Report(benchmark::State& state, std::size_t allocated) {
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    state.counters["time_per_tween"] = benchmark::Counter(
        static_cast<double>(kTweens), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The tween phase alone: 1,000 tweens advanced by one frame.
void BM_TweenPhase(benchmark::State& state) {
    Menu menu;
    auto& system = Engine::Current().Module<tween::detail::TweenSystem>();
    const std::size_t before = engine::testing::allocationCount;
    for (auto _ : state) system.AfterLateUpdate(Time::deltaTime());
    Report(state, engine::testing::allocationCount - before);
    if (system.liveCount() != static_cast<std::size_t>(kTweens)) state.SkipWithError("tweens ended");
}
BENCHMARK(BM_TweenPhase)->Unit(benchmark::kMicrosecond);

// Whole frames of the engine with the same tweens.
void BM_TweenFrame(benchmark::State& state) {
    Menu menu;
    const std::size_t before = engine::testing::allocationCount;
    for (auto _ : state) menu.engine.Step();
    Report(state, engine::testing::allocationCount - before);
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
