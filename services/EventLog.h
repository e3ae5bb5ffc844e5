#pragma once
// `events.jsonl`: one JSON object a line for every call the game makes to a service, and for each
// address it opens, {"t", "frame", "service", "call", "name", "params"}, flushed as it is written. Ad
// units and keys never appear in it: each is written as the name of its setting.
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/OutputFile.h"

namespace services {

// The SDKs, and the platform's own calls that a test may want to see (an address opened).
enum class Service { Analytics, Mediation, Network, RemoteConfig, Attribution, Application };
constexpr int kServiceCount = 6;
// "analytics", "ads-mediation", "ads-network", "remote-config", "attribution", "application".
const char* ServiceName(Service service);

class EventLog {
public:
    static constexpr const char* kFileName = "events.jsonl";

    EventLog() = default;
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Starts the run's log in `directory`, replacing an older run's. False, with why in `reason`, when
    // the file cannot be made (a symbolic link in its place is never written through); the calls are
    // then only counted.
    bool Open(const std::filesystem::path& directory, std::string& reason);

    // Texts written in place of secrets wherever they appear: the setting name of each ad unit and key.
    void SetSecrets(std::vector<std::pair<std::string, std::string>> secretAndName) {
        secrets_ = std::move(secretAndName);
    }
    // The secret's name; for a text that is no known secret, its last four characters.
    std::string Label(std::string_view secret) const;

    void Record(Service service, std::string_view call, std::string_view name,
                const nlohmann::ordered_json& params = nlohmann::ordered_json::object());
    int count(Service service) const { return counts_[static_cast<int>(service)]; }
    const std::filesystem::path& path() const { return file_.path(); }
    // Set when a write failed; nothing more is written then.
    bool failed() const { return failed_; }

private:
    std::string Masked(std::string text) const;
    nlohmann::ordered_json Masked(const nlohmann::ordered_json& value) const;

    engine::OutputFile file_;
    std::vector<std::pair<std::string, std::string>> secrets_;
    std::array<int, kServiceCount> counts_{};
    bool failed_ = false;
};

}  // namespace services
