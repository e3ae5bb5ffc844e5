#pragma once
// A fresh engine for tests and benchmarks: fixed step, tiny scenes, frame stepping, input helpers
// and a log sink that keeps every line.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/runtime/Engine.h"
#include "engine/core/World.h"
#include "engine/log/LogLevel.h"
#include "engine/log/MemoryLogSink.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
class CapsuleCollider;
}

namespace engine::testing {

class PhysicsStepCounter;

struct TestEngineOptions {
    bool persistentData = false;  // a data directory (removed afterwards) instead of memory only
    bool consoleLog = false;
    std::uint32_t seed = 1;
};

class TestEngine {
public:
    explicit TestEngine(const TestEngineOptions& options = {});
    ~TestEngine();

    Engine& engine() { return *engine_; }
    World& world() { return engine_->world(); }
    MemoryLogSink& log() { return log_; }
    const std::filesystem::path& dataDirectory() const { return dataDirectory_; }

    SceneObject& Create(std::string name, Transform* parent = nullptr) {
        return world().CreateObject(std::move(name), parent);
    }
    // Builds inside a batch, as a scene builder does: creation callbacks run when `build` returns.
    void Build(const std::function<void(World&)>& build);

    void Step(int frames = 1) { engine_->Frames(frames); }
    // Runs whole frames until at least `seconds` of game time have passed.
    void StepSeconds(double seconds);
    // Runs whole frames until `count` more physics steps have run.
    void StepPhysics(int count);
    void StepPhysicsSeconds(float seconds) { StepPhysics(static_cast<int>(seconds / 0.02f + 0.5f)); }
    int physicsSteps() const;

    // A person-sized standing capsule: 1.8 m high, 0.3 m radius, its feet at the object's origin.
    static CapsuleCollider& AddPersonCapsule(SceneObject& object);

    // A static box: ground, walls, ledges.
    BoxCollider& Block(std::string name, const Vector3& centre, const Vector3& size,
                       const Quaternion& rotation = Quaternion::identity);

    // Input, applied before the next frame's input phase like the script's actions.
    void Press(std::string_view button);
    void Release(std::string_view button);
    void Tap(std::string_view button);
    void SetAxis(std::string_view axis, float value);
    void KeyDown(std::string_view key);
    void KeyUp(std::string_view key);

    bool Logged(LogLevel level, std::string_view message) const { return log_.Contains(level, message); }
    int Count(LogLevel level) const { return log_.Count(level); }

private:
    std::filesystem::path dataDirectory_;
    std::unique_ptr<Engine> engine_;
    PhysicsStepCounter* steps_ = nullptr;
    MemoryLogSink log_;
};

}  // namespace engine::testing
