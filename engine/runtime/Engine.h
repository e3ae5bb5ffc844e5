#pragma once
// The engine: owns the world, time, input, log, preferences and application state, and runs frames
// in the fixed order every game component relies on.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"

namespace engine {

class World;
class Scheduler;
class Scenes;
struct TimeState;
class InputSystem;
class LogSystem;
class PreferencesStore;
class ApplicationState;
class WallClock;

struct EngineSettings {
    double frameStep = 1.0 / 60.0;
    double physicsStep = 0.02;
    std::uint32_t seed = 1;
    std::filesystem::path dataDirectory;  // empty: preferences stay in memory
    // When set, the wall clock starts here and moves with the frames' unscaled time, so that dates (and
    // the rules that compare them) do not depend on how fast the machine runs the frames. Unset: the
    // system clock.
    std::optional<std::chrono::system_clock::time_point> clockStart;
};

// One engine runs at a time; its parts are what the static facades (Time, Input, Log...) reach. An
// engine made while another exists takes over until it is destroyed, then hands back.
class Engine {
public:
    explicit Engine(const EngineSettings& settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame of the loop: time, input edges, focus changes, physics steps, frame callbacks,
    // delayed calls and routines, animation, late callbacks, end-of-frame routines, then releases,
    // scene load and preference writes.
    void Frame();
    void Frames(int count);
    // Ends the run: quit callbacks, then a final write of the preferences.
    void Shutdown();

    World& world() { return *world_; }
    Scheduler& scheduler() { return *scheduler_; }
    Scenes& scenes() { return *scenes_; }
    TimeState& time() { return *time_; }
    InputSystem& input() { return *input_; }
    LogSystem& log() { return *log_; }
    PreferencesStore& preferences() { return *preferences_; }
    ApplicationState& application() { return *application_; }
    WallClock& clock() { return *clock_; }
    // The seed the game-wide random sequence started from.
    std::uint32_t seed() const { return seed_; }

    // The module of a type, created on first use.
    template <class M>
    M& Module() {
        if (M* found = FindModule<M>()) return *found;
        auto module = std::make_unique<M>();
        M& created = *module;
        AddModule(detail::ModuleId<M>(), detail::OrderOf<M>(), std::move(module));
        return created;
    }
    template <class M>
    M* FindModule() {
        const std::size_t id = detail::ModuleId<M>();
        return id < modulesById_.size() ? static_cast<M*>(modulesById_[id]) : nullptr;
    }

private:
    void MakeCurrent();
    void RunPhysicsSteps();
    void DeliverFocusChanges();
    void FinishFrame();
    void AddModule(std::size_t id, ModuleOrder order, std::unique_ptr<EngineModule> module);
    // By index: a hook may create the first module of another kind, which goes into its place in the
    // list; one placed before the running hook waits for the next phase, none runs twice.
    template <class F>
    void ForEachModule(F&& hook) {
        std::size_t i = 0;
        runningModule_ = &i;
        for (; i < modules_.size(); ++i) hook(*modules_[i].module);
        runningModule_ = nullptr;
    }

    Engine* previous_;
    struct ModuleEntry {
        ModuleOrder order;
        std::unique_ptr<EngineModule> module;
    };

    std::unique_ptr<LogSystem> log_;
    std::unique_ptr<TimeState> time_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<PreferencesStore> preferences_;
    std::unique_ptr<ApplicationState> application_;
    std::unique_ptr<WallClock> clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<ModuleEntry> modules_;  // outlive the world: components leave them as they go; by order
    std::vector<EngineModule*> modulesById_;
    std::size_t* runningModule_ = nullptr;  // the index of ForEachModule's hook, while one runs
    std::unique_ptr<World> world_;
    std::unique_ptr<Scenes> scenes_;
    std::uint32_t seed_;
    bool shutDown_ = false;
};

}  // namespace engine
