#pragma once
// The services' settings: what `services.json` in the data directory says of the stand-in SDKs (fill,
// latency, revenue, remote values, network, device) with the defaults that let the game run.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/app/Application.h"

namespace services {

enum class AdFormat { Banner, MRec, Interstitial, Rewarded, AppOpen };
constexpr int kAdFormatCount = 5;
// "banner", "mrec", "interstitial", "rewarded", "appOpen": the names in the file and the summary.
const char* FormatName(AdFormat format);

struct FormatSettings {
    bool fill = true;
    double loadSeconds = 1;      // real seconds from a load request to its result
    double showSeconds = 5;      // full-screen formats: real seconds on screen, the game paused
    double refreshSeconds = 30;  // banners: a shown banner loads a new ad this often
    double revenue = 0.001;      // per impression
    std::string currency = "USD";
};

// An ad unit or key: the setting's name (what logs print) and its value (never printed).
struct UnitSetting {
    std::string name;
    std::string id;
    bool fill = true;
};

struct AdapterSetting {
    std::string className;
    bool ready = true;
    std::string description;
};

struct MediationSettings {
    std::string sdkKey;              // 86 letters and digits
    double initSeconds = 1;          // real seconds to initialise
    std::string network;             // the network name in every ad's information
    std::vector<UnitSetting> units;  // "LovinBanner" ... "LovinAppOpen": 16 hexadecimal digits each
    std::array<FormatSettings, kAdFormatCount> formats;
};

struct NetworkSettings {
    double initSeconds = 1;
    std::string adSource;  // the ad-source name of every loaded ad
    std::vector<AdapterSetting> adapters;
    std::vector<UnitSetting> units;                      // "ADMOB_APP_ID", "ADMOB_BANNER_AD_ID", ...
    std::array<FormatSettings, kAdFormatCount> formats;  // banner, interstitial and app-open are used
};

struct AnalyticsSettings {
    bool available = true;      // the dependency check's answer
    double checkSeconds = 0.5;  // real seconds the check takes
};

enum class FetchOutcome { Success, Throttled, Error };

struct RemoteConfigSettings {
    bool available = true;
    double checkSeconds = 0.5;
    FetchOutcome fetch = FetchOutcome::Success;
    double fetchSeconds = 1;
    double throttleSeconds = 3600;              // how long a throttled fetch says to wait
    std::map<std::string, std::string> values;  // the service's values, as text
};

// The pages the menu's link buttons open: http or https addresses.
struct LinkSettings {
    std::string privacyPolicy;  // the maker's privacy page
    std::string moreGames;      // the maker's store page
    std::string rateUs;         // the game's store page
};

struct ServiceSettings {
    engine::NetworkReachability internet = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    int memoryMB = 4096;  // the device's memory: a phone's, whatever machine runs the game
    bool consent = true;  // what the game tells the ad SDK of the user's consent
    MediationSettings mediation;
    NetworkSettings network;
    AnalyticsSettings analytics;
    RemoteConfigSettings remoteConfig;
    LinkSettings links;

    // A setting's value by its name: an ad unit or the SDK key; empty when there is none.
    const std::string& Unit(std::string_view name) const;
};

// The defaults, with newly made ad units and SDK key: they are settings, so no value is built in.
ServiceSettings DefaultServiceSettings();

// Reads `file`; when it is absent, writes the defaults there first. Every key that cannot be used is
// reported with a warning naming the file and the key and takes its default; a file that cannot be read
// at all (or holds a NUL byte) gives the defaults. The file is never overwritten; temporary files that
// an earlier creation left, cut short, are removed. False, with `error`, when the file was absent and
// could not be created.
bool LoadServiceSettings(const std::filesystem::path& file, ServiceSettings& settings, std::string& error);

// The file's text for `settings`.
std::string SerializeServiceSettings(const ServiceSettings& settings);

// Reads settings from text (for `LoadServiceSettings` and tests); warnings name `fileName`.
ServiceSettings ParseServiceSettings(std::string_view text, std::string_view fileName);

}  // namespace services
