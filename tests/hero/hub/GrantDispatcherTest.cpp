// The grant dispatcher: the table of the 28 codes (which offers each closes), the grants, the accept of
// an offer panel with its own code, and the reload offers.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hero/hub/OfferPanel.h"
#include "kits/third_person/combat/vShooterManager.h"
#include "kits/third_person/combat/vShooterWeapon.h"
#include "scenes/world/DrivableCarBuilder.h"
#include "scenes/world/VehicleWeaponsBuilder.h"
#include "tests/hero/hub/HubFixture.h"
#include "vehicles/motorcycle/zkMotorcycle.h"
#include "vehicles/riding/zkCarAssistantXVB.h"
#include "vehicles/weapons/zkVWLauncher.h"
#include "vehicles/weapons/zkVWRocketLauncher.h"

namespace {

using engine::LogLevel;
using engine::Preferences;
using hub_testing::HubRun;
using Hub = HeroPlayerSkinsHandler;

// Every offer, mission and phone panel the world has, all open before a grant.
constexpr Hub::ObjectRef Hub::*kOffers[] = {
    &Hub::MobileCanvas,           &Hub::MobileCarsPannel,          &Hub::MobileRidesPannel,
    &Hub::MobileBikesPannel,      &Hub::MobileHelicoptersPannel,   &Hub::MobileGunsPannel,
    &Hub::SpwanRobotButton,       &Hub::BikeRewardPannel,          &Hub::VehicleRewardPannel,
    &Hub::RobotRewardPannel,      &Hub::BuffaloRewardPannel,       &Hub::GorillaRewardPannel,
    &Hub::GunRewardPannel,        &Hub::BulletRewardPannel,        &Hub::VehicleBulletRewardPannel,
    &Hub::BikeBulletRewardPannel, &Hub::RobotBulletRewardPannel,   &Hub::HelicopterRewardPannel,
    &Hub::HelicopterBulletRewardPannel, &Hub::CrocodileRewardPannel, &Hub::BoatRewardPannel,
    &Hub::DinoRewardPannel,       &Hub::CrocodileMissionPannel,    &Hub::BottleMissionPannel,
    &Hub::CarParkingPannel,       &Hub::MegaRampPannel,            &Hub::VehicleMissionPannel,
    &Hub::HeliCopterMissionPannel, &Hub::BoatMissionPannel,        &Hub::DuckMissionPannel,
    &Hub::WarZoneMissionPannel,   &Hub::JungleStuntMissionPannel,
};

// What every code closes, whatever it grants.
constexpr Hub::ObjectRef Hub::*kClosedByEveryCode[] = {
    &Hub::MobileCanvas,         &Hub::BottleMissionPannel,    &Hub::HeliCopterMissionPannel,
    &Hub::VehicleMissionPannel, &Hub::BoatMissionPannel,      &Hub::VehicleRewardPannel,
    &Hub::GorillaRewardPannel,  &Hub::HelicopterRewardPannel, &Hub::BulletRewardPannel,
    &Hub::RobotRewardPannel,    &Hub::DinoRewardPannel,       &Hub::SpwanRobotButton,
    &Hub::BuffaloRewardPannel,  &Hub::CrocodileRewardPannel,  &Hub::CrocodileMissionPannel,
    &Hub::BoatRewardPannel,     &Hub::MobileCarsPannel,       &Hub::MobileRidesPannel,
    &Hub::MobileBikesPannel,    &Hub::MobileHelicoptersPannel,
};

// One code's expected closings beyond the shared ones. The panels are pointers to hub members, so
// a single table serves the new hub that each row starts.
struct GrantRow {
    int code;
    Hub::ObjectRef Hub::*offer;  // its own offer, closed with the others
    bool gun = false;            // it puts a gun in hand, closing the gun panels
};

// One row for each code from 0 to 27. Codes 9 and 12 share a panel, since the car's guns and its
// rockets are offered on the same one. Some offers, such as the robot's, are also in the shared
// list and close on every code; others, such as the mega ramp's, close only on their own. A new
// code needs a row here, and its panel in kOffers if the test is to look at it.
const GrantRow kGrants[] = {
    {0, &Hub::BikeRewardPannel},
    {1, &Hub::VehicleRewardPannel},
    {2, &Hub::RobotRewardPannel},
    {3, &Hub::BuffaloRewardPannel},
    {4, &Hub::GorillaRewardPannel},
    {5, &Hub::AbilitiesRewardPannel},
    {6, &Hub::AbilitiesRecountPannel},
    {7, &Hub::GunRewardPannel},
    {8, &Hub::BulletRewardPannel},
    {9, &Hub::VehicleBulletRewardPannel},
    {10, &Hub::BikeBulletRewardPannel},
    {11, &Hub::RobotBulletRewardPannel},
    {12, &Hub::VehicleBulletRewardPannel},
    {13, &Hub::HelicopterRewardPannel},
    {14, &Hub::HelicopterBulletRewardPannel},
    {15, &Hub::CrocodileRewardPannel},
    {16, &Hub::BoatRewardPannel},
    {17, &Hub::DinoRewardPannel},
    {18, &Hub::CrocodileMissionPannel},
    {19, &Hub::BottleMissionPannel, true},
    {20, &Hub::CarParkingPannel},
    {21, &Hub::MegaRampPannel},
    {22, &Hub::VehicleMissionPannel},
    {23, &Hub::HeliCopterMissionPannel},
    {24, &Hub::BoatMissionPannel},
    {25, &Hub::DuckMissionPannel, true},
    {26, &Hub::WarZoneMissionPannel},
    {27, &Hub::JungleStuntMissionPannel},
};

// A panel the hub has not been given is passed over, so the list may name members that are empty
// in this world.
void Show(Hub& hub, Hub::ObjectRef Hub::*panel) {
    if (engine::SceneObject* object = (hub.*panel).get()) object->SetActive(true);
}

// Predicts from the tables alone whether a code closes a panel: as its own offer, as a gun panel
// when the code gives a gun, or as one of the shared ones. For code 19 the bottle mission closes
// by the first rule, the gun offer by the second and the robot offer by the third, while the mega
// ramp stays open.
bool ClosedByTheCode(Hub::ObjectRef Hub::*panel, const GrantRow& row) {
    if (panel == row.offer) return true;
    if (row.gun && (panel == &Hub::GunRewardPannel || panel == &Hub::MobileGunsPannel)) return true;
    for (auto closed : kClosedByEveryCode)
        if (closed == panel) return true;
    return false;
}

// Each code closes its own offer and the offers every code closes, and no other; a code outside the
// table only closes.
TEST(GrantDispatcher, EachCodeGrantsItsRowThenClosesItsOfferAndTheOffersEveryCodeCloses) {
    for (const GrantRow& row : kGrants) {
        SCOPED_TRACE(row.code);
        // Each code gets a new hub, so flags and bodies granted by one row cannot change what the
        // next one closes.
        HubRun run;
        Hub& hub = run.StartWorldHub(false);
        // Everything is opened first, so a panel found hidden afterwards was closed by the grant
        // and was not merely hidden from the start.
        for (auto panel : kOffers) Show(hub, panel);
        hub.MobileVideoReward(row.code);
        for (auto panel : kOffers) {
            // Members left empty were never opened by Show and have nothing to compare.
            if (!(hub.*panel)) continue;
            EXPECT_EQ(HubRun::Shown(hub.*panel), !ClosedByTheCode(panel, row)) << (hub.*panel)->name();
        }
    }
    HubRun run;
    Hub& hub = run.StartWorldHub(false);
    // The robot offer is in the shared list, so it must close even though 28, the first code past
    // the table, grants nothing.
    Show(hub, &Hub::RobotRewardPannel);
    hub.MobileVideoReward(28);
    EXPECT_FALSE(HubRun::Shown(hub.RobotRewardPannel));
    EXPECT_TRUE(run.Logged(LogLevel::Warning,
                           "HeroPlayerSkinsHandler: grant 28 is none of the codes 0 to 27; the offers only close."));
}

// The power grants: the unlock is stored for every power (atomic rush's too); the refill gives the
// offered power 5 charges, stored and shown, and selects it. A power index outside the six is refused.
TEST(GrantDispatcher, APowersUnlockIsStoredAndItsRefillGivesFiveCharges) {
    HubRun run;
    Hub& hub = run.StartWorldHub(false);
    for (int power : {1, 3}) {
        // The price is set to 1 both in the hub and in the preferences, so the two zeros below
        // show that the grant wrote each of them.
        hub._AbilitiesButon.AbilititesPrice[static_cast<std::size_t>(power)] = 1;
        Preferences::SetInt(fmt::format("AbilityPrice{}", power), 1);
        // Grant 5 carries no power of its own: it opens the one AbilityCounter names, so the
        // counter has to be set before the grant.
        hub.AbilityCounter = power;
        hub.MobileVideoReward(5);
        EXPECT_EQ(hub._AbilitiesButon.AbilititesPrice[static_cast<std::size_t>(power)], 0) << power;
        EXPECT_EQ(Preferences::GetInt(fmt::format("AbilityPrice{}", power)), 0) << power;
    }
    // Valid indices run from 0 to 5. With 7 the unlock is skipped with a warning and the price
    // array is not reached.
    hub.AbilityCounter = 7;
    hub.MobileVideoReward(5);
    EXPECT_TRUE(run.Logged(LogLevel::Warning, "HeroPlayerSkinsHandler: the power to open (AbilityCounter) 7 is not "
                                              "one of the 6 there are; that step is skipped."));

    engine::SceneObject& picture = run.Create("AbiltiesRecountImage");
    hub.AbiltiesRecountImage = &picture.AddComponent<engine::Image>();
    // Each sprite is named after its index, so the name on the picture tells which power the
    // refill showed.
    for (const char* name : {"P0", "P1", "P2", "P3", "P4", "P5"}) hub.AbiltiesSprite.push_back(engine::Sprite::Create(name));
    hub.ThrowVehicleText = &run.Create("ThrowVehicleText").AddComponent<engine::Text>();
    hub.ThrowVehicleCounter = 0;
    // The refill takes its power from AbiltitesRecount, not from AbilityCounter, which still holds
    // 7 here. Index 4 is the one counted by ThrowVehicleCounter; that count starts at 0, so the 5
    // comes from the refill.
    hub.AbiltitesRecount = 4;
    hub.MobileVideoReward(6);
    EXPECT_EQ(hub.ThrowVehicleCounter, 5);
    EXPECT_EQ(Preferences::GetInt("ThrowVehicleCounter"), 5);
    EXPECT_EQ(hub.ThrowVehicleText->text(), "5");
    // The refill also selects the power it filled, replacing the 7 left by the refused unlock.
    EXPECT_EQ(hub.AbilityCounter, 4);
    EXPECT_EQ(hub.AbiltiesRecountImage->sprite().name(), "P4");
    const int stone = hub.ThrowStoneCounter;
    // Called directly with 6, the first index past the last power; the stone count must stay as it
    // was.
    hub.AbiltitesRecount_Reward(6);  // no power
    EXPECT_EQ(hub.ThrowStoneCounter, stone);
}

// The reloads give what their offers announce: the hero's gun its clip, the bike's and the driven
// car's guns 100 rounds, the car's rockets 20, the helicopter's guns 100; each offer shows its rounds
// and its accept grants that reload, whichever offer opened the shared panel last.
TEST(GrantDispatcher, TheReloadOffersAnnounceTheirRoundsAndTheirGrantsGiveThem) {
    HubRun run;
    // Declared outside the builder because the launchers are reached through it long after the
    // world is built.
    scenes::world::DrivableCar car;
    Hub& hub = run.StartWorldHub(false, [&](engine::World& world) {
        car = scenes::world::BuildDrivableCar(world);
        scenes::world::AddCarWeapons(car, scenes::world::BuildWeaponTemplates(world));
    });
    // Reads the ammo of every weapon in every holder, in order, so one comparison covers the whole
    // launcher.
    const auto rounds = [](zkVWLauncher* launcher) {
        std::vector<int> ammo;
        for (const auto& holder : launcher->weaponHolderList)
            for (const auto& weapon : holder.weaponList) ammo.push_back(weapon->ammo);
        return ammo;
    };
    // Sets each weapon to 0, so any rounds found later came from a reload.
    const auto empty = [](zkVWLauncher* launcher) {
        for (auto& holder : launcher->weaponHolderList)
            for (auto& weapon : holder.weaponList) weapon->ammo = 0;
    };
    // Accepts through the panel itself instead of passing a code to the hub, so the code under
    // test is the one the panel was opened with. The panel must carry an OfferPanel.
    const auto accept = [&](const Hub::ObjectRef& panel) {
        panel->GetComponent<OfferPanel>()->Accept();
        run.Step();
    };
    // No car is driven yet: the offer still opens and announces 100, and only the accept finds no
    // gun and warns.
    hub.Enable_VehicleBullet_Reload();
    EXPECT_EQ(hub.BulletText->text(), "100");
    accept(hub.VehicleBulletRewardPannel);
    EXPECT_TRUE(run.Logged(LogLevel::Warning,
                           "HeroPlayerSkinsHandler: there is no gun on a driven car to reload; nothing is reloaded."));

    // From here the hub has a driven car, and the car reloads reach its launchers through the HUD.
    run.hud->CurrentXvbCar = car.object;
    zkVWLauncher* gun = car.assistant->gunLauncher.get();
    zkVWLauncher* rockets = car.assistant->rocketLauncher.get();
    // Both launchers are emptied, so filling one also shows that the other was left alone.
    empty(gun);
    empty(rockets);
    // The rocket and gun offers open the same panel, and the accept must follow the latest
    // opening: first the rockets go to 20 with the guns still at 0, then the guns go to 100.
    hub.Enable_TankBullet_Reload();
    EXPECT_EQ(hub.BulletText->text(), "20");
    accept(hub.VehicleBulletRewardPannel);
    // The expected list takes its length from the launcher, so the check does not depend on how
    // many weapons the car carries.
    EXPECT_EQ(rounds(rockets), std::vector<int>(rounds(rockets).size(), 20));
    EXPECT_EQ(rounds(gun), std::vector<int>(rounds(gun).size(), 0));
    hub.Enable_VehicleBullet_Reload();
    accept(hub.VehicleBulletRewardPannel);
    EXPECT_EQ(rounds(gun), std::vector<int>(rounds(gun).size(), 100));

    zkVWLauncher* bikeGun = run.bike->GetComponent<zkMotorcycle>()->gunLauncher.get();
    empty(bikeGun);
    hub.Enable_BikeBullet_Reload();
    accept(hub.BikeBulletRewardPannel);
    EXPECT_EQ(rounds(bikeGun), std::vector<int>(rounds(bikeGun).size(), 100));

    engine::SceneObject& helicopter = run.Create("Helicopter");
    // The guns are plain children of the helicopter, with no launcher between them; the reload has
    // to reach both.
    std::vector<vShooterWeapon*> guns = {&run.Create("Gun0", &helicopter.transform()).AddComponent<vShooterWeapon>(),
                                         &run.Create("Gun1", &helicopter.transform()).AddComponent<vShooterWeapon>()};
    hub.InstantiatedHelicopter = &helicopter;
    hub.Enable_HelicopterBullet_Reload();
    accept(hub.HelicopterBulletRewardPannel);
    for (const vShooterWeapon* weapon : guns) EXPECT_EQ(weapon->ammo, 100);

    vShooterWeapon* own = run.hero.object->GetComponent<vShooterManager>()->rWeapon.get();
    // The hero's offer differs from the others: its text shows the 4 rounds left in the gun, while
    // the grant fills the gun to its clip size.
    own->ammo = 4;
    hub.Enable_GunBullet_Reload();
    EXPECT_EQ(hub.BulletText->text(), "4");
    accept(hub.BulletRewardPannel);
    // This reload takes the weapon's own reload time, so the ammo is read only after that time and
    // a margin of 0.1 s.
    run.StepSeconds(own->reloadTime + 0.1f);
    EXPECT_EQ(own->ammo, own->clipSize);
}

// An offer panel grants the code it was opened with, though another offer opened since wrote the
// hub's code (a zone offering the robot and bottle shooting leaves the bottle's code); the accept
// re-arms the offer timer and shows an interstitial.
TEST(GrantDispatcher, AnOfferPanelGrantsItsOwnOfferThenShowsAnInterstitial) {
    HubRun run;
    Hub& hub = run.StartWorldHub(true);
    run.StepSeconds(1);
    // The order matters: the bottle offer opens second and leaves 19 in the hub's shared code, so
    // a panel that read the hub's code on accept would grant the bottle shooting.
    hub.OpenOffer(hub.RobotRewardPannel, 2);
    hub.OpenOffer(hub.BottleMissionPannel, 19);
    EXPECT_EQ(hub.RewardCount, 19);
    // Counted just before the accept, so interstitials shown earlier do not enter the comparison.
    const int shown = run.Calls("ads-mediation", "ShowInterstitial");
    ASSERT_NE(run.world().Find("RobotRewardPannel.Accept"), nullptr);
    // Goes through the button's own click, which also covers the wiring from the button to the
    // panel.
    run.world().Find("RobotRewardPannel.Accept")->GetComponent<engine::Button>()->onClick.Invoke();
    // The accept puts the panel's own code back into the hub, so 19 has become 2.
    EXPECT_EQ(hub.RewardCount, 2);
    EXPECT_TRUE(hub.SpwanRobotBool) << "the robot's grant, not the bottle's";
    EXPECT_FALSE(hub.BottleShootingBool);
    EXPECT_EQ(run.Calls("ads-mediation", "ShowInterstitial"), shown + 1);
    EXPECT_TRUE(hub.IsInvoking("WaitingLoadingPannel"));
    // The close button is tried on another panel, opened directly and without a code; it only has
    // to hide it.
    Show(hub, &Hub::GunRewardPannel);
    run.world().Find("GunRewardPannel.Close")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(HubRun::Shown(hub.GunRewardPannel));
}

}  // namespace
