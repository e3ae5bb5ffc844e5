/*
 * Builds an engine's parts, makes them the ones the static facades reach, and drives them frame by
 * frame. Within Frame the physics steps may run several times or not at all, module hooks go
 * through ForEachModule, and FinishFrame removes or replaces objects after the frame's callbacks.
 * Engines nest: each remembers the one that was current before it, and its destructor makes that
 * one current again.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/app/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/log/LogSystem.h"
#include "engine/math/Random.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scenes/Scenes.h"

namespace engine {

namespace {
Engine* currentEngine = nullptr;
}

namespace detail {
// Counts for the whole process, not per engine; starting at 0 keeps modulesById_, which the ids
// index, short.
std::size_t NextModuleId() {
    static std::size_t next = 0;
    return next++;
}
}  // namespace detail

Engine::Engine(const EngineSettings& settings)
    : previous_(currentEngine),
      log_(std::make_unique<LogSystem>()),
      time_(std::make_unique<TimeState>()),
      input_(std::make_unique<InputSystem>()),
      preferences_(std::make_unique<PreferencesStore>()),
      application_(std::make_unique<ApplicationState>()),
      clock_(std::make_unique<WallClock>()),
      scheduler_(std::make_unique<Scheduler>()),
      world_(std::make_unique<World>()),
      scenes_(std::make_unique<Scenes>()),
      seed_(settings.seed) {
    time_->frameStep = settings.frameStep;
    time_->fixedStep = settings.physicsStep;
    TimeState* clock = time_.get();
    log_->SetTimeSource([clock] { return clock->time; });
    MakeCurrent();
    Random::InitState(settings.seed);
    if (settings.clockStart) clock_->FollowFrames(*settings.clockStart);
    if (!settings.dataDirectory.empty()) {
        application_->SetDataPath(settings.dataDirectory.string());
        preferences_->Open(settings.dataDirectory);
    }
}

// Scenes and world go first, while this engine, its modules and its scheduler are still current,
// so that components can reach them as they are torn down. Clearing modulesById_ before modules_
// makes FindModule return null while the modules are being destroyed.
Engine::~Engine() {
    scenes_.reset();
    world_.reset();
    modulesById_.clear();
    modules_.clear();
    scheduler_.reset();
    Scheduler::current = nullptr;
    TimeState::current = nullptr;
    World::current = nullptr;
    Scenes::current = nullptr;
    currentEngine = nullptr;
    if (previous_) previous_->MakeCurrent();
}

void Engine::MakeCurrent() {
    currentEngine = this;
    log_->MakeCurrent();
    TimeState::current = time_.get();
    input_->MakeCurrent();
    preferences_->MakeCurrent();
    application_->MakeCurrent();
    clock_->MakeCurrent();
    Scheduler::current = scheduler_.get();
    World::current = world_.get();
    Scenes::current = scenes_.get();
}

Engine& Engine::Current() { return *currentEngine; }
bool Engine::HasCurrent() { return currentEngine != nullptr; }

void Engine::Frame() {
    time_->BeginFrame();
    clock_->AdvanceFrame(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(time_->unscaledDeltaTime)));
    // Edges first, so that the frame's physics steps and frame callbacks read the same ones, and a
    // press made during the last frame (by a device event or by game code) is seen in this one only.
    input_->SampleFrame();
    DeliverFocusChanges();
    RunPhysicsSteps();
    world_->RunStarts();
    world_->RunUpdate();
    scheduler_->RunFrameWaitsAndCalls();
    const float dt = static_cast<float>(time_->deltaTime);
    ForEachModule([dt](EngineModule& m) { m.Animate(dt); });
    world_->RunLateUpdate();
    ForEachModule([dt](EngineModule& m) { m.AfterLateUpdate(dt); });
    scheduler_->RunEndOfFrameWaits();
    FinishFrame();
}

// Equal orders keep creation order, as upper_bound places the new module after them. A module
// inserted at or before the running hook shifts that hook by one, so the index moves too: with
// hook 2 running and a module placed at 1, it becomes 3 and the loop goes on at 4 instead of
// running the same hook again.
void Engine::AddModule(std::size_t id, ModuleOrder order, std::unique_ptr<EngineModule> module) {
    if (modulesById_.size() <= id) modulesById_.resize(id + 1, nullptr);
    modulesById_[id] = module.get();
    auto place = std::upper_bound(modules_.begin(), modules_.end(), order,
                                  [](ModuleOrder o, const ModuleEntry& entry) { return o < entry.order; });
    const auto index = static_cast<std::size_t>(place - modules_.begin());
    modules_.insert(place, {order, std::move(module)});
    if (runningModule_ && index <= *runningModule_) ++*runningModule_;
}

void Engine::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void Engine::RunPhysicsSteps() {
    const int steps = time_->TakePhysicsSteps();
    const float step = static_cast<float>(time_->fixedStep);
    for (int i = 0; i < steps; ++i) {
        time_->inPhysicsStep = true;
        // Runs in each step, so that starts made due by an earlier step need not wait for the
        // frame's own RunStarts.
        world_->RunStarts();
        world_->RunPhysicsUpdate();
        scheduler_->RunPhysicsStepWaits();
        ForEachModule([step](EngineModule& m) { m.PhysicsStep(step); });
        time_->inPhysicsStep = false;
    }
}

void Engine::DeliverFocusChanges() {
    bool focused = false;
    while (application_->TakeFocusChange(focused)) world_->DispatchFocus(focused);
}

void Engine::FinishFrame() {
    world_->RunDelayedDestroys();
    world_->ReleaseDestroyed();
    if (scenes_->hasPendingLoad()) {
        // Modules hear of the unload while the old scene's objects still exist; RunPendingLoad
        // destroys them.
        ForEachModule([](EngineModule& m) { m.SceneUnloading(); });
        scenes_->RunPendingLoad(*world_);
    }
    // Comes last, so that preference changes made by the scene builder are written in this frame.
    preferences_->WriteIfChanged();
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set before the callbacks, so that one calling Shutdown again returns at once.
    shutDown_ = true;
    world_->DispatchQuit();
    preferences_->WriteIfChanged();
}

}  // namespace engine
