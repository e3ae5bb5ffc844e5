// The ad manager's show and hide operations with their gates, and the closing, click and reward
// callbacks of the full-screen formats.
#include "engine/log/Log.h"
#include "services/Services.h"
#include "shell/ads/Ads_Manager.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"

namespace {

// Looked up afresh on each call, so no method here keeps a reference to the mediation service
// beyond its own run.
services::AdMediation& Mediation() { return services::Services::Current().mediation(); }

// With no analytics handler in place the event is dropped, not queued, and the ad flow carries on.
void SendAdEvent(const char* name) {
    if (KWZ_FirebaseHandler::Instance) KWZ_FirebaseHandler::Instance->DesignEvent(name);
}

}  // namespace

// Does nothing when offline or while isBannerShowing is false. The flag is only read here, and a
// refused call is not retried.
void Ads_Manager::ShowSmallBanner() {
    if (!InternetReachable() || !isBannerShowing) return;
    Mediation().ShowBanner(LovinBanner);
    engine::Log::Info("Show Banner");
}

// Unlike the first banner, this one also needs morvale_needBanner, which the remote configuration
// can overwrite. The setting is checked only at this moment, so turning it off does not take down
// a banner already on screen.
void Ads_Manager::ShowSmallBanner2() {
    if (!morvale_needBanner || !InternetReachable() || !isBanner2Showing) return;
    Mediation().ShowBanner(LovinBanner2);
    engine::Log::Info("Show Banner2");
}

// Hiding has none of the show gates, so a banner can be taken down offline too.
void Ads_Manager::HideSmallBanner() {
    Mediation().HideBanner(LovinBanner);
    engine::Log::Info("Hide Banner");
}

void Ads_Manager::HideSmallBanner2() {
    Mediation().HideBanner(LovinBanner2);
    engine::Log::Info("Hide Banner2");
}

void Ads_Manager::ResetBannerPos(services::MediationPosition position) {
    MoveBanner(LovinBanner, position);
    engine::Log::Info("Show Banner on New Position");
}

void Ads_Manager::ResetBanner2Pos(services::MediationPosition position) {
    MoveBanner(LovinBanner2, position);
    engine::Log::Info("Show Banner2 on New Position");
}

// Hides the banner, moves it, then shows it at the new place. It skips the gates of
// ShowSmallBanner and ShowSmallBanner2, so moving a hidden banner also brings it up.
void Ads_Manager::MoveBanner(const std::string& unit, services::MediationPosition position) {
    services::AdMediation& mediation = Mediation();
    mediation.HideBanner(unit);
    mediation.UpdateBannerPosition(unit, position);
    mediation.ShowBanner(unit);
}

void Ads_Manager::ShowMediumBanner() {
    if (InternetReachable() && isMRecShowing) Mediation().ShowMRec(LovinMRec);
}

void Ads_Manager::HideMediumBanner() { Mediation().HideMRec(LovinMRec); }

void Ads_Manager::ResetMediumBannerPos(services::MediationPosition position) {
    services::AdMediation& mediation = Mediation();
    mediation.HideMRec(LovinMRec);
    mediation.UpdateMRecPosition(LovinMRec, position);
    mediation.ShowMRec(LovinMRec);
    engine::Log::Info("Show MRec on New Position");
}

// Shows an ad that is ready, or else only starts a load. The loaded ad does not appear by itself:
// the caller has to ask again.
void Ads_Manager::ShowInterstitial() {
    if (!InternetReachable()) return;
    services::AdMediation& mediation = Mediation();
    if (mediation.IsInterstitialReady(LovinInterstitial)) {
        engine::Log::Info("QJ >> Showing the mediation interstitial.");
        mediation.ShowInterstitial(LovinInterstitial);
        // Set only on the branch that shows an ad; a call that merely loads leaves the flag as it
        // was.
        OppenApp_Not_Shown = true;
    } else {
        LoadInterstitial();
    }
}

// Being offline changes only the log text here, and an ad already in memory is still shown. When
// none is ready this method starts no load, unlike ShowInterstitial.
void Ads_Manager::ShowAdmobInterstitial() {
    if (!isAdmobInitialized || adsStatus != AdType::Ads) return;
    engine::Log::Info(InternetReachable() ? "QJ >> Show the ad-network interstitial."
                                          : "QJ >> Show the ad-network interstitial (offline).");
    if (IsInterstitialAdReady()) {
        // Sent before Show, so it counts attempts to show; the mediation counterpart is sent from
        // OnInterstitialHidden, once the ad has closed.
        SendAdEvent("interstitial_shown_admob");
        interstitialAd->Show();
    } else {
        engine::Log::Info("QJ >> No ad-network interstitial in inventory.");
    }
}

// True means that the show call was made, not that a reward was earned. False means offline or not
// ready, and in the second case a load has been started.
bool Ads_Manager::ShowRewardedVideo() {
    if (!InternetReachable()) return false;
    services::AdMediation& mediation = Mediation();
    if (mediation.IsRewardedAdReady(LovinRewarded)) {
        mediation.ShowRewardedAd(LovinRewarded);
        return true;
    }
    LoadRewardedVideo();
    return false;
}

void Ads_Manager::ShowRewardedVideo(RewardUserDelegate callback) {
    if (!InternetReachable()) return;
    services::AdMediation& mediation = Mediation();
    if (mediation.IsRewardedAdReady(LovinRewarded)) {
        // Stored before the ad starts, because OnRewardedReceivedReward takes the callback from
        // here. If the ad is not ready or the device is offline, the callback is discarded and
        // never runs.
        NotifyReward = std::move(callback);
        mediation.ShowRewardedAd(LovinRewarded);
        OppenApp_Not_Shown = true;
    } else {
        LoadRewardedVideo();
    }
}

void Ads_Manager::ShowRewardedVideoMethod() {
    // The empty callback replaces one left by an earlier show, so that one does not run again for
    // this ad.
    ShowRewardedVideo([] {});
}

void Ads_Manager::ShowAppOpen() {
    if (!InternetReachable()) return;
    services::AdMediation& mediation = Mediation();
    if (mediation.IsAppOpenAdReady(LovinAppOpen))
        mediation.ShowAppOpenAd(LovinAppOpen);
    else
        LoadAppOpen();
}

void Ads_Manager::ShowAdmobAppOpenAd() {
    if (!isAdmobInitialized || adsStatus != AdType::Ads || !InternetReachable()) return;
    if (IsAppOpenAdAvailable()) {
        SendAdEvent("appOpen_shown_admob");
        appOpenAd->Show();
    } else {
        LoadAdmobAppOpenAd();
    }
}

void Ads_Manager::ShowAdmobSmallBanner() {
    if (!isAdmobBannerInitialized || !isAdmobInitialized || adsStatus != AdType::Ads || !InternetReachable()) return;
    // An existing banner is reused and put at AdmobBannerPos again on each call; without one, the
    // call only starts a load.
    if (banner) {
        banner->Hide();
        banner->Show();
        banner->SetPosition(AdmobBannerPos);
    } else {
        LoadAdmobSmallBanner();
    }
}

// The banner always goes to `AdmobBannerPos`, whatever the argument.
void Ads_Manager::ShowAdmobSmallBanner(BannerPos) { ShowAdmobSmallBanner(); }

void Ads_Manager::HideAdmobSmallBanner() {
    if (banner) banner->Hide();
}

// Calls itself every 3 seconds until admobBannerShow is true, which is set elsewhere. If the flag
// turns true 4 seconds after the first call, the banner is tried at 0 and 3 seconds, and the call
// at 6 seconds ends the chain.
void Ads_Manager::ShowBannerOfAdmobRecursively() {
    if (admobBannerShow) return;
    // The method is scheduled by its name as text, so a rename has to change this string as well.
    Invoke("ShowBannerOfAdmobRecursively", 3);
    ShowAdmobSmallBanner();
    engine::Log::Info("QJ >> Showing the ad-network banner until it has loaded.");
}

// Closing, clicks and rewards.

void Ads_Manager::OnInterstitialHidden(const std::string&, const services::AdInfo&) {
    SendAdEvent("interstitial_shown_max");
    engine::Log::Info("Interstitial dismissed");
    ResumeGame();
    // Loads the next ad straight away, so that a later ShowInterstitial can find one ready.
    LoadInterstitial();
}

void Ads_Manager::OnInterstitialClicked(const std::string&, const services::AdInfo&) {
    engine::Log::Info("Interstitial Ad is Clicked");
}

// The game resumes at the click, before the ad is closed. With the reward and closing callbacks,
// ResumeGame can run three times for one ad, so it must stay harmless to repeat.
void Ads_Manager::OnRewardedClicked(const std::string&, const services::AdInfo&) {
    engine::Log::Info("Rewarded ad clicked");
    OppenApp_Not_Shown = true;
    ResumeGame();
}

void Ads_Manager::OnRewardedHidden(const std::string&, const services::AdInfo&) {
    SendAdEvent("rewarded_video_shown");
    engine::Log::Info("Rewarded ad dismissed");
    OppenApp_Not_Shown = true;
    ResumeGame();
    LoadRewardedVideo();
}

void Ads_Manager::OnRewardedReceivedReward(const std::string&, const services::Reward&, const services::AdInfo&) {
    SendAdEvent("rewarded_video_completed");
    engine::Log::Info("Rewarded ad received reward");
    // An empty delegate tests false, so a reward that arrives with no callback stored is still
    // counted and still resumes the game. The callback runs before the game resumes.
    if (const RewardUserDelegate& notify = NotifyReward.get()) notify();
    ResumeGame();
}

void Ads_Manager::OnBannerClicked(const std::string&, const services::AdInfo&) {
    engine::Log::Info("Banner ad clicked");
    OppenApp_Not_Shown = true;
}

void Ads_Manager::OnBanner2Clicked(const std::string&, const services::AdInfo&) {
    engine::Log::Info("Banner ad clicked");
    OppenApp_Not_Shown = true;
}

void Ads_Manager::OnMRecClicked(const std::string&, const services::AdInfo&) {
    engine::Log::Info("MRec ad clicked");
    OppenApp_Not_Shown = true;
}

void Ads_Manager::OnAppOpenHidden(const std::string&, const services::AdInfo&) {
    ResumeGame();
    LoadAppOpen();
}

// A click here is only logged: it neither sets OppenApp_Not_Shown nor resumes the game, which is
// left to OnAppOpenHidden.
void Ads_Manager::OnAppOpenClicked(const std::string&, const services::AdInfo&) {
    engine::Log::Info("AppOpen AD is Clicked");
}
