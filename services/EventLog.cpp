/*
 * Counts every recorded call and, while the file can be written, adds it as one line of JSON. The
 * name and the parameters pass through Masked first, so SetSecrets has to come before the calls
 * whose secrets it should replace.
 */
#include "services/EventLog.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace services {

const char* ServiceName(Service service) {
    // Indexed by the enum's value, so the order must follow Service.
    static constexpr const char* kNames[kServiceCount] = {"analytics",     "ads-mediation", "ads-network",
                                                          "remote-config", "attribution",   "application"};
    return kNames[static_cast<int>(service)];
}

bool EventLog::Open(const std::filesystem::path& directory, std::string& reason) {
    return file_.Open(directory / kFileName, reason);
}

std::string EventLog::Label(std::string_view secret) const {
    for (const auto& [value, name] : secrets_)
        if (value == secret) return name;
    // The length test also keeps size() - 4 from wrapping round on short texts.
    return secret.size() <= 4 ? std::string(secret) : "..." + std::string(secret.substr(secret.size() - 4));
}

std::string EventLog::Masked(std::string text) const {
    for (const auto& [value, name] : secrets_) {
        // An empty value would match at every position, and the loop would never end.
        if (value.empty()) continue;
        // The search goes on after the inserted name, so a name that contains its own secret is
        // not replaced again.
        for (std::size_t at = text.find(value); at != std::string::npos; at = text.find(value, at + name.size()))
            text.replace(at, value.size(), name);
    }
    return text;
}

nlohmann::ordered_json EventLog::Masked(const nlohmann::ordered_json& value) const {
    if (value.is_string()) return Masked(value.get<std::string>());
    if (!value.is_structured()) return value;
    nlohmann::ordered_json out = value;
    // Recurses through arrays and objects; only values are masked, and object keys stay as they
    // are.
    for (auto& item : out) item = Masked(item);
    return out;
}

void EventLog::Record(Service service, std::string_view call, std::string_view name,
                      const nlohmann::ordered_json& params) {
    ++counts_[static_cast<int>(service)];
    if (!file_.isOpen() || failed_) return;
    const nlohmann::ordered_json line = {{"t", engine::Time::timeAsDouble()}, {"frame", engine::Time::frameCount()},
                                         {"service", ServiceName(service)},   {"call", call},
                                         {"name", Masked(std::string(name))}, {"params", Masked(params)}};
    // Invalid UTF-8 is replaced, where the default handler would throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    if (!file_.Write(text) || !file_.Flush()) {
        failed_ = true;
        engine::Log::Warning("Services: cannot write {}: {}; the calls are no longer logged.", path().string(),
                             file_.writeError());
    }
}

}  // namespace services
