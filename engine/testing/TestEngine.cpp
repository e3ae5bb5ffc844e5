/*
 * Sets up an engine with a fixed seed, start date and UTC offset, and runs it in whole frames
 * under a test's control. The constructor attaches a memory log and finds the step counter. The
 * stepping methods then call Engine::Frame until the game clock or that counter reaches a target.
 * The input helpers only forward to the input system, so a test calls them first and steps
 * afterwards. The destructor detaches the log, ends the engine and then deletes its data, in that
 * order.
 */
#include "engine/testing/TestEngine.h"

#include <unistd.h>

#include <atomic>
#include <chrono>

#include "engine/app/Clock.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/log/LogSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"

namespace engine::testing {

// Counts the physics steps, so that tests can run an exact number of them.
class PhysicsStepCounter : public EngineModule {
public:
    void PhysicsStep(float) override { ++steps; }
    // Never reset: callers compare it with an earlier reading.
    int steps = 0;
};

namespace {
std::filesystem::path NewDataDirectory() {
    // Atomic, so engines built on several threads of one process still get different directory
    // names; the process id separates parallel processes.
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("herocity-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // A process id can be reused, so a directory left by an earlier run may have this name. The
    // path is returned without being created.
    std::filesystem::remove_all(dir);
    return dir;
}
}  // namespace

TestEngine::TestEngine(const TestEngineOptions& options) {
    EngineSettings settings;
    settings.seed = options.seed;
    // A fixed date in UTC that moves with the frames: a test's dates are the same on every machine.
    settings.clockStart = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};
    if (options.persistentData) {
        dataDirectory_ = NewDataDirectory();
        settings.dataDirectory = dataDirectory_;
    }
    engine_ = std::make_unique<Engine>(settings);
    // Local dates equal UTC, whatever time zone the machine is set to.
    engine_->clock().SetUtcOffset(std::chrono::seconds{0});
    steps_ = &engine_->Module<PhysicsStepCounter>();
    engine_->log().AddSink(log_);
    // Affects the console alone: log_ stays attached, so Logged and Count work with either option.
    if (!options.consoleLog) engine_->log().SetConsoleStream(nullptr);
}

TestEngine::~TestEngine() {
    // Needs the living engine, so it comes before the reset; log_ gets no lines from the shutdown.
    engine_->log().RemoveSink(log_);
    // Ends the engine before its directory goes, so that nothing it does while closing can follow
    // the removal.
    engine_.reset();
    if (!dataDirectory_.empty()) {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dataDirectory_, ignored);
    }
}

void TestEngine::Build(const std::function<void(World&)>& build) {
    world().BeginBatch();
    build(world());
    world().EndBatch();
}

void TestEngine::StepSeconds(double seconds) {
    // The small tolerance absorbs rounding in the summed frame times; without it, a clock a hair
    // short of the end would cost one extra frame.
    const double end = Time::timeAsDouble() + seconds - 1e-9;
    while (Time::timeAsDouble() < end) engine_->Frame();
}

void TestEngine::StepPhysics(int count) {
    // The target is relative to the steps already run: with 7 done and a count of 3, frames run
    // until the counter reaches 10. A count of zero or less runs no frame.
    const int target = steps_->steps + count;
    while (steps_->steps < target) engine_->Frame();
}

int TestEngine::physicsSteps() const { return steps_->steps; }

CapsuleCollider& TestEngine::AddPersonCapsule(SceneObject& object) {
    auto& capsule = object.AddComponent<CapsuleCollider>();
    // Half of the 1.8 height, which puts the capsule's lowest point at y = 0.
    capsule.SetCenter({0, 0.9f, 0});
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    return capsule;
}

BoxCollider& TestEngine::Block(std::string name, const Vector3& centre, const Vector3& size,
                               const Quaternion& rotation) {
    SceneObject& object = Create(std::move(name));
    object.transform().SetPositionAndRotation(centre, rotation);
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
}

void TestEngine::Press(std::string_view button) { engine_->input().SetButtonDown(button); }
void TestEngine::Release(std::string_view button) { engine_->input().SetButtonUp(button); }
// Both changes are made before another frame can run.
void TestEngine::Tap(std::string_view button) {
    Press(button);
    Release(button);
}
void TestEngine::SetAxis(std::string_view axis, float value) { engine_->input().SetAxis(axis, value); }
void TestEngine::KeyDown(std::string_view key) { engine_->input().PressKey(key); }
void TestEngine::KeyUp(std::string_view key) { engine_->input().ReleaseKey(key); }

}  // namespace engine::testing
