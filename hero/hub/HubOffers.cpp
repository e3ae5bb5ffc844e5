// The offer timer and the interstitial requests of the game scene. Every `InterstitalTimer` seconds the
// timer looks at the hub's state: on foot it opens, by turns, the next phone panel and a mega-ramp or
// car-parking offer; with a ride, body, flight, open phone panel, home zone or mode it requests an
// interstitial; on a fun-fair ride it requests none. Every interstitial of the scene goes through
// `ShowAdd`, which closes the loading panel 3 s later; the close restores the banners, loads the next
// interstitial and re-arms the timer.
#include <iterator>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/ui/ScrollView.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "hero/hud/HeroUIManager.h"
#include "modes/missions/HeroBoatModeController.h"
#include "modes/missions/HeroFishModeController.h"
#include "modes/missions/HeroHelicopterModeController.h"
#include "shell/ads/Ads_Manager.h"

namespace {

using Hub = HeroPlayerSkinsHandler;

constexpr float kLoadingPanelAfterAd = 3;  // s from an interstitial request to the loading panel's close
constexpr float kAdAfterLoadingPanel = 2;  // s from the pause's loading panel to its interstitial
constexpr float kOfferCloses = 5;          // s a ramp or parking offer stays up unless taken

// The phone panels the timer opens, in turn.
struct PhonePanel {
    Hub::ObjectRef Hub::*panel;
    const char* name;
};
constexpr PhonePanel kTimerPanels[] = {
    {&Hub::MobileCarsPannel, "MobileCarsPannel"},         {&Hub::MobileHelicoptersPannel, "MobileHelicoptersPannel"},
    {&Hub::MobileAbilitesPannel, "MobileAbilitesPannel"}, {&Hub::MobileGunsPannel, "MobileGunsPannel"},
    {&Hub::MobileBikesPannel, "MobileBikesPannel"},
};
constexpr int kTimerPanelCount = static_cast<int>(std::size(kTimerPanels));

// Ad calls are skipped when there is no ad manager.
Ads_Manager* Ads() { return Ads_Manager::Instance.get(); }

bool InCar(const engine::Ref<HeroUIManager>& hud) { return hud && hud->EnterCarBool; }
bool Runs(const engine::Ref<HeroFishModeController>& mission) { return mission && mission->isFishModeActive; }
bool Runs(const engine::Ref<HeroHelicopterModeController>& mission) {
    return mission && mission->isHelicopterModeActive;
}
bool Runs(const engine::Ref<HeroBoatModeController>& mission) { return mission && mission->isBoatModeActive; }

// What one tick of the offer timer does.
enum class Tick { PhonePanelOrOffer, Interstitial, RampOrParkingOffer, Nothing };

Tick NextTick(const Hub& hub) {
    const bool inCar = InCar(HeroUIManager::instance);
    const bool rideOrBody = hub.CrocodileSpawnBool || hub.SpwanDinoBool || hub.BoatSpawnBool || hub.GorillaSpawnBool ||
                            hub.SpwanRobotBool || hub.BuffaloSpawnBool || hub.HelicopterSpawnBool || inCar;
    const bool inDrivingLevel = hub.MegaRampBool || hub.CarParkingBool;
    const bool busy = rideOrBody || inDrivingLevel || hub.ScrollBool || hub.EnterHomeBool || hub.Flying ||
                      hub.DuckShootingBool || hub.WarZoneBool || hub.BottleShootingBool || hub.CrocodileMissionBool ||
                      hub.MotorbikeBool;
    // A fun-fair ride alone does not make the hero busy.
    if (!busy) return Tick::PhonePanelOrOffer;
    const bool riding = !inDrivingLevel && rideOrBody;
    if (!riding && hub.RideJhulaBool) return Tick::Nothing;
    const bool modeOrFlight = (hub.CrocodileMissionBool && Runs(hub._FishModeController)) || hub.BottleShootingBool ||
                              hub.DuckShootingBool || hub.WarZoneBool ||
                              (hub.HelicopterSpawnBool && Runs(hub._HelicopterModeController)) ||
                              (InCar(hub._UIManager) && Runs(hub._HelicopterModeController)) ||
                              (hub.BoatSpawnBool && Runs(hub._BoatModeController)) || hub.Flying;
    if (!inDrivingLevel && modeOrFlight) return Tick::Interstitial;
    if (!hub.RideJhulaBool) return Tick::Interstitial;
    // On a fun-fair ride with a ride or body, and no mode or flight.
    return Tick::RampOrParkingOffer;
}

// The scroll view on the first child of the panel's first child, or null.
engine::ScrollView* PanelScrollView(const engine::SceneObject& panel) {
    const engine::Transform& root = panel.transform();
    if (root.childCount() == 0) return nullptr;
    const engine::Transform& frame = *root.GetChild(0);
    if (frame.childCount() == 0) return nullptr;
    return frame.GetChild(0)->gameObject().GetComponent<engine::ScrollView>();
}

}  // namespace

void HeroPlayerSkinsHandler::BindOfferAndPauseMethods(engine::MethodBinder& bind) {
    bind("WaitingLoadingPannel", &HeroPlayerSkinsHandler::WaitingLoadingPannel);
    bind("ShowAdd", &HeroPlayerSkinsHandler::ShowAdd);
    bind("LoadingPannelDIsable", &HeroPlayerSkinsHandler::LoadingPannelDIsable);
    bind("DisableMegaRampLevel", &HeroPlayerSkinsHandler::DisableMegaRampLevel);
    bind("DisableCarParkingLevel", &HeroPlayerSkinsHandler::DisableCarParkingLevel);
    bind("RestartLoading", &HeroPlayerSkinsHandler::RestartLoading);
}

void HeroPlayerSkinsHandler::AdWaiting() {
    CancelInvoke("WaitingLoadingPannel");
    Invoke("WaitingLoadingPannel", InterstitalTimer);
}

void HeroPlayerSkinsHandler::WaitingLoadingPannel() {
    switch (NextTick(*this)) {
    case Tick::PhonePanelOrOffer:
        for (const ObjectRef* panel : {&MobileCarsPannel, &MobileBikesPannel, &MobileHelicoptersPannel,
                                       &MobileAbilitesPannel, &MobileGunsPannel, &MobileRidesPannel})
            hub::SetShown(*panel, false);
        if (!PannelSwitchBool) {
            MobilePanelOpen();
            PannelSwitchBool = true;
        } else {
            ShowRampOrParkingOffer();
        }
        break;
    case Tick::Interstitial:
        ShowAdd();
        break;
    case Tick::RampOrParkingOffer:
        ShowRampOrParkingOffer();
        break;
    case Tick::Nothing:
        break;
    }
    AdWaiting();
}

void HeroPlayerSkinsHandler::MobilePanelOpen() {
    const int counter = MobilePanelOpenCounter;
    if (counter >= 0 && counter < kTimerPanelCount) {
        const PhonePanel& entry = kTimerPanels[counter];
        const ObjectRef& panel = this->*entry.panel;
        hub::SetShown(panel, true);
        scrollRect = panel ? PanelScrollView(*panel) : nullptr;
        if (!panel)
            engine::Log::Warning("HeroPlayerSkinsHandler: the phone panel {} is not set; the offer timer opens none.",
                                 entry.name);
        else if (!scrollRect)
            engine::Log::Warning(
                "HeroPlayerSkinsHandler: the phone panel {} has no scroll view on the first child of its first "
                "child; it opens without one.",
                entry.name);
        if (counter == 0) StartScroll();  // the cars panel scrolls by itself
    }
    MobilePanelOpenCounter = counter >= kTimerPanelCount - 1 ? 0 : counter + 1;
    ScrollBool = true;
}

void HeroPlayerSkinsHandler::ShowRampOrParkingOffer() {
    if (RampandParkingCount == 0) {
        hub::SetShown(MegaRampPannel, true);
        Invoke("DisableMegaRampLevel", kOfferCloses);
        RampandParkingCount = 1;
    } else {
        hub::SetShown(CarParkingPannel, true);
        Invoke("DisableCarParkingLevel", kOfferCloses);
        RampandParkingCount = 0;
    }
    PannelSwitchBool = false;
}

void HeroPlayerSkinsHandler::ShowAdd() {
    // One pending close: a second request within the 3 s moves it rather than adding a second close
    // (and a second re-arm of the timer).
    CancelInvoke("LoadingPannelDIsable");
    Invoke("LoadingPannelDIsable", kLoadingPanelAfterAd);
    if (Ads_Manager* ads = Ads()) ads->ShowInterstitial();
}

void HeroPlayerSkinsHandler::LoadingPannelEnable() {
    hub::SetShown(LoadingPannelWait, false);
    hub::SetShown(LoadingPannel, true);
    Invoke("ShowAdd", kAdAfterLoadingPanel);
    if (Ads_Manager* ads = Ads()) {
        ads->ShowSmallBanner();
        ads->ShowSmallBanner2();
        ads->ShowMediumBanner();
    }
}

void HeroPlayerSkinsHandler::LoadingPannelDIsable() {
    hub::SetShown(LoadingPannel, false);
    AdWaiting();
    if (Ads_Manager* ads = Ads()) {
        ads->ShowSmallBanner();
        ads->ShowSmallBanner2();
        ads->LoadInterstitial();
        // The pause panel keeps the medium rectangle.
        if (!PauseMediumBanner) ads->HideMediumBanner();
    }
}
