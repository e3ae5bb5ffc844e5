#pragma once
// The one ad manager: every advertisement of the game, from the ad-mediation service (banners, a medium
// rectangle, interstitials, rewarded videos, app-open ads) and the ad-network service (a banner,
// interstitials, app-open ads), with their loading, showing, focus-return rule and revenue reports.
// It lives on an object that survives scene loads and is reached through `Instance`.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/RunStatic.h"
#include "services/AdMediation.h"
#include "services/AdNetwork.h"

enum class AdLoadingStatus { NotLoaded, Loading, Loaded, NoInventory };
enum class AdType { NoAds, Ads };
enum class BannerSize { Small, Smart, LeaderBoard, Adaptive };
enum class BannerPos { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

// The ad-network ad units.
struct AdmobId {
    std::string ADMOB_APP_ID;
    std::string ADMOB_BANNER_AD_ID;
    std::string ADMOB_INTERTITIAL_AD_ID;
    std::string ADMOB_AppOpen_AD_ID;
};

class Ads_Manager : public engine::Behaviour {
    ENGINE_COMPONENT(Ads_Manager)
public:
    using RewardUserDelegate = std::function<void()>;
    using DateTime = std::chrono::system_clock::time_point;

    static engine::Ref<Ads_Manager> Instance;
    static engine::RunStatic<bool> OppenApp_Not_Shown;  // skip the app-open ad at the next focus return
    static engine::RunStatic<RewardUserDelegate> NotifyReward;
    static engine::RunStatic<DateTime> TimeForAppOpenAds;  // UTC, of the last passed app-open check
    static engine::RunStatic<bool> firstOpen;              // no app-open ad has loaded yet in this run
    static engine::RunStatic<AdType> adsStatus;
    static engine::RunStatic<AdLoadingStatus> smallBannerStatus;
    static engine::RunStatic<AdLoadingStatus> iAdStatus;
    static engine::RunStatic<bool> isSmallBannerLoaded;

    bool isShowBanner = false;  // show a small banner as soon as it loads
    // The mediation SDK key and ad units: settings, set by the scene from the services' settings.
    std::string MaxSdkKey;
    std::string LovinBanner, LovinBanner2, LovinMRec, LovinInterstitial, LovinRewarded, LovinAppOpen;
    services::MediationPosition _BannerPosition = services::MediationPosition::TopCenter;
    services::MediationPosition _BannerPosition2 = services::MediationPosition::TopCenter;
    services::MediationPosition _MRecPosition = services::MediationPosition::BottomLeft;
    // Loaded flags of small banner 1, small banner 2 and the medium rectangle; the shows require them.
    bool isBannerShowing = false;
    bool isBanner2Showing = false;
    bool isMRecShowing = false;
    int interstitialRetryAttempt = 0;  // failed loads in a row
    int rewardedRetryAttempt = 0;
    bool isAdmobBanner = false;   // the small banner comes from the ad network
    bool isAdmobAppOpen = false;  // the app-open ad comes from the ad network
    services::NetworkPosition AdmobBannerPos = services::NetworkPosition::Top;
    BannerPos _AdmobBannerPos = BannerPos::Top;
    BannerSize _AdmobBannerSize = BannerSize::Small;
    services::NetworkAdSize bannerSize;  // unset (no kind) until creation maps `_AdmobBannerSize`
    AdmobId ADMOB_ID;
    bool isAdmobInitialized = false;
    bool isAdmobBannerInitialized = false;
    std::shared_ptr<services::NetworkBannerView> banner;
    std::shared_ptr<services::NetworkFullScreenAd> interstitialAd;
    std::shared_ptr<services::NetworkFullScreenAd> appOpenAd;
    std::chrono::seconds APPOPEN_TIMEOUT = std::chrono::hours(4);
    DateTime appOpenExpireTime{};  // local
    // Remote values.
    std::int64_t morvaleOccurance = 2;
    bool morvaleNeedAppOpen = true;
    std::int64_t morvale_revenue_multiplier = 1;  // multiplies every reported revenue
    bool morvale_needBanner = true;               // gates small banner 2 and the ad-network banner
    // Banner revenue reports: the throttle, and the unit and revenue of the last one.
    bool showEventBanner = true;
    double rev = 0;
    std::string id;
    bool admobBannerShow = false;  // the ad-network banner has loaded

    static void BindMethods(engine::MethodBinder& bind);
    void OnCreate() override;
    void Start() override;
    void OnDisable() override;
    void OnFocusChanged(bool hasFocus) override;

    // Loading.
    void LoadInterstitial();
    void LoadRewardedVideo();
    void LoadAppOpen();
    void LoadSmallBanner();
    void LoadSmallBanner2();
    void LoadMediumBanner();
    void LoadAdmobInterstitial();
    void LoadAdmobSmallBanner();
    void LoadAdmobAppOpenAd();
    bool IsInterstitialAdReady() const;
    bool IsInterstitialAdAvailable() const { return IsInterstitialAdReady(); }
    bool IsAppOpenAdAvailable() const;
    bool IsBannerAdAvailable() const { return banner != nullptr; }
    bool IsAdmobSmallBannerReady() const { return isSmallBannerLoaded; }
    void SetBannerPos(BannerPos position);

    // Showing.
    void ShowSmallBanner();
    void ShowSmallBanner2();
    void HideSmallBanner();
    void HideSmallBanner2();
    void ResetBannerPos(services::MediationPosition position);
    void ResetBanner2Pos(services::MediationPosition position);
    void ShowMediumBanner();
    void HideMediumBanner();
    void ResetMediumBannerPos(services::MediationPosition position);
    void ShowInterstitial();
    void ShowAdmobInterstitial();
    bool ShowRewardedVideo();
    void ShowRewardedVideo(RewardUserDelegate callback);
    void ShowRewardedVideoMethod();
    void ShowAppOpen();
    void ShowAdmobAppOpenAd();
    void ShowAdmobSmallBanner();
    void ShowAdmobSmallBanner(BannerPos position);
    void HideAdmobSmallBanner();
    void ShowBannerOfAdmobRecursively();

private:
    // Set-up.
    void OnSdkInitialized();
    void StartAdmob();
    void OnAdmobInitialized(const services::AdapterStatusMap& adapters);
    void OnAdmobAdapterReady(const std::string& className);
    void AttachBannerCallbacks();
    void AttachBanner2Callbacks();
    void AttachMRecCallbacks();
    void AttachInterstitialCallbacks();
    void AttachRewardedCallbacks();
    void AttachAppOpenCallbacks();
    void CreateSmallBanner(const std::string& unit, services::MediationPosition position);
    void MoveBanner(const std::string& unit, services::MediationPosition position);
    void RequestAdmobBanner(const std::string& unit);
    void AttachAdmobBannerEvents();
    void OnAdmobInterstitialLoaded(std::shared_ptr<services::NetworkFullScreenAd> ad,
                                   const services::NetworkError* error);
    void ReportAdmobPaidEvents(const std::shared_ptr<services::NetworkFullScreenAd>& ad, const std::string& unit,
                               const char* logged, const char* format);
    void OnAdmobAppOpenLoaded(std::shared_ptr<services::NetworkFullScreenAd> ad, const services::NetworkError* error);
    void RetryLater(int& attempt, const char* load);
    void EnableBannerOneEventAgain();
    void EnableBannerTwoEventAgain();

    // Mediation callbacks.
    void OnBannerLoaded(const std::string& unit, const services::AdInfo& info);
    void OnBannerLoadFailed(const std::string& unit, const services::AdError& error);
    void OnBannerClicked(const std::string& unit, const services::AdInfo& info);
    void OnBannerRevenuePaid(const std::string& unit, const services::AdInfo& info);
    void OnBanner2Loaded(const std::string& unit, const services::AdInfo& info);
    void OnBanner2LoadFailed(const std::string& unit, const services::AdError& error);
    void OnBanner2Clicked(const std::string& unit, const services::AdInfo& info);
    void OnBanner2RevenuePaid(const std::string& unit, const services::AdInfo& info);
    void OnMRecLoaded(const std::string& unit, const services::AdInfo& info);
    void OnMRecLoadFailed(const std::string& unit, const services::AdError& error);
    void OnMRecClicked(const std::string& unit, const services::AdInfo& info);
    void OnMRecRevenuePaid(const std::string& unit, const services::AdInfo& info);
    void OnInterstitialLoaded(const std::string& unit, const services::AdInfo& info);
    void OnInterstitialLoadFailed(const std::string& unit, const services::AdError& error);
    void OnInterstitialDisplayFailed(const std::string& unit, const services::AdError& error,
                                     const services::AdInfo& info);
    void OnInterstitialHidden(const std::string& unit, const services::AdInfo& info);
    void OnInterstitialClicked(const std::string& unit, const services::AdInfo& info);
    void OnInterstitialRevenuePaid(const std::string& unit, const services::AdInfo& info);
    void OnRewardedLoaded(const std::string& unit, const services::AdInfo& info);
    void OnRewardedLoadFailed(const std::string& unit, const services::AdError& error);
    void OnRewardedDisplayFailed(const std::string& unit, const services::AdError& error, const services::AdInfo& info);
    void OnRewardedHidden(const std::string& unit, const services::AdInfo& info);
    void OnRewardedClicked(const std::string& unit, const services::AdInfo& info);
    void OnRewardedReceivedReward(const std::string& unit, const services::Reward& reward,
                                  const services::AdInfo& info);
    void OnRewardedRevenuePaid(const std::string& unit, const services::AdInfo& info);
    void OnAppOpenLoaded(const std::string& unit, const services::AdInfo& info);
    void OnAppOpenHidden(const std::string& unit, const services::AdInfo& info);
    void OnAppOpenClicked(const std::string& unit, const services::AdInfo& info);
    void OnAppOpenRevenuePaid(const std::string& unit, const services::AdInfo& info);
    bool BannerRevenueIsNew(const std::string& unit, const services::AdInfo& info, const char* enableAgain);

    // Ad-network banner callbacks.
    void OnAdmobBannerLoaded();
    void OnAdmobBannerLoadFailed(const services::NetworkError& error);
    void OnAdmobBannerImpression();
    void OnAdmobBannerClicked();
    void OnAdmobBannerOpened();
    void OnAdmobBannerClosed();
    void OnAdmobBannerPaid(const services::AdValue& value);

    // Revenue reports.
    static void LogPaidAd(const std::string& unit, const services::AdInfo& info);
    void ReportMediationRevenue(const services::AdInfo& info, const std::string& adEvent = "");
    void ReportAdmobRevenue(const services::AdValue* value, const services::ResponseInfo* response,
                            const std::string& unit, const std::string& format);
    static void ResumeGame();
    // By carrier data or a local network: what both SDKs' paths ask.
    static bool InternetReachable();
};
