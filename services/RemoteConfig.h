#pragma once
// Stands in for the remote-configuration SDK: its dependency check, defaults, fetch, activation, the
// last fetch's information and typed values.
#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "services/Analytics.h"

namespace engine {
class Component;
}

namespace services {

class Services;

enum class FetchTaskStatus { Completed, Faulted, Cancelled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct ConfigInfo {
    using TimePoint = std::chrono::system_clock::time_point;
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    TimePoint throttledEndTime{};
    TimePoint fetchTime{};  // of the last successful fetch (UTC)
};

// A value as the service holds it, as text.
struct ConfigValue {
    enum class Source { Static, Default, Remote };
    std::string text;
    Source source = Source::Static;

    // A number (a fraction is cut to its whole part); 0 for a text that is no number or is out of range.
    long long LongValue() const;
    // Infinite or not a number when the text says so; not a number for a text that is no number.
    double DoubleValue() const;
    // "true" or "1" (any case) is true; anything else false.
    bool BooleanValue() const;
};

class RemoteConfig {
public:
    explicit RemoteConfig(Services& services) : services_(services) {}

    void CheckDependencies(engine::Component& owner, std::function<void(DependencyStatus)> done);
    void SetDefaults(const std::map<std::string, std::string>& defaults);
    // Asks the service for its values (never from a cache when `cacheExpirySeconds` is 0); `done` gets
    // how the task ended: offline, it fails with an error. While a fetch is under way the last fetch's
    // status is pending.
    void Fetch(engine::Component& owner, double cacheExpirySeconds, std::function<void(FetchTaskStatus)> done);
    const ConfigInfo& Info();
    // Makes the last fetched values the active ones; `done` gets whether anything changed.
    void Activate(engine::Component& owner, std::function<void(bool)> done);
    // An active value, else a default, else an empty static one.
    ConfigValue GetValue(const std::string& key);

private:
    Services& services_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    ConfigInfo info_;
    int fetching_ = 0;
};

}  // namespace services
