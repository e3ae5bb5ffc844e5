#pragma once
// Stands in for the ad-mediation SDK: banner views and a medium rectangle, interstitials, rewarded
// videos and app-open ads, with their load, show, click and revenue callbacks.
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "services/ServiceEvent.h"
#include "services/ServiceSettings.h"

namespace services {

class Services;

enum class MediationPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
const char* PositionName(MediationPosition position);

// What every callback tells of its ad.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;  // the format's name: "banner", "mrec", "interstitial", ...
    std::string networkName;
    double revenue = 0;  // of one impression, in US dollars
};

enum class AdErrorCode { NoFill, NoNetwork, AdNotReady, FullscreenAdAlreadyShowing };
const char* ErrorCodeName(AdErrorCode code);
struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
};

struct Reward {
    std::string label;
    int amount = 0;
};

// The callbacks of one format. The banner set serves every banner unit.
struct MediationEvents {
    ServiceEvent<const std::string&, const AdInfo&> Loaded{"ad loaded"};
    ServiceEvent<const std::string&, const AdError&> LoadFailed{"ad load failed"};
    ServiceEvent<const std::string&, const AdError&, const AdInfo&> DisplayFailed{"ad display failed"};
    ServiceEvent<const std::string&, const AdInfo&> Clicked{"ad clicked"};
    ServiceEvent<const std::string&, const AdInfo&> Hidden{"ad hidden"};
    ServiceEvent<const std::string&, const Reward&, const AdInfo&> ReceivedReward{"ad reward"};
    ServiceEvent<const std::string&, const AdInfo&> RevenuePaid{"ad revenue paid"};
};

class AdMediation {
public:
    explicit AdMediation(Services& services) : services_(services) {}

    // Set-up. Loads asked for before the SDK is initialised start once it is.
    void SetHasUserConsent(bool consent);
    void SetSdkKey(const std::string& key);
    void InitializeSdk();
    ServiceEvent<> SdkInitialized{"SDK initialised"};

    // Banner views (one per unit) and the medium rectangle: a view loads once created, and loads a new
    // ad every refresh while shown, or until a load succeeds. Each ad pays once, when first on screen.
    void CreateBanner(const std::string& unit, MediationPosition position);
    void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
    void SetBannerWidth(const std::string& unit, float width);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    void UpdateBannerPosition(const std::string& unit, MediationPosition position);
    void CreateMRec(const std::string& unit, MediationPosition position);
    void ShowMRec(const std::string& unit);
    void HideMRec(const std::string& unit);
    void UpdateMRecPosition(const std::string& unit, MediationPosition position);

    // Full-screen formats: an ad once loaded is shown once; while on screen the game is paused.
    void LoadInterstitial(const std::string& unit) { Load(AdFormat::Interstitial, unit); }
    bool IsInterstitialReady(const std::string& unit) { return IsReady(AdFormat::Interstitial, unit); }
    void ShowInterstitial(const std::string& unit) { Show(AdFormat::Interstitial, unit); }
    void LoadRewardedAd(const std::string& unit) { Load(AdFormat::Rewarded, unit); }
    bool IsRewardedAdReady(const std::string& unit) { return IsReady(AdFormat::Rewarded, unit); }
    void ShowRewardedAd(const std::string& unit) { Show(AdFormat::Rewarded, unit); }
    void LoadAppOpenAd(const std::string& unit) { Load(AdFormat::AppOpen, unit); }
    bool IsAppOpenAdReady(const std::string& unit) { return IsReady(AdFormat::AppOpen, unit); }
    void ShowAppOpenAd(const std::string& unit) { Show(AdFormat::AppOpen, unit); }

    MediationEvents Banner, MRec, Interstitial, Rewarded, AppOpen;

    // What the player does: taps the full-screen ad of that format, or the first shown banner view of it.
    void PlayerTaps(AdFormat format);

    // What the SDK was told of the consent, and whether a view is on screen.
    bool consent() const { return consent_; }
    bool IsViewShown(const std::string& unit) const;

private:
    struct View {
        AdFormat format = AdFormat::Banner;
        MediationPosition position = MediationPosition::TopCenter;
        std::uint64_t serial = 0;  // a view made again for the unit is another view
        bool shown = false;
        bool loading = false;
        bool loaded = false;
        bool displayed = false;  // the loaded ad has been on screen
        std::map<std::string, std::string> extras;
        float width = 0;
    };
    struct FullScreenAd {
        bool loading = false;
        bool ready = false;
    };

    MediationEvents& EventsOf(AdFormat format);
    const FormatSettings& FormatOf(AdFormat format) const;
    AdInfo InfoFor(AdFormat format, const std::string& unit) const;
    bool Fills(AdFormat format, const std::string& unit) const;
    void WhenInitialized(std::function<void()> start);
    void Record(std::string_view call, std::string_view unit, const nlohmann::ordered_json& params);

    void CreateView(AdFormat format, const std::string& unit, MediationPosition position);
    void SetShown(AdFormat format, const std::string& unit, bool shown);
    void SetPosition(AdFormat format, const std::string& unit, MediationPosition position);
    void LoadView(const std::string& unit, std::uint64_t serial);
    void FinishViewLoad(const std::string& unit, std::uint64_t serial);
    void RefreshView(const std::string& unit, std::uint64_t serial);
    void Display(const std::string& unit, View& view);
    View* FindView(const std::string& unit, std::uint64_t serial);

    void Load(AdFormat format, const std::string& unit);
    bool IsReady(AdFormat format, const std::string& unit);
    void Show(AdFormat format, const std::string& unit);
    void FinishLoad(AdFormat format, const std::string& unit);
    void Close(AdFormat format, const std::string& unit);

    Services& services_;
    std::map<std::string, View> views_;
    std::map<std::string, FullScreenAd> ads_;
    std::vector<std::function<void()>> waitingForInit_;
    std::string showingUnit_;  // of the full-screen ad on screen
    AdFormat showingFormat_ = AdFormat::Interstitial;
    std::uint64_t nextSerial_ = 1;
    bool initializing_ = false;
    bool initialized_ = false;
    bool consent_ = false;
};

}  // namespace services
