#pragma once
// The stand-ins for the game's SDKs (ad mediation, ad network, analytics, remote configuration,
// attribution), one set per engine. They never touch a network: their behaviour comes from
// `services.json` in the data directory, every call the game makes is written to `events.jsonl`, and
// their callbacks reach the game on the main thread in a later frame, after the late callbacks, as a
// real SDK's would once handed to the main thread. Each address the game opens goes in the event log
// too ("application", "OpenURL").
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"
#include "services/EventLog.h"
#include "services/ServiceSettings.h"

namespace engine {
class ApplicationState;
}

namespace services {

class AdMediation;
class AdNetwork;
class Analytics;
class RemoteConfig;
class Attribution;

class Services : public engine::EngineModule {
public:
    static constexpr const char* kSettingsFile = "services.json";

    // Reads the settings of the engine's data directory (writing the defaults when there are none),
    // applies the device's memory and network to the application and listens for its opened addresses.
    Services();
    ~Services() override;

    // The running engine's services, made on first use.
    static Services& Current();

    // Replaces the settings (a test's) and applies them as at start.
    void Configure(const ServiceSettings& settings);
    const ServiceSettings& settings() const { return settings_; }

    AdMediation& mediation() { return *mediation_; }
    AdNetwork& network() { return *network_; }
    Analytics& analytics() { return *analytics_; }
    RemoteConfig& remoteConfig() { return *remoteConfig_; }
    Attribution& attribution() { return *attribution_; }

    EventLog& events() { return events_; }
    // How logs name an ad unit or key: its setting's name, or its last four characters.
    std::string Label(std::string_view unitOrKey) const { return events_.Label(unitOrKey); }

    // Runs `call` after `seconds` of real time, and never before the next frame.
    void Later(double seconds, std::function<void()> call);

    // A full-screen ad: pauses the game (time scale 0, audio paused) for `seconds` of real time, then
    // puts back what it found and runs `closed`. False while another one is on screen.
    bool ShowFullScreen(AdFormat format, double seconds, std::function<void()> closed);
    bool fullScreenShowing() const { return showing_.active; }
    // Counted when an ad reaches the screen: a full-screen ad shown, a banner's new ad displayed.
    void CountShown(AdFormat format) { ++shown_[static_cast<int>(format)]; }
    int shown(AdFormat format) const { return shown_[static_cast<int>(format)]; }

    // The run's figures for the summary: calls by service and ads shown by format.
    void Describe(nlohmann::json& summary) const;

    void AfterLateUpdate(float deltaTime) override;

private:
    struct Pending {
        double due;
        std::int64_t frame;  // queued in
        std::uint64_t sequence;
        std::function<void()> call;
    };
    struct Showing {
        bool active = false;
        double endsAt = 0;
        std::int64_t frame = 0;
        float timeScale = 1;
        bool audioPaused = false;
        std::function<void()> closed;
    };

    void Apply();
    void OpenFiles(const std::filesystem::path& directory);
    void RecordOpened(std::string_view url);
    void RunDue();
    void EndFullScreen();

    engine::ApplicationState* application_;  // the engine's, which outlives its modules
    ServiceSettings settings_;
    EventLog events_;
    std::unique_ptr<AdMediation> mediation_;
    std::unique_ptr<AdNetwork> network_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<RemoteConfig> remoteConfig_;
    std::unique_ptr<Attribution> attribution_;
    std::vector<Pending> pending_;  // by due time, then sequence
    std::vector<Pending> due_;      // scratch
    std::uint64_t sequence_ = 0;
    Showing showing_;
    std::array<int, kAdFormatCount> shown_{};
};

}  // namespace services
