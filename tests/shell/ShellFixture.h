#pragma once
// The ad manager's object as the splash builds it, on services a test configures, with the calls the
// game made read back from the run's event log.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/testing/TestEngine.h"
#include "scenes/shell/AdsManagerBuilder.h"
#include "services/Services.h"
#include "shell/ads/Ads_Manager.h"

namespace shell_testing {

// Every service answers in the next frame and full-screen ads close in the next; no app-open ad fills,
// so that the first one does not pause the game.
inline void MakeQuick(services::ServiceSettings& s) {
    s.mediation.initSeconds = s.network.initSeconds = 0;
    for (auto* formats : {&s.mediation.formats, &s.network.formats})
        for (auto& format : *formats) format.loadSeconds = format.showSeconds = 0;
    s.mediation.formats[static_cast<int>(services::AdFormat::AppOpen)].fill = false;
    s.analytics.checkSeconds = s.remoteConfig.checkSeconds = s.remoteConfig.fetchSeconds = 0;
}

inline void SetUnitFill(services::ServiceSettings& s, std::string_view unit, bool fill) {
    for (auto* units : {&s.mediation.units, &s.network.units})
        for (auto& setting : *units)
            if (setting.name == unit) setting.fill = fill;
}

// One run of the game with a data directory of its own.
class AdsRun : public engine::testing::TestEngine {
public:
    AdsRun() : TestEngine({.persistentData = true}), settings(services::Services::Current().settings()) {}

    // Configures the services with `settings`, then builds the manager's object; `tweak` sets the
    // manager's scene values before it wakes.
    Ads_Manager& StartAds(const std::function<void(Ads_Manager&)>& tweak = {}) {
        services::Services::Current().Configure(settings);
        Build([&](engine::World& world) {
            scenes::shell::BuildAdsManager(world);
            if (tweak) tweak(*world.Find("Ads_Manager")->GetComponent<Ads_Manager>());
        });
        return *Ads_Manager::Instance;
    }

    // The event log's lines, of one service and call (and name) when given.
    std::vector<nlohmann::json> Events(std::string_view service = {}, std::string_view call = {},
                                       std::string_view name = {}) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dataDirectory() / "events.jsonl");
        for (std::string text; std::getline(in, text);) {
            nlohmann::json line = nlohmann::json::parse(text);
            if (!service.empty() && line["service"] != service) continue;
            if (!call.empty() && line["call"] != call) continue;
            if (!name.empty() && line["name"] != name) continue;
            lines.push_back(std::move(line));
        }
        return lines;
    }
    int Calls(std::string_view service, std::string_view call, std::string_view name = {}) const {
        return static_cast<int>(Events(service, call, name).size());
    }
    // The analytics events sent, by name, in order.
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> names;
        for (const auto& line : Events("analytics", "LogEvent")) names.push_back(line["name"]);
        return names;
    }

    services::ServiceSettings settings;
};

class ShellTest : public ::testing::Test, public AdsRun {};

}  // namespace shell_testing
