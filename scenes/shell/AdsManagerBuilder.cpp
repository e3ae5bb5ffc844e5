/*
 * Puts the ad manager, the analytics wrapper and the remote settings on one object, so that they
 * share its lifetime. The ad identifiers come from the service settings by name, which must be
 * available before this runs.
 */
#include "scenes/shell/AdsManagerBuilder.h"

#include "engine/core/World.h"
#include "services/Services.h"
#include "shell/ads/Ads_Manager.h"
#include "shell/analytics/FirebaseRemoteConfigHandler.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"

namespace scenes::shell {

void BuildAdsManager(engine::World& world) {
    const services::ServiceSettings& settings = services::Services::Current().settings();
    auto& object = world.CreateObject("Ads_Manager");
    auto& ads = object.AddComponent<Ads_Manager>();
    ads.isShowBanner = true;
    ads.MaxSdkKey = settings.Unit("MaxSdkKey");
    ads.LovinBanner = settings.Unit("LovinBanner");
    ads.LovinBanner2 = settings.Unit("LovinBanner2");
    ads.LovinMRec = settings.Unit("LovinMRec");
    ads.LovinInterstitial = settings.Unit("LovinInterstitial");
    ads.LovinRewarded = settings.Unit("LovinRewarded");
    ads.LovinAppOpen = settings.Unit("LovinAppOpen");
    // Both AdMob switches are off, though its position, size and identifiers are still filled in
    // below.
    ads.isAdmobBanner = false;
    ads.isAdmobAppOpen = false;
    ads._AdmobBannerPos = BannerPos::Bottom;
    ads._AdmobBannerSize = BannerSize::Adaptive;
    // Filled by position: app, banner, interstitial, app open. All four come from the same call,
    // so the compiler would not notice two of them swapped.
    ads.ADMOB_ID = {settings.Unit("ADMOB_APP_ID"), settings.Unit("ADMOB_BANNER_AD_ID"),
                    settings.Unit("ADMOB_INTERTITIAL_AD_ID"), settings.Unit("ADMOB_AppOpen_AD_ID")};
    object.AddComponent<KWZ_FirebaseHandler>();
    object.AddComponent<FirebaseRemoteConfigHandler>();
}

}  // namespace scenes::shell
