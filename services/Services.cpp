/*
 * Owns the settings, the event log and the five service objects, and drives their timed callbacks.
 * Construction reads the settings, opens the log and pushes the settings out through `Apply`.
 * After that, work enters through `Later` or `ShowFullScreen`, and `AfterLateUpdate` releases it
 * once its deadline has passed and a newer frame has begun. Deadlines use unscaled time, because a
 * showing ad sets the time scale to 0 and scaled time would never reach them.
 */
#include "services/Services.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "services/AdMediation.h"
#include "services/AdNetwork.h"
#include "services/Analytics.h"
#include "services/Attribution.h"
#include "services/RemoteConfig.h"

namespace services {

// The five services get `*this` before the body has run: during their construction the settings
// are not yet read and the event log is not yet open.
Services::Services()
    : application_(engine::ApplicationState::Current()),
      mediation_(std::make_unique<AdMediation>(*this)),
      network_(std::make_unique<AdNetwork>(*this)),
      analytics_(std::make_unique<Analytics>(*this)),
      remoteConfig_(std::make_unique<RemoteConfig>(*this)),
      attribution_(std::make_unique<Attribution>(*this)) {
    const std::string directory = engine::Application::dataPath();
    if (directory.empty()) {
        settings_ = DefaultServiceSettings();
    } else {
        OpenFiles(directory);
    }
    Apply();
    if (application_) application_->SetURLObserver([this](std::string_view url) { RecordOpened(url); });
}

Services::~Services() {
    // The observer holds `this`, and the application state outlives this module, so an address
    // opened later would otherwise call into a destroyed object.
    if (application_) application_->SetURLObserver(nullptr);
}

Services& Services::Current() { return engine::Engine::Current().Module<Services>(); }

void Services::Configure(const ServiceSettings& settings) {
    settings_ = settings;
    Apply();
}

void Services::Apply() {
    if (application_) {
        application_->SetSystemMemorySize(settings_.memoryMB);
        application_->SetInternetReachability(settings_.internet);
    }
    // Pairs the key and each unit id with its setting's name, which is what `Label` gives out.
    // `Apply` builds the list anew, so units brought in by `Configure` are covered too.
    std::vector<std::pair<std::string, std::string>> secrets = {{settings_.mediation.sdkKey, "MaxSdkKey"}};
    for (const auto* units : {&settings_.mediation.units, &settings_.network.units})
        for (const UnitSetting& unit : *units) secrets.emplace_back(unit.id, unit.name);
    events_.SetSecrets(std::move(secrets));
}

// Each file that cannot be made is told in its own words: the settings then stay at their defaults for
// the run, the calls go unlogged.
void Services::OpenFiles(const std::filesystem::path& directory) {
    std::string error;
    if (!LoadServiceSettings(directory / kSettingsFile, settings_, error))
        engine::Log::Warning("Services: {}; the services run on their default settings, which are not stored.",
                             error);
    if (!events_.Open(directory, error))
        engine::Log::Warning("Services: cannot create {}: {}; this run keeps no event log.", events_.path().string(),
                             error);
}

void Services::RecordOpened(std::string_view url) { events_.Record(Service::Application, "OpenURL", url); }

void Services::Later(double seconds, std::function<void()> call) {
    const double due = engine::Time::unscaledTimeAsDouble() + std::max(0.0, seconds);
    Pending entry{due, engine::Time::frameCount(), sequence_++, std::move(call)};
    // Keeps the queue ordered by due time, with ties in calling order: two calls both due at 5.0
    // with sequences 3 and 4 run as 3, then 4. A negative delay counts as 0.
    const auto at = std::upper_bound(pending_.begin(), pending_.end(), entry, [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    pending_.insert(at, std::move(entry));
}

bool Services::ShowFullScreen(AdFormat format, double seconds, std::function<void()> closed) {
    // There is one slot for a full-screen ad. A refused call changes nothing, and its `closed` is
    // dropped without being run.
    if (showing_.active) return false;
    showing_.active = true;
    showing_.endsAt = engine::Time::unscaledTimeAsDouble() + std::max(0.0, seconds);
    showing_.frame = engine::Time::frameCount();
    showing_.timeScale = engine::Time::timeScale();
    showing_.audioPaused = engine::AudioListener::pause();
    showing_.closed = std::move(closed);
    engine::Time::SetTimeScale(0);
    engine::AudioListener::SetPause(true);
    CountShown(format);
    return true;
}

void Services::EndFullScreen() {
    // The slot is emptied and the game's time scale and audio are put back before `closed` runs.
    // `closed` may therefore open another ad, which then saves the game's own values and not 0 and
    // paused.
    Showing ended = std::move(showing_);
    showing_ = Showing{};
    engine::Time::SetTimeScale(ended.timeScale);
    engine::AudioListener::SetPause(ended.audioPaused);
    auto& closed = ended.closed;
    engine::Guarded(nullptr, "full-screen ad closed", [&] { closed(); });
}

void Services::AfterLateUpdate(float) {
    const double now = engine::Time::unscaledTimeAsDouble() + 1e-9;
    const std::int64_t frame = engine::Time::frameCount();
    // An ad ends before the queue runs.
    if (showing_.active && showing_.endsAt <= now && showing_.frame < frame) EndFullScreen();
    RunDue();
}

void Services::RunDue() {
    if (pending_.empty()) return;
    const double now = engine::Time::unscaledTimeAsDouble() + 1e-9;
    const std::int64_t frame = engine::Time::frameCount();
    due_.clear();
    for (auto it = pending_.begin(); it != pending_.end() && it->due <= now;) {
        // An entry queued in this frame stays, even when due: `Later(0, ...)` in frame 10 runs in
        // frame 11.
        if (it->frame < frame) {
            due_.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks run from `due_`, after the walk over `pending_`, because a callback may call
    // `Later` and its insertion would invalidate the iterator.
    for (Pending& entry : due_) engine::Guarded(nullptr, "service callback", [&] { entry.call(); });
    due_.clear();
}

void Services::Describe(nlohmann::json& summary) const {
    nlohmann::json calls = nlohmann::json::object();
    for (int s = 0; s < kServiceCount; ++s)
        calls[ServiceName(static_cast<Service>(s))] = events_.count(static_cast<Service>(s));
    nlohmann::json shown = nlohmann::json::object();
    for (int f = 0; f < kAdFormatCount; ++f) shown[FormatName(static_cast<AdFormat>(f))] = shown_[f];
    summary["serviceCalls"] = calls;
    summary["adsShown"] = shown;
}

}  // namespace services
