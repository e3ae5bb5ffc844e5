/*
 * Hides both small banners on enabling and asks for both again on disabling, each time after
 * checking that an ad manager exists.
 */
#include "shell/ui/EnableMEdiumBanner.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "shell/ads/Ads_Manager.h"

bool EnableMEdiumBanner::HasAdManager() {
    if (Ads_Manager::Instance) return true;
    // The flag limits the warning to one per component, while the manager is looked up afresh at
    // each call.
    if (!warned_) {
        warned_ = true;
        engine::Log::Warning(
            "EnableMEdiumBanner on {}: there is no ad manager; the small banners are left as they are.",
            gameObject().name());
    }
    return false;
}

void EnableMEdiumBanner::OnEnable() {
    if (!HasAdManager()) return;
    Ads_Manager::Instance->HideSmallBanner();
    Ads_Manager::Instance->HideSmallBanner2();
}

void EnableMEdiumBanner::OnDisable() {
    if (!HasAdManager()) return;
    Ads_Manager::Instance->ShowSmallBanner();
    Ads_Manager::Instance->ShowSmallBanner2();
}
