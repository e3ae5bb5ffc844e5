/*
 * Plays a timed script against the engine in whole frames and reports how the run went. Run sets
 * up the engine and the output files, loads the first scene and hands over to PlayScript, which
 * applies the actions due before each frame and gathers the ones that missed their target. After
 * shutdown, Summarize builds one JSON object that serves both the console and the summary file.
 * Script times become frame numbers through FirstFrameReaching and LastFrameWithin, so the pace of
 * a run does not depend on the wall clock.
 */
#include "app/Runner.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/Trace.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/log/LogSystem.h"
#include "engine/prefs/OutputFile.h"
#include "engine/prefs/PreferencesFile.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Engine.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/UIEventSystem.h"
#include "scenes/SceneRegistry.h"
#include "scenes/tour/Aim.h"
#include "scenes/tour/Checkpoint.h"

namespace herocity {

namespace {

using Kind = ScriptAction::Kind;

// False when the action finds nothing to act on: a click of a name that no active object has (or
// whose object cannot be clicked), a checkpoint with no hero.
bool ApplyPointer(const ScriptAction& action) {
    engine::UIEventSystem* ui = engine::UIEventSystem::Current();
    // Without a UI the pointer moves count as done; a click has a named target, so it counts as
    // missed.
    if (!ui) return action.kind != Kind::Click;
    const engine::Vector2 point(action.x, action.y);
    switch (action.kind) {
        case Kind::Click:
            return ui->ClickByName(action.name);
        case Kind::PointerDown:
            ui->PointerDown(point);
            break;
        case Kind::PointerDrag:
            ui->PointerDrag(point);
            break;
        case Kind::PointerUp:
            ui->PointerUp(point);
            break;
        default:
            break;
    }
    return true;
}

bool Apply(engine::Engine& engine, const ScriptAction& action) {
    auto& input = engine.input();
    switch (action.kind) {
        case Kind::Press:
            input.SetButtonDown(action.name);
            break;
        case Kind::Release:
            input.SetButtonUp(action.name);
            break;
        // Both halves are applied before the same frame runs.
        case Kind::Tap:
            input.SetButtonDown(action.name);
            input.SetButtonUp(action.name);
            break;
        case Kind::Axis:
            input.SetAxis(action.name, action.value);
            break;
        case Kind::KeyDown:
            // An unknown key is logged as an error but still returns true, so it is not among the
            // missed actions and leaves the exit code alone.
            if (!input.PressKey(action.name)) engine::Log::Error("Script: no key named {}.", action.name);
            break;
        case Kind::KeyUp:
            if (!input.ReleaseKey(action.name)) engine::Log::Error("Script: no key named {}.", action.name);
            break;
        case Kind::Click:
        case Kind::PointerDown:
        case Kind::PointerDrag:
        case Kind::PointerUp:
            return ApplyPointer(action);
        case Kind::FocusLost:
            engine.application().SetFocus(false);
            break;
        case Kind::FocusGained:
            engine.application().SetFocus(true);
            break;
        case Kind::Checkpoint:
            return scenes::ApplyCheckpoint(engine.world(), action.name);
        case Kind::Aim:
            return scenes::AimAt(engine.world(), action.name);
        // PlayScript tests the request at the top of its loop, so the other actions due now and
        // the current frame still run.
        case Kind::Quit:
            engine.application().Quit();
            break;
        case Kind::Wait:
            break;
    }
    return true;
}

// Only clicks, checkpoints and aims have a target to miss.
const char* VerbOf(Kind kind) {
    // Every other kind falls through to "checkpoint", so a new kind for which Apply can return
    // false needs its own branch.
    return kind == Kind::Click ? "click" : kind == Kind::Aim ? "aim" : "checkpoint";
}

// A name as a script writes it: in double quotes when it holds a space or a '#'.
std::string AsWritten(const std::string& name) {
    return name.find_first_of(" \t#") == std::string::npos ? name : '"' + name + '"';
}

// Applies the action; one that finds no target is warned about by its script line and noted.
void ApplyAndNote(engine::Engine& engine, const ScriptAction& action, PlayReport& report) {
    if (Apply(engine, action)) return;
    MissedAction missed{action.line, action.time, VerbOf(action.kind), action.name};
    // Quotes are added for the log line alone; the report and the summary keep the bare name.
    engine::Log::Warning("Script line {} (at {} {} {}) found no target; the run goes on.", missed.line, missed.time,
                         missed.action, AsWritten(missed.name));
    report.missed.push_back(std::move(missed));
}

// While a script plays, the log's lines carry the time of the frame that runs, or of the frame that the
// actions being applied belong to; afterwards, the frames that have run.
class ScriptClockStamp {
public:
    explicit ScriptClockStamp(engine::Engine& engine) : engine_(engine), frame_(engine.time().frameCount) {
        const engine::TimeState& time = engine.time();
        // The log keeps a function that points at this object, which is why the class cannot be
        // copied and why the destructor must install another time source before the object goes
        // away.
        engine.log().SetTimeSource([this, &time] { return static_cast<double>(frame_) * time.frameStep; });
    }
    ~ScriptClockStamp() { StampLogWithRunClock(engine_); }
    ScriptClockStamp(const ScriptClockStamp&) = delete;
    ScriptClockStamp& operator=(const ScriptClockStamp&) = delete;

    // Called before a frame's actions are applied, while the engine's own count still stands at
    // the frame before.
    void At(std::int64_t frame) { frame_ = frame; }

private:
    engine::Engine& engine_;
    std::int64_t frame_;
};

nlohmann::json PreferencesJson(const engine::PreferencesStore& store) {
    return nlohmann::json::parse(engine::SerializePreferences(store.values()));
}

// Walks the later values, so new and changed preferences are printed and removed ones are not.
void PrintChangedPreferences(const nlohmann::json& before, const nlohmann::json& after) {
    for (const auto& [section, values] : after.items()) {
        for (const auto& [key, value] : values.items()) {
            // The contains tests must come first: reading a missing key from a const JSON object
            // is undefined.
            const bool same =
                before.contains(section) && before[section].contains(key) && before[section][key] == value;
            if (!same) std::printf("  preference %s = %s\n", key.c_str(), value.dump().c_str());
        }
    }
}

// Frames are counted as integers; the tolerance keeps a time that is a whole number of frames on that
// frame despite the rounding of the frame step.
constexpr double kFrameTolerance = 1e-6;

// The first frame (counted from 1) whose end reaches `seconds`: an action at 0 goes before frame 1.
std::int64_t FirstFrameReaching(double seconds, double step) {
    // With a step of 0.02 s, 0.05 s is 2.5 steps and gives frame 3, while 0 s gives 0 and is
    // raised to 1. A quotient that rounds to just above 5 still gives 5, not 6.
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(seconds / step - kFrameTolerance)));
}

// The last frame that ends at or before `seconds`.
std::int64_t LastFrameWithin(double seconds, double step) {
    // With a step of 0.02 s, 0.05 s gives 2 frames, and a quotient just below 3 still gives 3. An
    // end shorter than one step gives 0, so no frame runs.
    return static_cast<std::int64_t>(std::floor(seconds / step + kFrameTolerance));
}

void PrintSummary(const nlohmann::json& summary, const nlohmann::json& preferencesAtStart) {
    std::printf("--- summary\n");
    std::printf("  scene %d %s\n", summary["scene"]["index"].get<int>(),
                summary["scene"]["name"].get<std::string>().c_str());
    std::printf("  time %.2f s, %lld frames (%.2f s unscaled, %.2f s paused)\n", summary["time"].get<double>(),
                summary["frames"].get<long long>(), summary["unscaledTime"].get<double>(),
                summary["paused"].get<double>());
    for (const auto& [key, value] : summary.items()) {
        // These were printed above, or are printed below as differences. Any other field is
        // printed as raw JSON, so one added to the summary shows up here without further work.
        if (key == "scene" || key == "time" || key == "unscaledTime" || key == "paused" || key == "frames" ||
            key == "preferences")
            continue;
        std::printf("  %s %s\n", key.c_str(), value.dump().c_str());
    }
    PrintChangedPreferences(preferencesAtStart, summary["preferences"]);
}

nlohmann::json MissedJson(const std::vector<MissedAction>& missed) {
    // Made an array explicitly so that a run without misses writes [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const MissedAction& action : missed)
        list.push_back({{"line", action.line}, {"time", action.time}, {"action", action.action}, {"name", action.name}});
    return list;
}

// Says on the console why the summary or the trace cannot be written.
int Unwritable(const char* what, const std::filesystem::path& file, const std::string& reason) {
    // Returns the exit code so that a caller can report and leave in one statement.
    std::fprintf(stderr, "herocity: cannot write the %s to %s: %s\n", what, file.string().c_str(), reason.c_str());
    return kExitUnwritable;
}

}  // namespace

nlohmann::json Summarize(engine::Engine& engine, const PlayReport& report) {
    const engine::TimeState& time = engine.time();
    nlohmann::json summary;
    summary["scene"] = {{"index", engine::Scenes::activeSceneIndex()}, {"name", engine::Scenes::activeSceneName()}};
    summary["time"] = time.time;
    // Derived from the frame count, so it goes on growing through a pause, as the paused time
    // below does.
    summary["unscaledTime"] = static_cast<double>(time.frameCount) * time.frameStep;
    summary["paused"] = static_cast<double>(report.pausedFrames) * time.frameStep;
    summary["frames"] = time.frameCount;
    summary["missedActions"] = MissedJson(report.missed);
    scenes::DescribeRun(summary);
    summary["preferences"] = PreferencesJson(engine.preferences());
    return summary;
}

PlayReport PlayScript(engine::Engine& engine, const Script& script, double endSeconds, RunTrace* trace) {
    engine::TimeState& time = engine.time();
    const double step = time.frameStep;
    // `endSeconds` counts from the engine's frame 0, not from this call: 1 s at a step of 0.02 s
    // ends after frame 50, however many have run before.
    const std::int64_t lastFrame = LastFrameWithin(endSeconds, step);
    const auto& actions = script.actions;
    // Actions whose frame has already run are skipped, so a further call with the same script goes
    // on where the last one stopped. This and the loop below stop at the first action not yet due,
    // so the actions must be in time order.
    std::size_t next = 0;
    while (next < actions.size() && FirstFrameReaching(actions[next].time, step) <= time.frameCount) ++next;
    PlayReport report;
    ScriptClockStamp stamp(engine);
    while (time.frameCount < lastFrame && !engine.application().isQuitRequested()) {
        // The frame about to run; actions due in it go in before it, so the frame already sees
        // them.
        const std::int64_t frame = time.frameCount + 1;
        stamp.At(frame);
        while (next < actions.size() && FirstFrameReaching(actions[next].time, step) <= frame)
            ApplyAndNote(engine, actions[next++], report);
        // Read after the actions and before the frame: a pause that begins inside a frame is
        // counted from the next one.
        if (time.timeScale <= 0) ++report.pausedFrames;
        engine.Frame();
        ++report.frames;
        if (trace) trace->AfterFrame(time);
    }
    return report;
}

void StampLogWithRunClock(engine::Engine& engine) {
    const engine::TimeState& time = engine.time();
    // Reads the count anew for each line, through a reference into the engine, so the engine's
    // time state must outlive this source.
    engine.log().SetTimeSource([&time] { return static_cast<double>(time.frameCount) * time.frameStep; });
}

int Run(const Script& script, const RunOptions& options) {
    engine::EngineSettings settings;
    settings.seed = options.seed;
    settings.clockStart = std::chrono::system_clock::now();  // today's date, then moved by the frames
    settings.dataDirectory = options.dataDirectory;
    engine::Engine engine(settings);
    engine.log().SetConsoleLevel(options.logLevel);
    StampLogWithRunClock(engine);
    // Taken before a scene is loaded, so preferences that the loading itself changes are listed as
    // changed too.
    const nlohmann::json preferencesAtStart = PreferencesJson(engine.preferences());

    // Both files are made before the run, so that one that cannot be is told before a long run.
    std::optional<RunTrace> trace;
    engine::OutputFile summaryFile;
    std::string reason;
    // The trace is created just when a file was asked for; otherwise it stays empty and PlayScript
    // gets a null pointer.
    if (options.traceFile && !trace.emplace(options.traceEvery).Open(*options.traceFile, reason))
        return Unwritable("trace", *options.traceFile, reason);
    if (options.summaryFile && !summaryFile.Open(*options.summaryFile, reason))
        return Unwritable("summary", *options.summaryFile, reason);

    scenes::RegisterScenes(engine.scenes());
    // The first scene must be in the world before the script plays, since checkpoints and aims act
    // on that world from the first frame.
    if (!engine.scenes().LoadNow(scenes::kSplash, engine.world())) return kExitBadScript;

    // Without --seconds the run outlasts the script by a second: a script that ends at 12 s plays
    // to 13 s.
    const PlayReport report =
        PlayScript(engine, script, options.seconds.value_or(script.endTime() + 1.0), trace ? &*trace : nullptr);
    engine.Shutdown();

    // Built after the shutdown, so the preferences in it are the ones the shutdown leaves behind.
    const nlohmann::json summary = Summarize(engine, report);
    PrintSummary(summary, preferencesAtStart);
    // A file that cannot be finished outranks missed actions: either check below replaces this
    // code.
    int exitCode = report.missed.empty() ? kExitDone : kExitMissedActions;
    if (trace && !trace->Close(reason)) exitCode = Unwritable("trace", *options.traceFile, reason);
    // Close runs only once the write has succeeded, and a failure of either takes its reason from
    // writeError.
    if (summaryFile.isOpen() && !(summaryFile.Write(summary.dump(2) + "\n") && summaryFile.Close()))
        exitCode = Unwritable("summary", *options.summaryFile, summaryFile.writeError());
    return exitCode;
}

}  // namespace herocity
