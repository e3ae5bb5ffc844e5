// The ad manager's set-up of both SDKs and the loading of every format, with its callbacks and retries.
#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/app/Clock.h"
#include "engine/log/Log.h"
#include "services/Services.h"
#include "shell/ads/Ads_Manager.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"

namespace {

services::AdMediation& Mediation() { return services::Services::Current().mediation(); }
services::AdNetwork& Network() { return services::Services::Current().network(); }

void SendAdEvent(const char* name) {
    // Without a handler instance the event is dropped, not queued.
    if (KWZ_FirebaseHandler::Instance) KWZ_FirebaseHandler::Instance->DesignEvent(name);
}

}  // namespace

// The mediation SDK.

void Ads_Manager::OnSdkInitialized() {
    engine::Log::Info("InitSuccess");
    if (!InternetReachable()) return;  // no callback and no rewarded video for the whole run
    // These handlers set the loaded flags that the small banners and the medium rectangle need
    // before they can be shown. When the ad network supplies the banner, none of the three sets is
    // attached.
    if (!isAdmobBanner) {
        AttachBannerCallbacks();
        AttachBanner2Callbacks();
        AttachMRecCallbacks();
    }
    if (!isAdmobAppOpen) AttachAppOpenCallbacks();
    AttachInterstitialCallbacks();
    AttachRewardedCallbacks();
    // The first rewarded load waits until here, so that its result, good or bad, finds the
    // handlers attached. A failure can then start the retry chain.
    LoadRewardedVideo();
}

// The SDK raises one set of banner events for every banner unit, and both banner callback sets listen
// to it without looking at the unit: so a load of either banner marks both loaded and sends both
// "banner_shown_right" and "banner_shown_left", which the analytics dashboards count on.
void Ads_Manager::AttachBannerCallbacks() {
    services::MediationEvents& events = Mediation().Banner;
    events.Loaded.Attach(*this, &Ads_Manager::OnBannerLoaded);
    events.LoadFailed.Attach(*this, &Ads_Manager::OnBannerLoadFailed);
    events.Clicked.Attach(*this, &Ads_Manager::OnBannerClicked);
    // Taken off before it is put on, so that running the set-up again does not leave the handler
    // registered twice and report one payment two times. The other revenue handlers follow the
    // same pattern.
    events.RevenuePaid.Detach(*this, &Ads_Manager::OnBannerRevenuePaid);
    events.RevenuePaid.Attach(*this, &Ads_Manager::OnBannerRevenuePaid);
}

void Ads_Manager::AttachBanner2Callbacks() {
    services::MediationEvents& events = Mediation().Banner;
    events.Loaded.Attach(*this, &Ads_Manager::OnBanner2Loaded);
    events.LoadFailed.Attach(*this, &Ads_Manager::OnBanner2LoadFailed);
    events.Clicked.Attach(*this, &Ads_Manager::OnBanner2Clicked);
    events.RevenuePaid.Detach(*this, &Ads_Manager::OnBanner2RevenuePaid);
    events.RevenuePaid.Attach(*this, &Ads_Manager::OnBanner2RevenuePaid);
}

void Ads_Manager::AttachMRecCallbacks() {
    services::MediationEvents& events = Mediation().MRec;
    events.Loaded.Attach(*this, &Ads_Manager::OnMRecLoaded);
    events.LoadFailed.Attach(*this, &Ads_Manager::OnMRecLoadFailed);
    events.Clicked.Attach(*this, &Ads_Manager::OnMRecClicked);
    events.RevenuePaid.Detach(*this, &Ads_Manager::OnMRecRevenuePaid);
    events.RevenuePaid.Attach(*this, &Ads_Manager::OnMRecRevenuePaid);
}

void Ads_Manager::AttachInterstitialCallbacks() {
    services::MediationEvents& events = Mediation().Interstitial;
    events.Loaded.Attach(*this, &Ads_Manager::OnInterstitialLoaded);
    events.LoadFailed.Attach(*this, &Ads_Manager::OnInterstitialLoadFailed);
    // A display failure and a load failure have separate handlers: the first reloads at once, the
    // second waits longer after each failure.
    events.DisplayFailed.Attach(*this, &Ads_Manager::OnInterstitialDisplayFailed);
    events.Hidden.Attach(*this, &Ads_Manager::OnInterstitialHidden);
    events.Clicked.Attach(*this, &Ads_Manager::OnInterstitialClicked);
    events.RevenuePaid.Detach(*this, &Ads_Manager::OnInterstitialRevenuePaid);
    events.RevenuePaid.Attach(*this, &Ads_Manager::OnInterstitialRevenuePaid);
}

void Ads_Manager::AttachRewardedCallbacks() {
    services::MediationEvents& events = Mediation().Rewarded;
    events.Loaded.Attach(*this, &Ads_Manager::OnRewardedLoaded);
    events.LoadFailed.Attach(*this, &Ads_Manager::OnRewardedLoadFailed);
    events.DisplayFailed.Attach(*this, &Ads_Manager::OnRewardedDisplayFailed);
    events.Hidden.Attach(*this, &Ads_Manager::OnRewardedHidden);
    events.Clicked.Attach(*this, &Ads_Manager::OnRewardedClicked);
    events.ReceivedReward.Attach(*this, &Ads_Manager::OnRewardedReceivedReward);
    events.RevenuePaid.Detach(*this, &Ads_Manager::OnRewardedRevenuePaid);
    events.RevenuePaid.Attach(*this, &Ads_Manager::OnRewardedRevenuePaid);
}

void Ads_Manager::AttachAppOpenCallbacks() {
    services::MediationEvents& events = Mediation().AppOpen;
    events.Loaded.Attach(*this, &Ads_Manager::OnAppOpenLoaded);
    events.Hidden.Attach(*this, &Ads_Manager::OnAppOpenHidden);
    events.Clicked.Attach(*this, &Ads_Manager::OnAppOpenClicked);
    events.RevenuePaid.Detach(*this, &Ads_Manager::OnAppOpenRevenuePaid);
    events.RevenuePaid.Attach(*this, &Ads_Manager::OnAppOpenRevenuePaid);
}

void Ads_Manager::LoadSmallBanner() { CreateSmallBanner(LovinBanner, _BannerPosition); }

void Ads_Manager::LoadSmallBanner2() { CreateSmallBanner(LovinBanner2, _BannerPosition2); }

void Ads_Manager::CreateSmallBanner(const std::string& unit, services::MediationPosition position) {
    services::AdMediation& mediation = Mediation();
    // The two calls below address the banner by its unit, so it is created first. Adaptive sizing
    // is turned off and the width fixed at 300 for both small banners.
    mediation.CreateBanner(unit, position);
    mediation.SetBannerExtraParameter(unit, "adaptive_banner", "false");
    mediation.SetBannerWidth(unit, 300);
    engine::Log::Info("Initialized Banner");
}

void Ads_Manager::LoadMediumBanner() { Mediation().CreateMRec(LovinMRec, services::MediationPosition::BottomLeft); }

void Ads_Manager::LoadInterstitial() {
    // Offline, no request is made, so no failure callback follows and no retry is scheduled from
    // here. The same holds for the rewarded and app-open loads below.
    if (InternetReachable()) Mediation().LoadInterstitial(LovinInterstitial);
}

void Ads_Manager::LoadRewardedVideo() {
    if (InternetReachable()) Mediation().LoadRewardedAd(LovinRewarded);
}

void Ads_Manager::LoadAppOpen() {
    if (InternetReachable()) Mediation().LoadAppOpenAd(LovinAppOpen);
}

// 2, 4, 8, 16, 32, 64, 64 ... seconds after failures in a row.
void Ads_Manager::RetryLater(int& attempt, const char* load) {
    // The count rises before the delay is worked out, so the first failure gives 2 to the power 1,
    // or 2 seconds. Only the exponent is capped: the tenth failure in a row stores 10 but waits 64
    // seconds. `attempt` is a reference, so each format keeps its own count, and `load` must be a
    // name bound in `BindMethods`.
    ++attempt;
    Invoke(load, static_cast<float>(std::pow(2.0, std::min(6, attempt))));
}

void Ads_Manager::OnBannerLoaded(const std::string&, const services::AdInfo&) {
    SendAdEvent("banner_shown_right");
    engine::Log::Info("Banner ad loaded");
    // Set before the show calls, which require it. Banner 2 has its own flag, set in
    // `OnBanner2Loaded`, and that handler asks for banner 2 to be shown again once the flag is up.
    isBannerShowing = true;
    if (!isShowBanner) return;
    ShowSmallBanner();
    ShowSmallBanner2();
}

void Ads_Manager::OnBannerLoadFailed(const std::string&, const services::AdError& error) {
    engine::Log::Info(std::string("Banner ad failed to load with error code: ") + services::ErrorCodeName(error.code));
    // Both failure handlers also hear every banner unit, so a failed load of one banner clears the
    // flags of both.
    isBannerShowing = false;
}

void Ads_Manager::OnBanner2Loaded(const std::string&, const services::AdInfo&) {
    SendAdEvent("banner_shown_left");
    engine::Log::Info("Banner ad loaded");
    isBanner2Showing = true;
    if (isShowBanner) ShowSmallBanner2();
}

void Ads_Manager::OnBanner2LoadFailed(const std::string&, const services::AdError& error) {
    engine::Log::Info(std::string("Banner ad failed to load with error code: ") + services::ErrorCodeName(error.code));
    isBanner2Showing = false;
}

void Ads_Manager::OnMRecLoaded(const std::string&, const services::AdInfo&) {
    engine::Log::Info("MRec ad loaded");
    // Loading only raises the flag; this handler does not put the rectangle on screen. The event
    // below is therefore sent once per load.
    isMRecShowing = true;
    SendAdEvent("medium_banner_shown");
}

void Ads_Manager::OnMRecLoadFailed(const std::string&, const services::AdError& error) {
    engine::Log::Info(std::string("MRec ad failed to load with error code: ") + services::ErrorCodeName(error.code));
    isMRecShowing = false;
}

void Ads_Manager::OnInterstitialLoaded(const std::string&, const services::AdInfo&) {
    engine::Log::Info("Interstitial loaded");
    // A success ends the run of failures: after waits of 2, 4 and 8 seconds, the next failure
    // waits 2 again.
    interstitialRetryAttempt = 0;
}

void Ads_Manager::OnInterstitialLoadFailed(const std::string&, const services::AdError& error) {
    RetryLater(interstitialRetryAttempt, "LoadInterstitial");
    engine::Log::Info(std::string("Interstitial failed to load with error code: ") +
                      services::ErrorCodeName(error.code));
}

void Ads_Manager::OnInterstitialDisplayFailed(const std::string&, const services::AdError& error,
                                              const services::AdInfo&) {
    engine::Log::Info(std::string("Interstitial failed to display with error code: ") +
                      services::ErrorCodeName(error.code));
    // Asks for a replacement at once, without a delay. If that load fails too,
    // `OnInterstitialLoadFailed` takes over with its growing waits.
    LoadInterstitial();
}

void Ads_Manager::OnRewardedLoaded(const std::string&, const services::AdInfo&) {
    engine::Log::Info("Rewarded ad loaded");
    // Counted apart from the interstitial's failures, so trouble with one format does not lengthen
    // the waits of the other.
    rewardedRetryAttempt = 0;
}

void Ads_Manager::OnRewardedLoadFailed(const std::string&, const services::AdError& error) {
    RetryLater(rewardedRetryAttempt, "LoadRewardedVideo");
    engine::Log::Info(std::string("Rewarded ad failed to load with error code: ") +
                      services::ErrorCodeName(error.code));
    // Runs after every failed load, retries included, and sets the time scale to 1 and the audio
    // on whatever they were before.
    ResumeGame();
}

void Ads_Manager::OnRewardedDisplayFailed(const std::string&, const services::AdError& error, const services::AdInfo&) {
    engine::Log::Info(std::string("Rewarded ad failed to display with error code: ") +
                      services::ErrorCodeName(error.code));
    LoadRewardedVideo();
}

void Ads_Manager::OnAppOpenLoaded(const std::string&, const services::AdInfo&) {
    // Only the first app-open ad of the run shows itself on loading; later ones wait for
    // `OnFocusChanged`, which shows none while this flag is set. The ad-network loader shares the
    // flag, so whichever source loads first uses it up.
    if (!firstOpen) return;
    firstOpen = false;
    engine::Log::Info("FirstOpen AppOpen Ad");
    ShowAppOpen();
}

// Both methods reopen the same throttle, since the two small banners share one flag. They are
// bound under separate names so that either can be invoked by name.
void Ads_Manager::EnableBannerOneEventAgain() { showEventBanner = true; }
void Ads_Manager::EnableBannerTwoEventAgain() { showEventBanner = true; }

// The ad-network SDK.

void Ads_Manager::StartAdmob() {
    Network().Initialize(*this, [this](const services::AdapterStatusMap& adapters) { OnAdmobInitialized(adapters); });
}

void Ads_Manager::OnAdmobInitialized(const services::AdapterStatusMap& adapters) {
    for (const auto& [className, status] : adapters) {
        // An adapter that is not ready is only logged. The ads are started by the ready one that
        // `OnAdmobAdapterReady` recognises.
        if (!status.ready) {
            engine::Log::Info("QJ >> Adapter: " + status.description + " not ready.Name=" + className);
        } else {
            engine::Log::Info("QJ >> Adapter: " + className + " is initialized.");
            OnAdmobAdapterReady(className);
        }
    }
}

void Ads_Manager::OnAdmobAdapterReady(const std::string& className) {
    // Matches part of the class name, so `com.google.android.gms.ads.MobileAds` passes whatever
    // its package prefix. Other adapters are logged by the caller and start nothing.
    if (className.find("MobileAds") == std::string::npos) return;
    // Must be set before the loads below, as each of them returns at once while it is false.
    isAdmobInitialized = true;
    isAdmobBannerInitialized = true;
    if (isAdmobBanner) LoadAdmobSmallBanner();
    if (isAdmobAppOpen) LoadAdmobAppOpenAd();
    LoadAdmobInterstitial();
}

void Ads_Manager::LoadAdmobSmallBanner() {
    // `NoInventory` is not among the refusals, so a banner that failed to load can be requested
    // again.
    if (!isAdmobInitialized || isSmallBannerLoaded || smallBannerStatus == AdLoadingStatus::Loading ||
        adsStatus != AdType::Ads) {
        engine::Log::Info(
            "QJ >> No ad-network banner requested: not initialised, loaded or loading already, or no ads.");
        return;
    }
    if (!InternetReachable()) return;
    // Set only after the connection check. An offline attempt would otherwise leave the status at
    // `Loading`, and later calls would be refused although no request was under way.
    smallBannerStatus = AdLoadingStatus::Loading;
    RequestAdmobBanner(ADMOB_ID.ADMOB_BANNER_AD_ID);
}

void Ads_Manager::RequestAdmobBanner(const std::string& unit) {
    if (!morvale_needBanner) return;  // stays Loading until the manager's object is disabled
    if (banner) {
        engine::Log::Info("QJ >> Destroying the old ad-network banner.");
        // The old view is destroyed before its pointer is overwritten, as the manager has no other
        // hold on it.
        banner->Destroy();
    }
    banner = Network().CreateBanner(unit, bannerSize, AdmobBannerPos);
    // The handlers belong to this view, so each new banner needs them again, and they go on before
    // `Load` so that its result cannot be missed.
    AttachAdmobBannerEvents();
    engine::Log::Info("QJ >> Requesting the ad-network banner.");
    banner->Load();
}

void Ads_Manager::AttachAdmobBannerEvents() {
    banner->Loaded.Attach(*this, &Ads_Manager::OnAdmobBannerLoaded);
    banner->LoadFailed.Attach(*this, &Ads_Manager::OnAdmobBannerLoadFailed);
    banner->Impression.Attach(*this, &Ads_Manager::OnAdmobBannerImpression);
    banner->Clicked.Attach(*this, &Ads_Manager::OnAdmobBannerClicked);
    banner->Opened.Attach(*this, &Ads_Manager::OnAdmobBannerOpened);
    banner->Closed.Attach(*this, &Ads_Manager::OnAdmobBannerClosed);
    banner->Paid.Attach(*this, &Ads_Manager::OnAdmobBannerPaid);
}

void Ads_Manager::OnAdmobBannerLoaded() {
    engine::Log::Info("QJ >> Ad-network banner loaded.");
    smallBannerStatus = AdLoadingStatus::Loaded;
    isSmallBannerLoaded = true;
    admobBannerShow = true;
    // Shown at once only if the game has asked for a banner; otherwise it stays loaded until a
    // show call.
    if (isShowBanner && banner) banner->Show();
}

void Ads_Manager::OnAdmobBannerLoadFailed(const services::NetworkError& error) {
    engine::Log::Info("QJ >> Ad-network banner failed to load: " + error.message);
    // No retry is scheduled here: the status merely allows the next call of `LoadAdmobSmallBanner`
    // to go through.
    smallBannerStatus = AdLoadingStatus::NoInventory;
    isSmallBannerLoaded = false;
}

void Ads_Manager::OnAdmobBannerImpression() { engine::Log::Info("QJ >> Ad-network banner impression."); }
void Ads_Manager::OnAdmobBannerClicked() { engine::Log::Info("QJ >> Ad-network banner clicked."); }
void Ads_Manager::OnAdmobBannerOpened() { engine::Log::Info("QJ >> Ad-network banner opened."); }
void Ads_Manager::OnAdmobBannerClosed() { engine::Log::Info("QJ >> Ad-network banner closed."); }

void Ads_Manager::OnAdmobBannerPaid(const services::AdValue& value) {
    // The value is in millionths of the currency unit: 2500 stands for 0.0025.
    engine::Log::Info("{0} (currency: {1}, value: {2}", "Banner ad received a paid event.", value.currencyCode,
                      value.valueMicros);
    // The response is held in a local so that its address stays valid during the report. Both
    // pointers passed on are good only for the length of that call, and a missing banner gives a
    // null response.
    const services::ResponseInfo response = banner ? banner->responseInfo() : services::ResponseInfo{};
    ReportAdmobRevenue(&value, banner ? &response : nullptr, ADMOB_ID.ADMOB_BANNER_AD_ID, "Banner");
}

bool Ads_Manager::IsInterstitialAdReady() const { return interstitialAd && interstitialAd->CanShowAd(); }

void Ads_Manager::LoadAdmobInterstitial() {
    if (!isAdmobInitialized) return;
    // Readiness is asked of the ad itself, not read from `Loaded`: an ad that can no longer be
    // shown does not block its replacement. `Loading` keeps a second request from starting while
    // one is under way.
    if (IsInterstitialAdReady() || iAdStatus == AdLoadingStatus::Loading || adsStatus == AdType::NoAds) return;
    if (!InternetReachable()) return;
    iAdStatus = AdLoadingStatus::Loading;
    if (interstitialAd) {
        interstitialAd->Destroy();
        // Emptying the pointer makes `IsInterstitialAdReady` false until the new ad arrives.
        interstitialAd.reset();
    }
    engine::Log::Info("QJ >> Requesting the ad-network interstitial.");
    Network().LoadInterstitial(*this, ADMOB_ID.ADMOB_INTERTITIAL_AD_ID,
                               [this](std::shared_ptr<services::NetworkFullScreenAd> ad,
                                      const services::NetworkError* error) { OnAdmobInterstitialLoaded(ad, error); });
}

void Ads_Manager::OnAdmobInterstitialLoaded(std::shared_ptr<services::NetworkFullScreenAd> ad,
                                            const services::NetworkError* error) {
    // A null ad counts as a failure even without an error, so the message is read only when there
    // is one. The status becomes `NoInventory`, which lets a later call try again.
    if (error || !ad) {
        iAdStatus = AdLoadingStatus::NoInventory;
        engine::Log::Info("QJ >> Ad-network interstitial: no inventory. " + (error ? error->message : std::string()));
        return;
    }
    iAdStatus = AdLoadingStatus::Loaded;
    interstitialAd = ad;
    engine::Log::Info("QJ >> Ad-network interstitial loaded.");
    // The status is static, so this listener needs no `this`.
    ad->Opened.Listen(*this, [] {
        iAdStatus = AdLoadingStatus::NotLoaded;
        engine::Log::Info("QJ >> Ad-network interstitial opened.");
    });
    ad->Closed.Listen(*this, [this] {
        // The status has to be something other than `Loading` here, or the load below would return
        // without a request.
        iAdStatus = AdLoadingStatus::NotLoaded;
        engine::Log::Info("QJ >> Ad-network interstitial closed.");
        LoadAdmobInterstitial();
        // Makes the focus return that follows the interstitial pass without an app-open ad on top
        // of it. `OnFocusChanged` clears the flag when it uses it.
        OppenApp_Not_Shown = true;
    });
    ad->Impression.Listen(*this, [] { engine::Log::Info("QJ >> Ad-network interstitial impression."); });
    ad->Clicked.Listen(*this, [] {
        engine::Log::Info("QJ >> Ad-network interstitial clicked.");
        // A click can take the player out of the app, and the return from there is skipped in the
        // same way.
        OppenApp_Not_Shown = true;
    });
    ad->FailedToShow.Listen(*this, [](const services::NetworkError& e) {
        engine::Log::Info("QJ >> Ad-network interstitial failed to show: " + e.message);
    });
    ReportAdmobPaidEvents(ad, ADMOB_ID.ADMOB_INTERTITIAL_AD_ID, "Interstitial ad received a paid event.",
                          "Interstitial");
}

void Ads_Manager::ReportAdmobPaidEvents(const std::shared_ptr<services::NetworkFullScreenAd>& ad,
                                        const std::string& unit, const char* logged, const char* format) {
    // The listener is stored in the ad's own event, so a shared pointer in it would make the ad
    // keep itself alive. With the weak one, a payment reported after the ad is gone is still
    // passed on, with a null response.
    std::weak_ptr<services::NetworkFullScreenAd> weak = ad;
    // `unit` is copied into the listener, but `logged` and `format` are kept as bare pointers, so
    // callers must pass text that lives as long as the listener, such as string literals.
    ad->Paid.Listen(*this, [this, weak, unit, logged, format](const services::AdValue& value) {
        engine::Log::Info("{0} (currency: {1}, value: {2}", logged, value.currencyCode, value.valueMicros);
        const auto paid = weak.lock();
        const services::ResponseInfo response = paid ? paid->responseInfo() : services::ResponseInfo{};
        ReportAdmobRevenue(&value, paid ? &response : nullptr, unit, format);
    });
}

bool Ads_Manager::IsAppOpenAdAvailable() const {
    // With the default timeout of four hours, an ad loaded at 10:00 is available up to, but not
    // at, 14:00.
    return appOpenAd && appOpenAd->CanShowAd() && engine::Clock::LocalNow() < appOpenExpireTime;
}

void Ads_Manager::LoadAdmobAppOpenAd() {
    // An expired ad is not available, so it does not stop a new request and is destroyed below.
    if (!isAdmobInitialized || IsAppOpenAdAvailable() || adsStatus != AdType::Ads || !InternetReachable()) return;
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    engine::Log::Info("QJ >> Requesting the ad-network app-open ad.");
    Network().LoadAppOpenAd(*this, ADMOB_ID.ADMOB_AppOpen_AD_ID,
                            [this](std::shared_ptr<services::NetworkFullScreenAd> ad,
                                   const services::NetworkError* error) { OnAdmobAppOpenLoaded(ad, error); });
}

void Ads_Manager::OnAdmobAppOpenLoaded(std::shared_ptr<services::NetworkFullScreenAd> ad,
                                       const services::NetworkError* error) {
    // A failure leaves `firstOpen` as it was, so the next app-open ad that loads can still be the
    // one shown at once.
    if (error || !ad) {
        engine::Log::Info("QJ >> Ad-network app-open ad failed to load. " + (error ? error->message : std::string()));
        return;
    }
    appOpenAd = ad;
    // Uses the same local clock as `IsAppOpenAdAvailable`; taking `Clock::Now` on one side would
    // shift the expiry by the time-zone offset.
    appOpenExpireTime = engine::Clock::LocalNow() + APPOPEN_TIMEOUT;
    ad->Opened.Listen(*this, [] { engine::Log::Info("QJ >> Ad-network app-open ad opened."); });
    ad->Impression.Listen(*this, [] { engine::Log::Info("QJ >> Ad-network app-open ad impression."); });
    ad->Clicked.Listen(*this, [] { engine::Log::Info("QJ >> Ad-network app-open ad clicked."); });
    ad->FailedToShow.Listen(*this, [](const services::NetworkError& e) {
        engine::Log::Info("QJ >> Ad-network app-open ad failed to show: " + e.message);
    });
    ad->Closed.Listen(*this, [this] {
        engine::Log::Info("QJ >> Ad-network app-open ad closed.");
        // Fetches the next ad as soon as this one closes, so that a later focus return can find
        // one loaded.
        LoadAdmobAppOpenAd();
    });
    ReportAdmobPaidEvents(ad, ADMOB_ID.ADMOB_AppOpen_AD_ID, "App open ad received a paid event.", "AppOpen");
    // Comes after all the listeners are attached, so the first ad, shown straight from here, also
    // reports its events and its revenue.
    if (!firstOpen) return;
    // Cleared before the show call, so this first showing happens once per run.
    firstOpen = false;
    engine::Log::Info("FirstOpen AppOpen Ad");
    ShowAdmobAppOpenAd();
}
