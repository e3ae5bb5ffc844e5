/*
 * Sets up the one ad manager and decides whether a return of focus brings an app-open ad.
 * `OnCreate` settles which instance stays, whether the device's memory allows ads, and the
 * banner's size and position. `Start` then initialises mediation, requests the first ads and
 * starts the ad network. The static flags are shared with the load and close callbacks: a closed
 * ad-network interstitial raises `OppenApp_Not_Shown`, and the next focus return that gets as far
 * as that check uses it up.
 */
#include "shell/ads/Ads_Manager.h"

#include "engine/app/Application.h"
#include "engine/app/Clock.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/scenes/Scenes.h"
#include "services/Services.h"

engine::Ref<Ads_Manager> Ads_Manager::Instance;
engine::RunStatic<bool> Ads_Manager::OppenApp_Not_Shown{false};
engine::RunStatic<Ads_Manager::RewardUserDelegate> Ads_Manager::NotifyReward{nullptr};
// The earliest possible time lets the first timed check pass, and adding five seconds to it cannot
// overflow.
engine::RunStatic<Ads_Manager::DateTime> Ads_Manager::TimeForAppOpenAds{DateTime::min()};
engine::RunStatic<bool> Ads_Manager::firstOpen{true};
engine::RunStatic<AdType> Ads_Manager::adsStatus{AdType::NoAds};
engine::RunStatic<AdLoadingStatus> Ads_Manager::smallBannerStatus{AdLoadingStatus::NotLoaded};
engine::RunStatic<AdLoadingStatus> Ads_Manager::iAdStatus{AdLoadingStatus::NotLoaded};
engine::RunStatic<bool> Ads_Manager::isSmallBannerLoaded{false};

namespace {

services::NetworkPosition NetworkPositionOf(BannerPos position) {
    switch (position) {
        case BannerPos::Top:
            return services::NetworkPosition::Top;
        case BannerPos::TopLeft:
            return services::NetworkPosition::TopLeft;
        case BannerPos::TopRight:
            return services::NetworkPosition::TopRight;
        case BannerPos::Bottom:
            return services::NetworkPosition::Bottom;
        case BannerPos::BottomLeft:
            return services::NetworkPosition::BottomLeft;
        case BannerPos::BottomRight:
            break;
    }
    // `BottomRight` leaves the switch to end here, so that every path returns a value.
    // `SetBannerPos` has turned away numbers outside the enum before this is called.
    return services::NetworkPosition::BottomRight;
}

bool IsBannerPos(BannerPos position) {
    const int value = static_cast<int>(position);
    // Relies on `BottomRight` being the last enumerator; one added after it would be refused.
    return value >= 0 && value <= static_cast<int>(BannerPos::BottomRight);
}

}  // namespace

void Ads_Manager::BindMethods(engine::MethodBinder& bind) {
    // The first two names are also the strings that the load-failure handlers hand to
    // `RetryLater`, so a rename has to change both places.
    bind("LoadInterstitial", &Ads_Manager::LoadInterstitial);
    bind("LoadRewardedVideo", &Ads_Manager::LoadRewardedVideo);
    bind("EnableBannerOneEventAgain", &Ads_Manager::EnableBannerOneEventAgain);
    bind("EnableBannerTwoEventAgain", &Ads_Manager::EnableBannerTwoEventAgain);
    bind("ShowBannerOfAdmobRecursively", &Ads_Manager::ShowBannerOfAdmobRecursively);
}

void Ads_Manager::OnCreate() {
    engine::Time::SetTimeScale(1);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // A second manager (its scene loaded again) goes at once: it never starts, so the first keeps
    // `Instance` and its ads. The steps below still run for it, as they do for the first.
    if (Instance) {
        engine::Destroy(gameObject());
    } else {
        Instance = this;
        engine::Scenes::KeepAcrossLoads(gameObject());
    }
    // With 1024 there are no ads and quality level 0; with 2048, ads and level 0; with 4096, ads
    // and the quality left as it was.
    const int memory = engine::Application::systemMemorySize();
    if (memory > 1024) {
        engine::Log::Info("QJ >> System Memory is greater than 1024, Showing Ads");
        adsStatus = AdType::Ads;
    } else {
        engine::Log::Info("QJ >> System Memory is less than or equal to 1024, Not Showing Ads");
        adsStatus = AdType::NoAds;
    }
    if (memory <= 3072) engine::QualitySettings::SetQualityLevel(0, true);
    switch (_AdmobBannerSize) {
        case BannerSize::Small:
            bannerSize = services::NetworkAdSize::Standard();
            break;
        case BannerSize::Smart:
            bannerSize = services::NetworkAdSize::Smart();
            break;
        case BannerSize::LeaderBoard:
            bannerSize = services::NetworkAdSize::Leaderboard();
            break;
        case BannerSize::Adaptive:
            // The width is read once, here, so a later change of screen width does not alter the
            // size.
            bannerSize = services::NetworkAdSize::AnchoredAdaptive(engine::Screen::width());
            break;
    }
    SetBannerPos(_AdmobBannerPos);
}

void Ads_Manager::SetBannerPos(BannerPos position) {
    // An invalid position keeps the previous one.
    if (IsBannerPos(position)) AdmobBannerPos = NetworkPositionOf(position);
}

void Ads_Manager::Start() {
    engine::Scenes::KeepAcrossLoads(gameObject());
    Instance = this;
    OppenApp_Not_Shown = false;

    services::Services& services = services::Services::Current();
    services::AdMediation& mediation = services.mediation();
    mediation.SetHasUserConsent(services.settings().consent);
    // Attached before `InitializeSdk`, so the handler is in place whenever the SDK reports.
    mediation.SdkInitialized.Attach(*this, &Ads_Manager::OnSdkInitialized);
    mediation.SetSdkKey(MaxSdkKey);
    mediation.InitializeSdk();

    if (!isAdmobBanner) LoadSmallBanner();
    LoadSmallBanner2();
    if (!isAdmobAppOpen) LoadAppOpen();
    LoadMediumBanner();
    LoadInterstitial();
    StartAdmob();
}

void Ads_Manager::OnDisable() {
    // Clearing the status and the loaded flag lets `LoadAdmobSmallBanner` make a new request, also
    // after one that was left at `Loading`.
    if (banner) banner->Destroy();
    smallBannerStatus = AdLoadingStatus::NotLoaded;
    isSmallBannerLoaded = false;
}

bool Ads_Manager::InternetReachable() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void Ads_Manager::ResumeGame() {
    // Sets plain running values; nothing saved earlier is restored.
    engine::AudioListener::SetPause(false);
    engine::Time::SetTimeScale(1);
}

void Ads_Manager::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) return;
    ResumeGame();
    if (firstOpen) return;  // the first app-open ad is shown when it loads
    // The flag skips one return and leaves the stored time alone.
    if (OppenApp_Not_Shown) {
        OppenApp_Not_Shown = false;
        return;
    }
    const DateTime now = engine::Clock::Now();
    // After a check passed at 12:00:00, a return at 12:00:05 is skipped and one at 12:00:06 goes
    // on. Skipped returns do not move the stored time, so frequent switching cannot push the next
    // ad further away.
    if (now <= TimeForAppOpenAds.get() + std::chrono::seconds(5)) return;
    // Stored before the show call, so the five seconds count from this check whatever that call
    // does.
    TimeForAppOpenAds = now;
    if (isAdmobAppOpen) {
        engine::Log::Info("QJ >> Focus is back: the ad-network app-open ad.");
        ShowAdmobAppOpenAd();
    } else {
        ShowAppOpen();
    }
}
