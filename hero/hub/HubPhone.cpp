// The phone menu: its canvas, the picker panels it opens and how each closes, the panels' auto-scroll
// and the picks. A pick takes its entry (a car or bike handed to the reward-vehicle spawner, a gun, a
// power, a helicopter, a creature or a boat), restarts the offer timer, requests an interstitial and
// sends its event.
#include <fmt/format.h>

#include <iterator>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/ScrollView.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/HubShow.h"
#include "modes/population/VehicleSpawner.h"
#include "shell/analytics/KWZ_FirebaseHandler.h"

using Hub = HeroPlayerSkinsHandler;
using hub::SetShown;

namespace {

// The phone's timer panels: the cars panel first, the bikes panel fifth.
constexpr int kCarsPanel = 0;
// Both numbers are positions in kTimerPanels of HubOffers.cpp, which MobilePanelOpen indexes;
// reordering that table means changing them too.
constexpr int kBikesPanel = 4;
// The power whose unlock lives in memory only, as its grant's does.
constexpr int kUnstoredPower = 1;
// The creature picks' events.
constexpr const char* kCreaturePicks[] = {"MobileDolphin", "MobileCrocodile", "MobileShark"};

void SendEvent(const std::string& name) {
    // Without an analytics handler the event is dropped and the caller carries on.
    if (KWZ_FirebaseHandler* analytics = KWZ_FirebaseHandler::Instance.get()) analytics->Analytics_DesignEvent(name);
}

// Shows `panel` and hides the phone.
void OpenFromPhone(Hub& h, const Hub::ObjectRef& panel, const char* event) {
    SetShown(panel, true);
    SetShown(h.MobileCanvas, false);
    // Null means the panel opens without an event, as for the bikes, rides and abilities panels.
    if (event) SendEvent(event);
}

// Hands `vehicle` to the reward-vehicle spawner, which places it beside the active body.
void HandToSpawner(Hub& h, engine::SceneObject& vehicle, void (VehicleSpawner::*spawn)()) {
    VehicleSpawner* spawner = h._VehicleSpawner.get();
    // The spawn method takes no argument, so the vehicle has to be in vehiclePrefab before the
    // call below.
    if (spawner) spawner->vehiclePrefab = &vehicle;
    hub::OnPart(spawner, spawn, "reward-vehicle spawner");
}

// A pick that restarts the offer timer and requests an interstitial.
void TakeWithAd(Hub& h, void (Hub::*take)()) {
    // The pick must already have stored its counter, because `take` gets no argument. Restarting
    // the timer first gives it a full interval: with an InterstitalTimer of 60, a pick 50 s into
    // the wait moves the next tick from 60 to 110.
    h.AdWaiting();
    (h.*take)();
    // The loading panel's close 3 s later re-arms the timer once more, so in the same example the
    // tick ends up at 113.
    h.ShowAdd();
}

}  // namespace

void HeroPlayerSkinsHandler::BindPhoneMethods(engine::MethodBinder& bind) {
    bind("ActiveMobilePannel", &Hub::ActiveMobilePannel);
    bind("DeActiveMobilePannel", &Hub::DeActiveMobilePannel);
    bind("StartScroll", &Hub::StartScroll);
    bind("StopScrolling", &Hub::StopScrolling);
    bind("ShowRewardVideoCars", &Hub::ShowRewardVideoCars);
    bind("ShowRewardVideoBikes", &Hub::ShowRewardVideoBikes);
    bind("ShowGunsVideoAbilities", &Hub::ShowGunsVideoAbilities);
}

// ---- The phone and its panels ---------------------------------------------------------------------------

void HeroPlayerSkinsHandler::ActiveMobilePannel() {
    SetShown(MobileCanvas, true);
    // ScrollBool means that the phone or a timer panel is open, not that a view is moving. While
    // it is set the offer timer opens no further panel and requests an interstitial instead.
    ScrollBool = true;
}

void HeroPlayerSkinsHandler::DeActiveMobilePannel() {
    SetShown(MobileCanvas, false);
    ScrollBool = false;
}

void HeroPlayerSkinsHandler::DisableAllMobilePannel() {
    for (const ObjectRef* panel : {&MobileCanvas, &MobileCarsPannel, &MobileBikesPannel, &MobileRidesPannel,
                                   &MobileGunsPannel, &MobileAbilitesPannel})
        SetShown(*panel, false);
}

void HeroPlayerSkinsHandler::OpenPanel(const ObjectRef& panelToOpen) {
    // Hiding comes before showing, so opening the panel that is already open leaves it shown; the
    // other order would close it.
    SetShown(currentOpenPanel, false);
    SetShown(panelToOpen, true);
    currentOpenPanel = panelToOpen;
}

void HeroPlayerSkinsHandler::CloseCurrentPanel() {
    // A panel that was hidden elsewhere counts as closed: nothing is done and currentOpenPanel
    // keeps pointing at it, which merely makes the next OpenPanel hide it again.
    if (!currentOpenPanel || !currentOpenPanel->activeSelf()) return;
    currentOpenPanel->SetActive(false);
    currentOpenPanel.Reset();
}

// Forces the timer's turn to the cars panel and opens it the way the timer does, with ScrollBool
// set and the auto-scroll started. The turn then moves to 1, so the timer's next panel is the
// helicopters one.
void HeroPlayerSkinsHandler::EnableMobileCarPannel() {
    MobilePanelOpenCounter = kCarsPanel;
    MobilePanelOpen();
    SendEvent("MobileCarPannel");
}

// Opens entry 4, the last of the timer's panels, so the turn wraps to 0 and the cars panel comes
// next. This one opens without the auto-scroll.
void HeroPlayerSkinsHandler::EnableMobileBikePannel() {
    MobilePanelOpenCounter = kBikesPanel;
    MobilePanelOpen();
    SendEvent("MobileBikePannel");
}

// Unlike EnableMobileCarPannel, this and the openers below leave the timer's turn and ScrollBool
// alone and start no auto-scroll.
void HeroPlayerSkinsHandler::MobileVehiclePannel() { OpenFromPhone(*this, MobileCarsPannel, "MobileVehiclePannel"); }
void HeroPlayerSkinsHandler::MobileBikePannel() { OpenFromPhone(*this, MobileBikesPannel, nullptr); }
void HeroPlayerSkinsHandler::MobileRidePannel() { OpenFromPhone(*this, MobileRidesPannel, nullptr); }
void HeroPlayerSkinsHandler::MobileGunPannel() { OpenFromPhone(*this, MobileGunsPannel, "MobileGunPannel"); }
void HeroPlayerSkinsHandler::MobileHelicopterPannel() {
    OpenFromPhone(*this, MobileHelicoptersPannel, "MobileHelicopterPannel");
}
void HeroPlayerSkinsHandler::MobileMobileAbilitesPannel() { OpenFromPhone(*this, MobileAbilitesPannel, nullptr); }

// Goes back to the phone, and requests an interstitial if ScrollBool was set. The flag is cleared
// on the way, so after ActiveMobilePannel the first panel closed asks for one, while a second
// panel opened from the phone and closed does not, unless something has set the flag again.
void HeroPlayerSkinsHandler::ClosePhonePanel(const ObjectRef& panel) {
    SetShown(panel, false);
    SetShown(MobileCanvas, true);
    if (!ScrollBool) return;
    StopScrolling();
    ScrollBool = false;
    AdWaiting();
    ShowAdd();
}

void HeroPlayerSkinsHandler::DisableMobileVehiclePannel() { ClosePhonePanel(MobileCarsPannel); }
void HeroPlayerSkinsHandler::DisableMobileBikeePannel() { ClosePhonePanel(MobileBikesPannel); }
void HeroPlayerSkinsHandler::DisableMobileRidesPannel() { ClosePhonePanel(MobileRidesPannel); }
void HeroPlayerSkinsHandler::DisableMobileGunPannel() { ClosePhonePanel(MobileGunsPannel); }
void HeroPlayerSkinsHandler::DisableMobileHelicopterPannel() { ClosePhonePanel(MobileHelicoptersPannel); }
void HeroPlayerSkinsHandler::DisableMobileAbilitiesPannel() { ClosePhonePanel(MobileAbilitesPannel); }

// ---- The auto-scroll ------------------------------------------------------------------------------------

// One scroll at a time: a second start stops the first, which would otherwise keep moving the view.
void HeroPlayerSkinsHandler::StartScroll() {
    StopScrolling();
    scrollingCoroutine = StartRoutine(ScrollRoutine());
}

void HeroPlayerSkinsHandler::StopScrolling() { StopRoutine(scrollingCoroutine); }

engine::Routine HeroPlayerSkinsHandler::ScrollRoutine() {
    // Copied once, so a change of scrollDuration applies from the next scroll on. A duration of
    // zero or less skips the loop, leaving the view where it was and avoiding a division by zero.
    const float duration = scrollDuration;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += engine::Time::deltaTime();
        // Looked up again each frame, since the view can be replaced or vanish during the scroll;
        // time runs on without it. With a duration of 4, an elapsed time of 2 gives 0.5, and a
        // last step reaching 4.01 is clamped to 1.
        if (engine::ScrollView* view = scrollRect.get())
            view->SetVerticalNormalizedPosition(engine::Mathf::Clamp01(elapsed / duration));
        // Gives the frame back after one step; without it the whole loop would run at once.
        co_await engine::NextFrame();
    }
}

// ---- The picks ------------------------------------------------------------------------------------------

void HeroPlayerSkinsHandler::SelectMobileCars(int InnerCarCounter) {
    // Stored first, because ShowRewardVideoCars reads the pick from CarCounter.
    CarCounter = InnerCarCounter;
    // Car 0 is handed over without an interstitial or a timer restart.
    if (InnerCarCounter != 0)
        TakeWithAd(*this, &Hub::ShowRewardVideoCars);
    else
        ShowRewardVideoCars();
    // The pick closes the cars panel, so its auto-scroll stops and the open-panel flag is cleared
    // for the offer timer.
    if (ScrollBool) {
        ScrollBool = false;
        StopScrolling();
    }
    SelectMobileCarsBool = true;
    // Sent after the event of ShowRewardVideoCars: picking car 3 gives Cars3 and then
    // MobileCarCount3.
    SendEvent(fmt::format("MobileCarCount{}", CarCounter));
}

void HeroPlayerSkinsHandler::ShowRewardVideoCars() {
    if (!hub::CheckedIndex(CarCounter, MobileCars.size(), "the phone's car (CarCounter)")) return;
    // The list's own car is shown and handed over, whereas a bike pick hands over a copy. An empty
    // entry spawns nothing, but the panels below still close and the event is still sent.
    if (engine::SceneObject* car = MobileCars[static_cast<std::size_t>(CarCounter)].get()) {
        car->SetActive(true);
        HandToSpawner(*this, *car, &VehicleSpawner::SpawnVehicle);
    }
    for (const ObjectRef* panel : {&MobileCanvas, &MobileCarsPannel, &VehicleRewardPannel}) SetShown(*panel, false);
    SendEvent(fmt::format("Cars{}", CarCounter));
}

void HeroPlayerSkinsHandler::SelectMobileBikes(int InnerBikeCounter) {
    BikeCounter = InnerBikeCounter;
    // Bike 0 is taken without an interstitial and sends Bike0 alone; bike 2 sends Bike2 and then
    // MobileBikeCount2.
    if (InnerBikeCounter == 0) {
        ShowRewardVideoBikes();
        return;
    }
    TakeWithAd(*this, &Hub::ShowRewardVideoBikes);
    SendEvent(fmt::format("MobileBikeCount{}", BikeCounter));
}

// A bike picked again replaces the copy the last pick made, which would otherwise stay in the world.
void HeroPlayerSkinsHandler::ShowRewardVideoBikes() {
    if (!hub::CheckedIndex(BikeCounter, DummyBikes.size(), "the phone's bike (BikeCounter)")) return;
    const engine::SceneObject* bike = DummyBikes[static_cast<std::size_t>(BikeCounter)].get();
    const engine::SceneObject* body = SelectedPlayer.get();
    // Checked before anything is hidden or destroyed, so a pick that fails here leaves the earlier
    // bike in place.
    if (!bike || !body) {
        engine::Log::Warning("HeroPlayerSkinsHandler: no bike {} or no active body; no bike is made.", BikeCounter);
        return;
    }
    for (const ObjectRef& shown : DummyBikes) SetShown(shown, false);
    // This also removes a bike still parked from the last ride, which is kept in the same field.
    // It has to happen before the field is overwritten below, or the old copy could no longer be
    // reached through it.
    if (DummyMotorbikePrefab) engine::Destroy(*DummyMotorbikePrefab);
    const engine::Transform& at = body->transform();
    engine::SceneObject& copy = engine::Instantiate(*bike, at.position(), at.rotation());
    DummyMotorbikePrefab = &copy;
    // Its template was hidden a few lines above, so the copy has to be shown.
    copy.SetActive(true);
    HandToSpawner(*this, copy, &VehicleSpawner::SpawnBike);
    for (const ObjectRef* panel : {&MobileCanvas, &MobileBikesPannel, &BikeRewardPannel}) SetShown(*panel, false);
    SendEvent(fmt::format("Bike{}", BikeCounter));
}

void HeroPlayerSkinsHandler::SelectMobileGuns(int InnerGunsCounter) {
    GunsCounter = InnerGunsCounter;
    TakeWithAd(*this, &Hub::ShowGunsVideoGuns);
    SendEvent(fmt::format("MobileGunCount{}", GunsCounter));
}

void HeroPlayerSkinsHandler::SelectMobileHelicopter(int InnerHelicopterCounter) {
    HelicopterCount = InnerHelicopterCounter;
    TakeWithAd(*this, &Hub::ShowRewardVideoHelicopter);
    SendEvent(fmt::format("MobileHelicopterCount{}", HelicopterCount));
}

void HeroPlayerSkinsHandler::SelectMobileCrocodile(int InnerCrocodileCounter) {
    CrocodileCount = InnerCrocodileCounter;
    TakeWithAd(*this, &Hub::ShowRewardVideoCrocodile);
    // A pick outside 0 to 2 is still taken but sends no event; pick 1 sends MobileCrocodile.
    if (CrocodileCount >= 0 && CrocodileCount < static_cast<int>(std::size(kCreaturePicks)))
        SendEvent(kCreaturePicks[CrocodileCount]);
}

void HeroPlayerSkinsHandler::SelectMobileBoat(int InnerBoatCounter) {
    BoatCount = InnerBoatCounter;
    TakeWithAd(*this, &Hub::ShowRewardVideoBoat);
    SendEvent(fmt::format("MobileBoatCount{}", BoatCount));
}

void HeroPlayerSkinsHandler::SelectMobileAbilities(int InnerAbilitiesCounter) {
    // ShowGunsVideoAbilities takes the chosen power from this field, so it is set before the call.
    AbiltitesRecount = InnerAbilitiesCounter;
    TakeWithAd(*this, &Hub::ShowGunsVideoAbilities);
    SendEvent(fmt::format("MobileAbilityCount{}", AbilityCounter));
}

// Every power the phone opens is stored open, power 1 as well: its unlock would otherwise be lost with
// the scene.
void HeroPlayerSkinsHandler::ShowGunsVideoAbilities() {
    // The weapon and the current power are put away before the index check, so this happens even
    // when the picked power does not exist.
    UnequipWeapon();
    Unequip();
    // A reference, so the zero written below changes the live price list and not a copy.
    std::vector<int>& prices = _AbilitiesButon.AbilititesPrice;
    if (!hub::CheckedIndex(AbiltitesRecount, prices.size(), "the phone's power (AbiltitesRecount)")) return;
    prices[static_cast<std::size_t>(AbiltitesRecount)] = 0;
    AbiltitesScroller(AbiltitesRecount);
    SetShown(AbilitiesRewardPannel, false);
    // Price 0 is how an open power is stored, under a key ending in its index: power 1 is written
    // as AbilityPrice1.
    engine::Preferences::SetInt(fmt::format("AbilityPrice{}", AbiltitesRecount), 0);
    for (const ObjectRef* panel :
         {&AbilitiesRecountPannel, &MobileCanvas, &MobileAbilitesPannel, &AbilitiesRewardPannel})
        SetShown(*panel, false);
}

void HeroPlayerSkinsHandler::MobileRobotCount(int count) {
    // Stores the choice without spawning anything or requesting an interstitial; count 0 is the
    // one value that sends an event.
    RobotCount = count;
    if (count == 0) SendEvent("Dino");
}
