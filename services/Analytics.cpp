/*
 * Answers the analytics calls by writing them to the event log under the analytics service. Only
 * the dependency check replies, through Services::Later and on behalf of its owner; the others end
 * once they are recorded.
 */
#include "services/Analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Ref.h"
#include "services/Services.h"

namespace services {

const char* DependencyStatusName(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

void Analytics::CheckAndFixDependencies(engine::Component& owner, std::function<void(DependencyStatus)> done) {
    services_.events().Record(Service::Analytics, "CheckAndFixDependencies", "", nlohmann::ordered_json::object());
    const AnalyticsSettings& settings = services_.settings().analytics;
    // The status is settled at the call and copied into the lambda, so a change of settings during
    // the wait does not alter the answer.
    const DependencyStatus status =
        settings.available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    engine::Ref<engine::Component> who(owner);
    services_.Later(settings.checkSeconds, [who, status, done = std::move(done)] {
        if (who) engine::Guarded(who.get(), "analytics dependencies checked", [&] { done(status); });
    });
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    services_.events().Record(Service::Analytics, "SetAnalyticsCollectionEnabled", "", {{"enabled", enabled}});
}

void Analytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The visit keeps each value's type: a string is logged as a JSON string and a double as a
    // number. When a name is repeated, the last value stays.
    for (const Parameter& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    services_.events().Record(Service::Analytics, "LogEvent", name, params);
}

}  // namespace services
