#include "app/Runner.h"

#include <fmt/core.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/log/LogSystem.h"
#include "engine/prefs/PreferencesFile.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/UIEventSystem.h"
#include "scenes/SceneRegistry.h"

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

nlohmann::json Summarize(engine::Engine& engine) {
    nlohmann::json summary;
    summary["scene"] = {{"index", engine::Scenes::activeSceneIndex()}, {"name", engine::Scenes::activeSceneName()}};
    summary["time"] = engine::Time::timeAsDouble();
    summary["frames"] = engine::Time::frameCount();
    scenes::DescribeRun(summary);
    summary["preferences"] = PreferencesJson(engine.preferences());
    return summary;
}

void PrintSummary(const nlohmann::json& summary, const nlohmann::json& preferencesAtStart) {
    std::printf("--- summary\n");
    std::printf("  scene %d %s\n", summary["scene"]["index"].get<int>(),
                summary["scene"]["name"].get<std::string>().c_str());
    std::printf("  time %.2f s, %lld frames\n", summary["time"].get<double>(), summary["frames"].get<long long>());
    for (const auto& [key, value] : summary.items()) {
        if (key == "scene" || key == "time" || key == "frames" || key == "preferences") continue;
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

void PlayScript(engine::Engine& engine, const Script& script, double endTime) {
    const double step = engine.time().frameStep;
    std::size_t next = 0;
    while (next < script.actions.size() && script.actions[next].time < engine::Time::timeAsDouble() - 1e-9) ++next;
    while (engine::Time::timeAsDouble() + step <= endTime + 1e-9 && !engine.application().isQuitRequested()) {
        const double frameTime = engine::Time::timeAsDouble() + step;
        while (next < script.actions.size() && script.actions[next].time <= frameTime + 1e-9)
            Apply(engine, script.actions[next++]);
        engine.Frame();
    }
}

int Run(const Script& script, const RunOptions& options) {
    engine::EngineSettings settings;
    settings.seed = options.seed;
    settings.dataDirectory = options.dataDirectory;
    engine::Engine engine(settings);
    engine.log().SetConsoleLevel(options.logLevel);
    const nlohmann::json preferencesAtStart = PreferencesJson(engine.preferences());

    scenes::RegisterScenes(engine.scenes());
    if (!engine.scenes().LoadNow(scenes::kSplash, engine.world())) return 1;

    PlayScript(engine, script, options.seconds.value_or(script.endTime() + 1.0));
    engine.Shutdown();

    const nlohmann::json summary = Summarize(engine);
    PrintSummary(summary, preferencesAtStart);
    if (options.summaryFile && !WriteSummary(summary, *options.summaryFile)) {
        std::fprintf(stderr, "herocity: cannot write the summary to %s\n", options.summaryFile->string().c_str());
        return 1;
    }
    return 0;
}

}  // namespace herocity
