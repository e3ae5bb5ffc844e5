/*
 * Serves configuration values from the settings in stages: a successful Fetch fills fetched_,
 * Activate copies that to active_, and GetValue looks in active_ before defaults_. A fetch alone
 * therefore changes nothing the game reads. Replies come through Services::Later on behalf of an
 * owner, while info_ keeps the state of the fetches.
 */
#include "services/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"
#include "services/Services.h"

namespace services {

namespace {

// The whole text has to be a number: "12" passes, while "12abc" and "12 " fail because strtod
// stops before the end.
bool ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

}  // namespace

// Reads through a double, so "3.9" gives 3 and "-3.9" gives -3, and whole numbers beyond 2^53 may
// lose their last digits. Text that is no finite number gives 0.
long long ConfigValue::LongValue() const {
    double value = 0;
    if (!ParseDouble(text, value) || !std::isfinite(value)) return 0;
    value = std::trunc(value);
    // The limits lie just inside the range of long long, about 9.22e18 either way; casting a
    // double from outside it is undefined.
    if (value < -9.2e18 || value > 9.2e18) return 0;
    return static_cast<long long>(value);
}

double ConfigValue::DoubleValue() const {
    double value = 0;
    // NaN marks text that is no number. It is unequal even to itself, so a caller has to test for
    // it with std::isnan.
    return ParseDouble(text, value) ? value : std::numeric_limits<double>::quiet_NaN();
}

bool ConfigValue::BooleanValue() const {
    std::string lower = text;
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "true" || lower == "1";
}

void RemoteConfig::CheckDependencies(engine::Component& owner, std::function<void(DependencyStatus)> done) {
    services_.events().Record(Service::RemoteConfig, "CheckDependencies", "", nlohmann::ordered_json::object());
    const RemoteConfigSettings& settings = services_.settings().remoteConfig;
    const DependencyStatus status =
        settings.available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    engine::Ref<engine::Component> who(owner);
    services_.Later(settings.checkSeconds, [who, status, done = std::move(done)] {
        if (who) engine::Guarded(who.get(), "remote configuration dependencies checked", [&] { done(status); });
    });
}

void RemoteConfig::SetDefaults(const std::map<std::string, std::string>& defaults) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [key, value] : defaults) params[key] = value;
    services_.events().Record(Service::RemoteConfig, "SetDefaults", "", params);
    // Replaces the whole set: a default from an earlier call that is missing here is gone.
    defaults_ = defaults;
}

void RemoteConfig::Fetch(engine::Component& owner, double cacheExpirySeconds,
                         std::function<void(FetchTaskStatus)> done) {
    services_.events().Record(Service::RemoteConfig, "Fetch", "", {{"cacheExpirySeconds", cacheExpirySeconds}});
    // Counts the fetches under way, as they may overlap. With two running, the first to end leaves
    // 1 and the status stays Pending; the second brings it to 0 and sets Success or Failure.
    ++fetching_;
    info_.lastFetchStatus = LastFetchStatus::Pending;
    engine::Ref<engine::Component> who(owner);
    // The owner is checked only before the callback, so a fetch whose owner has gone still updates
    // the values and info_.
    services_.Later(services_.settings().remoteConfig.fetchSeconds, [this, who, done = std::move(done)] {
        const RemoteConfigSettings& settings = services_.settings().remoteConfig;
        --fetching_;
        FetchTaskStatus status = FetchTaskStatus::Faulted;
        info_.lastFetchFailureReason = FetchFailureReason::None;
        const bool online = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
        // Being offline overrides the configured outcome and counts as an error. Neither failure
        // touches fetched_, so values from an earlier success can still be activated.
        switch (online ? settings.fetch : FetchOutcome::Error) {
            case FetchOutcome::Success:
                status = FetchTaskStatus::Completed;
                fetched_ = settings.values;
                info_.fetchTime = engine::Clock::Now();
                break;
            case FetchOutcome::Throttled:
                info_.lastFetchFailureReason = FetchFailureReason::Throttled;
                info_.throttledEndTime =
                    engine::Clock::Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                               std::chrono::duration<double>(settings.throttleSeconds));
                break;
            case FetchOutcome::Error:
                info_.lastFetchFailureReason = FetchFailureReason::Error;
                break;
        }
        if (fetching_ > 0)
            info_.lastFetchStatus = LastFetchStatus::Pending;
        else
            info_.lastFetchStatus =
                status == FetchTaskStatus::Completed ? LastFetchStatus::Success : LastFetchStatus::Failure;
        if (who) engine::Guarded(who.get(), "remote configuration fetched", [&] { done(status); });
    });
}

const ConfigInfo& RemoteConfig::Info() {
    services_.events().Record(Service::RemoteConfig, "Info", "", nlohmann::ordered_json::object());
    // A reference to the live record, which later fetches change; a caller that compares states
    // over time needs a copy.
    return info_;
}

void RemoteConfig::Activate(engine::Component& owner, std::function<void(bool)> done) {
    services_.events().Record(Service::RemoteConfig, "Activate", "", nlohmann::ordered_json::object());
    engine::Ref<engine::Component> who(owner);
    services_.Later(0, [this, who, done = std::move(done)] {
        // Compared before the copy, or it would always be false. Activating the same values twice
        // reports true at most the first time.
        const bool changed = active_ != fetched_;
        active_ = fetched_;
        if (who) engine::Guarded(who.get(), "remote configuration activated", [&] { done(changed); });
    });
}

ConfigValue RemoteConfig::GetValue(const std::string& key) {
    ConfigValue value;
    // An activated value wins over the default even when its text is empty. A key found in neither
    // map gives a default-constructed ConfigValue.
    if (auto found = active_.find(key); found != active_.end()) {
        value = {found->second, ConfigValue::Source::Remote};
    } else if (auto fallback = defaults_.find(key); fallback != defaults_.end()) {
        value = {fallback->second, ConfigValue::Source::Default};
    }
    services_.events().Record(Service::RemoteConfig, "GetValue", key, {{"value", value.text}});
    return value;
}

}  // namespace services
