#pragma once
// The engine: owns the world, time, input, log, preferences and application state, and runs frames
// in the fixed order every game component relies on.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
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

    // The module of a type, created on first use.
    template <class M>
    M& Module() {
        for (auto& entry : modules_)
            if (entry.type == std::type_index(typeid(M))) return static_cast<M&>(*entry.module);
        auto module = std::make_unique<M>();
        M& created = *module;
        modules_.push_back({std::type_index(typeid(M)), std::move(module)});
        return created;
    }
    template <class M>
    M* FindModule() {
        for (auto& entry : modules_)
            if (entry.type == std::type_index(typeid(M))) return static_cast<M*>(entry.module.get());
        return nullptr;
    }

private:
    void MakeCurrent();
    void RunPhysicsSteps();
    void DeliverFocusChanges();
    void FinishFrame();
    // By index: a hook may create the first module of another kind, which grows the list.
    template <class F>
    void ForEachModule(F&& hook) {
        for (std::size_t i = 0; i < modules_.size(); ++i) hook(*modules_[i].module);
    }

    Engine* previous_;
    struct ModuleEntry {
        std::type_index type;
        std::unique_ptr<EngineModule> module;
    };

    std::unique_ptr<LogSystem> log_;
    std::unique_ptr<TimeState> time_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<PreferencesStore> preferences_;
    std::unique_ptr<ApplicationState> application_;
    std::unique_ptr<WallClock> clock_;
    std::unique_ptr<Scheduler> scheduler_;
    std::vector<ModuleEntry> modules_;  // outlive the world: components leave them as they go
    std::unique_ptr<World> world_;
    std::unique_ptr<Scenes> scenes_;
    bool shutDown_ = false;
};

}  // namespace engine
