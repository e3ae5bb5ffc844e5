#pragma once
// Stands in for the analytics SDK: its dependency check, the collection switch and named events, with
// or without parameters.
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class Component;
}

namespace services {

class Services;

// Whether the SDK found what it needs on the device. Shared by the analytics and remote-configuration
// services, which each check it for themselves.
enum class DependencyStatus { Available, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);

struct Parameter {
    std::string name;
    std::variant<std::string, double> value;
};

class Analytics {
public:
    explicit Analytics(Services& services) : services_(services) {}

    // `done` gets the status on the main thread, on behalf of `owner` (skipped when it is gone).
    void CheckAndFixDependencies(engine::Component& owner, std::function<void(DependencyStatus)> done);
    void SetAnalyticsCollectionEnabled(bool enabled);
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

private:
    Services& services_;
};

}  // namespace services
