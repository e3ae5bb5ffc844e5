#include "app/Runner.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Trace.h"
#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/log/LogSystem.h"
#include "engine/prefs/PreferencesFile.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/runtime/Engine.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/UIEventSystem.h"
#include "scenes/SceneRegistry.h"
#include "scenes/tour/Checkpoint.h"

namespace herocity {

namespace {

using Kind = ScriptAction::Kind;

void ApplyPointer(const ScriptAction& action) {
    engine::UIEventSystem* ui = engine::UIEventSystem::Current();
    if (!ui) return;
    const engine::Vector2 point(action.x, action.y);
    switch (action.kind) {
        case Kind::Click:
            ui->ClickByName(action.name);
            break;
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
}

void Apply(engine::Engine& engine, const ScriptAction& action) {
    auto& input = engine.input();
    switch (action.kind) {
        case Kind::Press:
            input.SetButtonDown(action.name);
            break;
        case Kind::Release:
            input.SetButtonUp(action.name);
            break;
        case Kind::Tap:
            input.SetButtonDown(action.name);
            input.SetButtonUp(action.name);
            break;
        case Kind::Axis:
            input.SetAxis(action.name, action.value);
            break;
        case Kind::KeyDown:
            if (!input.PressKey(action.name)) engine::Log::Error("Script: no key named {}.", action.name);
            break;
        case Kind::KeyUp:
            if (!input.ReleaseKey(action.name)) engine::Log::Error("Script: no key named {}.", action.name);
            break;
        case Kind::Click:
        case Kind::PointerDown:
        case Kind::PointerDrag:
        case Kind::PointerUp:
            ApplyPointer(action);
            break;
        case Kind::FocusLost:
            engine.application().SetFocus(false);
            break;
        case Kind::FocusGained:
            engine.application().SetFocus(true);
            break;
        case Kind::Checkpoint:
            scenes::ApplyCheckpoint(engine.world(), action.name);
            break;
        case Kind::Quit:
            engine.application().Quit();
            break;
        case Kind::Wait:
            break;
    }
}

nlohmann::json PreferencesJson(const engine::PreferencesStore& store) {
    return nlohmann::json::parse(engine::SerializePreferences(store.values()));
}

void PrintChangedPreferences(const nlohmann::json& before, const nlohmann::json& after) {
    for (const auto& [section, values] : after.items()) {
        for (const auto& [key, value] : values.items()) {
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
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(seconds / step - kFrameTolerance)));
}

// The last frame that ends at or before `seconds`.
std::int64_t LastFrameWithin(double seconds, double step) {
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
        if (key == "scene" || key == "time" || key == "unscaledTime" || key == "paused" || key == "frames" ||
            key == "preferences")
            continue;
        std::printf("  %s %s\n", key.c_str(), value.dump().c_str());
    }
    PrintChangedPreferences(preferencesAtStart, summary["preferences"]);
}

bool WriteSummary(const nlohmann::json& summary, const std::filesystem::path& file) {
    std::ofstream out(file);
    out << summary.dump(2) << '\n';
    return static_cast<bool>(out);
}

}  // namespace

nlohmann::json Summarize(engine::Engine& engine, const PlayReport& report) {
    const engine::TimeState& time = engine.time();
    nlohmann::json summary;
    summary["scene"] = {{"index", engine::Scenes::activeSceneIndex()}, {"name", engine::Scenes::activeSceneName()}};
    summary["time"] = time.time;
    summary["unscaledTime"] = static_cast<double>(time.frameCount) * time.frameStep;
    summary["paused"] = static_cast<double>(report.pausedFrames) * time.frameStep;
    summary["frames"] = time.frameCount;
    scenes::DescribeRun(summary);
    summary["preferences"] = PreferencesJson(engine.preferences());
    return summary;
}

PlayReport PlayScript(engine::Engine& engine, const Script& script, double endSeconds, RunTrace* trace) {
    engine::TimeState& time = engine.time();
    const double step = time.frameStep;
    const std::int64_t lastFrame = LastFrameWithin(endSeconds, step);
    const auto& actions = script.actions;
    std::size_t next = 0;
    while (next < actions.size() && FirstFrameReaching(actions[next].time, step) <= time.frameCount) ++next;
    PlayReport report;
    while (time.frameCount < lastFrame && !engine.application().isQuitRequested()) {
        const std::int64_t frame = time.frameCount + 1;
        while (next < actions.size() && FirstFrameReaching(actions[next].time, step) <= frame)
            Apply(engine, actions[next++]);
        if (time.timeScale <= 0) ++report.pausedFrames;
        engine.Frame();
        ++report.frames;
        if (trace) trace->AfterFrame(time);
    }
    return report;
}

int Run(const Script& script, const RunOptions& options) {
    engine::EngineSettings settings;
    settings.seed = options.seed;
    settings.clockStart = std::chrono::system_clock::now();  // today's date, then moved by the frames
    settings.dataDirectory = options.dataDirectory;
    engine::Engine engine(settings);
    engine.log().SetConsoleLevel(options.logLevel);
    const nlohmann::json preferencesAtStart = PreferencesJson(engine.preferences());

    std::optional<RunTrace> trace;
    std::string error;
    if (options.traceFile && !trace.emplace(options.traceEvery).Open(*options.traceFile, error)) {
        std::fprintf(stderr, "herocity: %s\n", error.c_str());
        return 1;
    }

    scenes::RegisterScenes(engine.scenes());
    if (!engine.scenes().LoadNow(scenes::kSplash, engine.world())) return 1;

    const PlayReport report =
        PlayScript(engine, script, options.seconds.value_or(script.endTime() + 1.0), trace ? &*trace : nullptr);
    engine.Shutdown();

    const nlohmann::json summary = Summarize(engine, report);
    PrintSummary(summary, preferencesAtStart);
    int exitCode = 0;
    if (trace && !trace->Close(error)) {
        std::fprintf(stderr, "herocity: %s\n", error.c_str());
        exitCode = 1;
    }
    if (options.summaryFile && !WriteSummary(summary, *options.summaryFile)) {
        std::fprintf(stderr, "herocity: cannot write the summary to %s\n", options.summaryFile->string().c_str());
        exitCode = 1;
    }
    return exitCode;
}

}  // namespace herocity
