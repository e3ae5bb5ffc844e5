// The grant dispatcher: every offer of the game world ends here. The table below holds the 28 grant
// codes in order, each with what it grants, the offer it closes and its grant; a row whose grant comes
// with a later part of the game (a ride, a body, a mode) has none, says so and only closes the offers.
// After any code every offer panel and the phone are closed.
#include <fmt/format.h>

#include <iterator>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hub/PowerCharges.h"
#include "hero/hub/HubShow.h"
#include "hero/hub/OfferPanel.h"
#include "hero/hud/HeroUIManager.h"
#include "modes/missions/HeroBoatModeController.h"
#include "modes/missions/HeroFishModeController.h"
#include "modes/missions/HeroHelicopterModeController.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/riding/zkCarAssistantXVB.h"
#include "vehicles/weapons/zkVWGunLauncher.h"
#include "vehicles/weapons/zkVWRocketLauncher.h"

using engine::Preferences;

namespace {

using Hub = HeroPlayerSkinsHandler;

constexpr int kFullCharges = 5;
// The rounds a reload gives: the guns', and the rockets of the driven car's racks.
constexpr int kGunRounds = 100;
constexpr int kRocketRounds = 20;

// ---- The grants that are built --------------------------------------------------------------------

// Code 5: the offered power opens for good.
void GrantPowerUnlock(Hub& hub) {
    std::vector<int>& prices = hub._AbilitiesButon.AbilititesPrice;
    const int power = hub.AbilityCounter;
    if (!hub::CheckedIndex(power, prices.size(), "the power to open (AbilityCounter)")) return;
    prices[static_cast<std::size_t>(power)] = 0;
    Preferences::SetInt(fmt::format("AbilityPrice{}", power), 0);
}

// Code 6: the offered power back to full charges, and it becomes the selected one.
void GrantChargeRefill(Hub& hub) {
    const int power = hub.AbiltitesRecount;
    if (!hub::CheckedIndex(power, hub::kPowers, "the power to recharge (AbiltitesRecount)")) return;
    hub.AbiltitesRecount_Reward(power);
    hub.AbilityCounter = power;
    hub::ShowSprite(hub.AbiltiesRecountImage, hub.AbiltiesSprite, power, "the recharged power's picture");
}

// Code 0: the motorbike ride.
void GrantMotorbike(Hub& hub) {
    hub.RewardVideo_SpawnBike = true;
    hub.SpawnMotorbike();
}

// Code 1: the traffic car the hero stands at (or the offered special car) is taken.
void GrantTrafficCar(Hub& hub) {
    HeroUIManager* hud = hub._UIManager.get();
    if (!hud) {
        engine::Log::Warning("HeroPlayerSkinsHandler: there is no vehicle HUD; no car is taken.");
        return;
    }
    hud->RewardVideo_SpawnCar = true;
    hud->EnterTraficCar();
}

// Code 22: the same, with the vehicle-destroying mission.
void GrantCarMission(Hub& hub) {
    GrantTrafficCar(hub);
    if (HeroHelicopterModeController* mission = hub._HelicopterModeController.get())
        mission->EnterHelicopterMode();
}

// Code 7: the offered gun opens for good and is equipped.
void GrantGunUnlock(Hub& hub) { hub.UnlockGun(hub.GunCounter); }

// The ammunition of every shooter weapon under `object`.
void SetRounds(const engine::SceneObject& object, int rounds) {
    std::vector<vShooterWeapon*> weapons;
    object.GetComponentsInChildren(weapons, true);
    for (vShooterWeapon* weapon : weapons) weapon->ammo = rounds;
}

// ... under each of the launcher's holders.
void Refill(zkVWLauncher& launcher, int rounds) {
    for (const engine::Ref<engine::Transform>& holder : launcher.weaponHolderContainerList)
        if (holder) SetRounds(holder->gameObject(), rounds);
    launcher.RefreshAmmo();
}

void Refill(zkVWLauncher* launcher, int rounds, const char* what) {
    if (launcher)
        Refill(*launcher, rounds);
    else
        engine::Log::Warning("HeroPlayerSkinsHandler: there is no {} to reload; nothing is reloaded.", what);
}

// The car the hero drives through the vehicle HUD, or null.
zkCarAssistantXVB* DrivenCar(const Hub& hub) {
    const HeroUIManager* hud = hub._UIManager.get();
    const engine::SceneObject* car = hud ? hud->CurrentXvbCar.get() : nullptr;
    return car ? car->GetComponent<zkCarAssistantXVB>() : nullptr;
}

// Codes 13, 15 and 16: the ride, granted and taken.
void GrantHelicopter(Hub& hub) {
    hub.RewardVideo_SpawnHelicopter = true;
    hub.ShowRewardVideoHelicopter();
}
void GrantCreature(Hub& hub) {
    hub.RewardVideo_SpawnCrocodile = true;
    hub.SpawnCrocodile();
}
void GrantBoat(Hub& hub) {
    hub.RewardVideo_SpawnBoat = true;
    hub.SpawnBoat();
}

// Codes 18, 23 and 24: the ride with its mission, which a running mission does not restart. The ride the
// hero is on ends before the mission starts, so that leaving it does not end the mission just started.
void GrantCreatureWithFishMission(Hub& hub) {
    hub.EndCurrentRide();
    HeroFishModeController* mission = hub._FishModeController.get();
    if (!mission || !mission->isFishModeActive) hub::OnPart(mission, &HeroFishModeController::SpawnCrocodileFishes, "fish mission");
    GrantCreature(hub);
}
void GrantHelicopterWithMission(Hub& hub) {
    hub.EndCurrentRide();
    hub::OnPart(hub._HelicopterModeController.get(), &HeroHelicopterModeController::EnterHelicopterMode, "vehicle-destroying mission");
    GrantHelicopter(hub);
}
void GrantBoatWithSharkHunt(Hub& hub) {
    hub.EndCurrentRide();
    HeroBoatModeController* mission = hub._BoatModeController.get();
    if (!mission || !mission->isBoatModeActive) hub::OnPart(mission, &HeroBoatModeController::EnterBoatMode, "shark hunt");
    GrantBoat(hub);
}

// Codes 19, 25, 26 and 27: the mode's mission entry, the range's surroundings hidden first.
void StartModeGrant(Hub& hub, void (Hub::*entry)()) {
    hub::SetShown(hub.EnviormentBottleShooting, false);
    (hub.*entry)();
}

// ---- The table ------------------------------------------------------------------------------------

struct GrantRow {
    Hub::ObjectRef Hub::*offer;  // the offer panel it closes
    void (*grant)(Hub&);
};

constexpr GrantRow kGrants[] = {
    // 0: the motorbike
    {&Hub::BikeRewardPannel, GrantMotorbike},
    // 1: a traffic car
    {&Hub::VehicleRewardPannel, GrantTrafficCar},
    // 2: the robot body
    {&Hub::RobotRewardPannel, [](Hub& hub) { hub.RewardVideo_SpawnRobot = true; hub.SpawnRobot(); }},
    // 3: the buffalo body
    {&Hub::BuffaloRewardPannel, [](Hub& hub) { hub.RewardVideo_SpawnBull = true; hub.SpawnBull(); }},
    // 4: the gorilla body
    {&Hub::GorillaRewardPannel, [](Hub& hub) { hub.RewardVideo_SpawnGorilla = true; hub.SpawnGorilla(); }},
    // 5: a power's unlock
    {&Hub::AbilitiesRewardPannel, GrantPowerUnlock},
    // 6: a power's charge refill
    {&Hub::AbilitiesRecountPannel, GrantChargeRefill},
    // 7: a gun's unlock
    {&Hub::GunRewardPannel, GrantGunUnlock},
    // 8: the gun's reload
    {&Hub::BulletRewardPannel, [](Hub& hub) { hub.ReloadGunBullets(); }},
    // 9: the car gun's reload
    {&Hub::VehicleBulletRewardPannel, [](Hub& hub) { hub.ReloadVehicleGunBullets(); }},
    // 10: the bike gun's reload
    {&Hub::BikeBulletRewardPannel, [](Hub& hub) { hub.ReloadBikeGunBullets(); }},
    // 11: the robot gun's reload
    {&Hub::RobotBulletRewardPannel, [](Hub& hub) { hub.ReloadRobotGunBullets(); }},
    // 12: the rockets' reload
    {&Hub::VehicleBulletRewardPannel, [](Hub& hub) { hub.ReloadTankGunRockets(); }},
    // 13: the helicopter
    {&Hub::HelicopterRewardPannel, GrantHelicopter},
    // 14: the helicopter gun's reload
    {&Hub::HelicopterBulletRewardPannel, [](Hub& hub) { hub.ReloadHelicopterGunBullets(); }},
    // 15: the water creature
    {&Hub::CrocodileRewardPannel, GrantCreature},
    // 16: the boat
    {&Hub::BoatRewardPannel, GrantBoat},
    // 17: the dinosaur body
    {&Hub::DinoRewardPannel, [](Hub& hub) { hub.RewardVideo_SpawnDino = true; hub.SpawnDino(); }},
    // 18: the water creature with the fish mission
    {&Hub::CrocodileMissionPannel, GrantCreatureWithFishMission},
    // 19: bottle shooting
    {&Hub::BottleMissionPannel, [](Hub& hub) { StartModeGrant(hub, &Hub::EnterBottleShootingMode); }},
    // 20: car parking
    {&Hub::CarParkingPannel, [](Hub& hub) { hub.EnterCarParkingLevel(); }},
    // 21: the mega ramp
    {&Hub::MegaRampPannel, [](Hub& hub) { hub.EnterMegaRampLevel(); }},
    // 22: the car with the vehicle-destroying mission
    {&Hub::VehicleMissionPannel, GrantCarMission},
    // 23: the helicopter with the vehicle-destroying mission
    {&Hub::HeliCopterMissionPannel, GrantHelicopterWithMission},
    // 24: the boat with the shark hunt
    {&Hub::BoatMissionPannel, GrantBoatWithSharkHunt},
    // 25: duck shooting
    {&Hub::DuckMissionPannel, [](Hub& hub) { StartModeGrant(hub, &Hub::EnterDuckShootingMode); }},
    // 26: the war zone
    {&Hub::WarZoneMissionPannel, [](Hub& hub) { StartModeGrant(hub, &Hub::EnterWarZoneMode); }},
    // 27: the jungle stunt
    {&Hub::JungleStuntMissionPannel, [](Hub& hub) { StartModeGrant(hub, &Hub::EnterJungleStuntMode); }},
};
static_assert(std::size(kGrants) == 28);

// What every code closes, in this order.
constexpr Hub::ObjectRef Hub::*kClosedAfterEveryGrant[] = {
    &Hub::MobileCanvas,           &Hub::BottleMissionPannel,    &Hub::HeliCopterMissionPannel,
    &Hub::VehicleMissionPannel,   &Hub::BoatMissionPannel,      &Hub::VehicleRewardPannel,
    &Hub::GorillaRewardPannel,    &Hub::HelicopterRewardPannel, &Hub::BulletRewardPannel,
    &Hub::RobotRewardPannel,      &Hub::DinoRewardPannel,       &Hub::SpwanRobotButton,
    &Hub::BuffaloRewardPannel,    &Hub::CrocodileRewardPannel,  &Hub::CrocodileMissionPannel,
    &Hub::BoatRewardPannel,       &Hub::MobileCarsPannel,       &Hub::MobileRidesPannel,
    &Hub::MobileBikesPannel,      &Hub::MobileHelicoptersPannel,
};

// A reload offer: its panel and the rounds it announces in `BulletText`.
void ShowReloadOffer(Hub& hub, const Hub::ObjectRef& panel, int code, int rounds) {
    hub.OpenOffer(panel, code);
    if (engine::Text* text = hub.BulletText.get()) text->SetText(std::to_string(rounds));
}

}  // namespace

void HeroPlayerSkinsHandler::WatchVideoReward() {
    AdWaiting();
    ShowRewardVideo();
    ShowAdd();
}

void HeroPlayerSkinsHandler::MobileVideoReward(int MobileRewardCount) {
    RewardCount = MobileRewardCount;
    WatchVideoReward();
}

void HeroPlayerSkinsHandler::ShowRewardVideo() {
    if (RewardCount >= 0 && RewardCount < static_cast<int>(std::size(kGrants))) {
        const GrantRow& row = kGrants[RewardCount];
        hub::SetShown(this->*row.offer, false);
        row.grant(*this);
    } else {
        engine::Log::Warning("HeroPlayerSkinsHandler: grant {} is none of the codes 0 to 27; the offers only close.",
                             RewardCount);
    }
    for (auto panel : kClosedAfterEveryGrant) hub::SetShown(this->*panel, false);
}

void HeroPlayerSkinsHandler::OpenOffer(const ObjectRef& panel, int code) {
    RewardCount = code;
    if (!panel) return;
    if (OfferPanel* offer = panel->GetComponent<OfferPanel>()) offer->RewardCount = code;
    panel->SetActive(true);
}

void HeroPlayerSkinsHandler::AbiltitesRecount_Reward(int index) {
    if (index < 0 || index >= hub::kPowers) return;
    const hub::Charge& charge = hub::kCharges[index];
    this->*charge.count = kFullCharges;
    Preferences::SetInt(charge.key, kFullCharges);
    if (engine::Text* text = (this->*charge.text).get()) text->SetText(std::to_string(kFullCharges));
}

// ---- The reloads ------------------------------------------------------------------------------------

void HeroPlayerSkinsHandler::ReloadGunBullets() {
    hub::SetShown(BulletRewardPannel, false);
    const SuperHero_CharacterController* hero = _SuperHeroController.get();
    vShooterManager* shooter = hero ? hero->gameObject().GetComponent<vShooterManager>() : nullptr;
    if (shooter)
        shooter->ReloadWeapon();
    else
        engine::Log::Warning("HeroPlayerSkinsHandler: the active body has no shooter manager; nothing is reloaded.");
}

void HeroPlayerSkinsHandler::ReloadVehicleGunBullets() {
    hub::SetShown(VehicleBulletRewardPannel, false);
    const zkCarAssistantXVB* car = DrivenCar(*this);
    Refill(car ? car->gunLauncher.get() : nullptr, kGunRounds, "gun on a driven car");
}

void HeroPlayerSkinsHandler::ReloadTankGunRockets() {
    hub::SetShown(VehicleBulletRewardPannel, false);
    const zkCarAssistantXVB* car = DrivenCar(*this);
    Refill(car ? car->rocketLauncher.get() : nullptr, kRocketRounds, "rocket rack on a driven car");
}

void HeroPlayerSkinsHandler::ReloadBikeGunBullets() {
    hub::SetShown(BikeBulletRewardPannel, false);
    const zkMotorcycle* bike = MotorbikePrefab ? MotorbikePrefab->GetComponent<zkMotorcycle>() : nullptr;
    Refill(bike ? bike->gunLauncher.get() : nullptr, kGunRounds, "gun on the motorbike");
}

void HeroPlayerSkinsHandler::ReloadRobotGunBullets() {
    hub::SetShown(RobotBulletRewardPannel, false);
    Refill(InstantiatedRobot ? InstantiatedRobot->GetComponentInChildren<zkVWGunLauncher>(true) : nullptr, kGunRounds,
           "gun on a robot body");
}

void HeroPlayerSkinsHandler::ReloadHelicopterGunBullets() {
    hub::SetShown(HelicopterBulletRewardPannel, false);
    if (!InstantiatedHelicopter) {
        engine::Log::Warning("HeroPlayerSkinsHandler: there is no helicopter to reload; nothing is reloaded.");
        return;
    }
    SetRounds(*InstantiatedHelicopter, kGunRounds);
}

// ---- The reload offers ------------------------------------------------------------------------------

void HeroPlayerSkinsHandler::Enable_GunBullet_Reload() {
    const SuperHero_CharacterController* hero = _SuperHeroController.get();
    const vShooterManager* shooter = hero ? hero->gameObject().GetComponent<vShooterManager>() : nullptr;
    const vShooterWeapon* weapon = shooter ? shooter->rWeapon.get() : nullptr;
    ShowReloadOffer(*this, BulletRewardPannel, 8, weapon ? weapon->ammo : 0);
}

void HeroPlayerSkinsHandler::Enable_VehicleBullet_Reload() {
    ShowReloadOffer(*this, VehicleBulletRewardPannel, 9, kGunRounds);
}
void HeroPlayerSkinsHandler::Enable_TankBullet_Reload() {
    ShowReloadOffer(*this, VehicleBulletRewardPannel, 12, kRocketRounds);
}
void HeroPlayerSkinsHandler::Enable_HelicopterBullet_Reload() {
    ShowReloadOffer(*this, HelicopterBulletRewardPannel, 14, kGunRounds);
}
void HeroPlayerSkinsHandler::Enable_BikeBullet_Reload() {
    ShowReloadOffer(*this, BikeBulletRewardPannel, 10, kGunRounds);
}
void HeroPlayerSkinsHandler::Enable_RobotBullet_Reload() {
    ShowReloadOffer(*this, RobotBulletRewardPannel, 11, kGunRounds);
}

// ---- The guns the phone menu and the shooting modes open --------------------------------------------

void HeroPlayerSkinsHandler::ShowGunsVideoGuns() {
    UnlockGun(GunsCounter);
    for (const ObjectRef* panel : {&MobileGunsPannel, &MobileCanvas, &GunRewardPannel}) hub::SetShown(*panel, false);
}
