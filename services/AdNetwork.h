#pragma once
// Stands in for the ad-network SDK: its start with the adapters' status, a banner view, and
// interstitial and app-open ads loaded as objects, each with its callbacks.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "services/ServiceEvent.h"
#include "services/ServiceSettings.h"

namespace engine {
class Component;
}

namespace services {

class Services;
class AdNetwork;

enum class NetworkPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
const char* PositionName(NetworkPosition position);

struct NetworkAdSize {
    std::string kind;  // "standard", "smart", "leaderboard", "anchored-adaptive"
    int width = 0;     // density-independent pixels; 0 for the full width
    int height = 0;
    static NetworkAdSize Standard() { return {"standard", 320, 50}; }
    static NetworkAdSize Smart() { return {"smart", 0, 50}; }
    static NetworkAdSize Leaderboard() { return {"leaderboard", 728, 90}; }
    // For the current orientation, at `width`.
    static NetworkAdSize AnchoredAdaptive(int width);
};

struct AdValue {
    std::string currencyCode;
    std::int64_t valueMicros = 0;
};
struct ResponseInfo {
    std::string adSourceName;
    std::string adapterClassName;
};
struct NetworkError {
    std::string message;
};
struct AdapterStatus {
    bool ready = false;
    std::string description;
};
using AdapterStatusMap = std::map<std::string, AdapterStatus>;

class NetworkBannerView : public std::enable_shared_from_this<NetworkBannerView> {
public:
    NetworkBannerView(AdNetwork& network, std::string unit, NetworkAdSize size, NetworkPosition position);

    void Load();  // with an empty request
    void Show();
    void Hide();
    void SetPosition(NetworkPosition position);
    void Destroy();

    ServiceEvent<> Loaded{"banner loaded"};
    ServiceEvent<const NetworkError&> LoadFailed{"banner load failed"};
    ServiceEvent<> Impression{"banner impression"};
    ServiceEvent<> Clicked{"banner clicked"};
    ServiceEvent<> Opened{"banner opened"};
    ServiceEvent<> Closed{"banner closed"};
    ServiceEvent<const AdValue&> Paid{"banner paid"};

    ResponseInfo responseInfo() const;
    NetworkPosition position() const { return position_; }

private:
    friend class AdNetwork;
    void FinishLoad();
    void Display();

    AdNetwork& network_;
    std::string unit_;
    NetworkAdSize size_;
    NetworkPosition position_;
    bool shown_ = false;
    bool loading_ = false;
    bool loaded_ = false;
    bool displayed_ = false;
    bool destroyed_ = false;
};

// An interstitial or app-open ad, loaded and ready to show once.
class NetworkFullScreenAd : public std::enable_shared_from_this<NetworkFullScreenAd> {
public:
    NetworkFullScreenAd(AdNetwork& network, AdFormat format, std::string unit);

    bool CanShowAd() const;
    void Show();
    void Destroy();

    ServiceEvent<> Opened{"ad opened"};
    ServiceEvent<> Closed{"ad closed"};
    ServiceEvent<> Impression{"ad impression"};
    ServiceEvent<> Clicked{"ad clicked"};
    ServiceEvent<const NetworkError&> FailedToShow{"ad failed to show"};
    ServiceEvent<const AdValue&> Paid{"ad paid"};

    ResponseInfo responseInfo() const;

private:
    friend class AdNetwork;

    AdNetwork& network_;
    AdFormat format_;
    std::string unit_;
    bool shown_ = false;
    bool destroyed_ = false;
};

using FullScreenLoaded = std::function<void(std::shared_ptr<NetworkFullScreenAd>, const NetworkError*)>;

class AdNetwork {
public:
    explicit AdNetwork(Services& services) : services_(services) {}

    // `done` gets the status of every adapter, on behalf of `owner` (skipped when it is gone).
    void Initialize(engine::Component& owner, std::function<void(const AdapterStatusMap&)> done);

    std::shared_ptr<NetworkBannerView> CreateBanner(const std::string& unit, const NetworkAdSize& size,
                                                    NetworkPosition position);
    // `done` gets the ad, or no ad and an error.
    void LoadInterstitial(engine::Component& owner, const std::string& unit, FullScreenLoaded done) {
        LoadFullScreen(AdFormat::Interstitial, owner, unit, std::move(done));
    }
    void LoadAppOpenAd(engine::Component& owner, const std::string& unit, FullScreenLoaded done) {
        LoadFullScreen(AdFormat::AppOpen, owner, unit, std::move(done));
    }

    // What the player does: taps the full-screen ad on screen, or the shown banner.
    void PlayerTaps(AdFormat format);

private:
    friend class NetworkBannerView;
    friend class NetworkFullScreenAd;

    void LoadFullScreen(AdFormat format, engine::Component& owner, const std::string& unit, FullScreenLoaded done);
    void Record(std::string_view call, std::string_view unit, const nlohmann::ordered_json& params);
    const FormatSettings& FormatOf(AdFormat format) const;
    bool Fills(AdFormat format, const std::string& unit) const;
    AdValue ValueOf(AdFormat format) const;
    ResponseInfo Response() const;

    Services& services_;
    std::weak_ptr<NetworkBannerView> banner_;     // the last one made
    std::weak_ptr<NetworkFullScreenAd> showing_;  // on screen
};

}  // namespace services
