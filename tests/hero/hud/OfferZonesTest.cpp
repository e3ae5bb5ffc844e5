// The offer zones as the hero's two detectors meet them (its body's trigger and its contact zone): what
// entering opens by the zone's marker, tag and the hero's state, and what leaving closes and puts back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/LogLevel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "hero/hub/OfferPanel.h"
#include "hero/hud/DummyRobots.h"
#include "hero/hud/OfferZoneRules.h"
#include "modes/stunts/CarHandler.h"
#include "scenes/world/OffersLayout.h"
#include "tests/hero/hub/HubFixture.h"

namespace {

using engine::LogLevel;
using hub_testing::HubRun;
using offer_zones::Detector;
using Hub = HeroPlayerSkinsHandler;

constexpr Detector kBody = Detector::HeroBody;
constexpr Detector kZone = Detector::ContactZone;

class OfferZones : public ::testing::Test, public HubRun {
protected:
    void SetUp() override { StartWorldHub(false); }

    // A zone tagged `tag` with a marker offering `offers`, of variant `count`.
    engine::Collider& Zone(std::vector<bool DummyRobots::*> offers, int count = 0, const char* tag = "Robot") {
        engine::SceneObject& zone = Create("Zone");
        zone.SetTag(tag);
        auto& collider = zone.AddComponent<engine::BoxCollider>();
        collider.SetIsTrigger(true);
        if (!offers.empty()) {
            auto& marker = zone.AddComponent<DummyRobots>();
            for (auto offer : offers) marker.*offer = true;
            marker.Count = count;
        }
        return collider;
    }
    void Enter(Detector detector, engine::Collider& zone) {
        offer_zones::Enter(detector, *hub, hero.powers, zone);
    }
    // The hub's offer panels that are up, by name.
    std::vector<std::string> Open() const {
        std::vector<std::string> names;
        for (auto panel : {&Hub::RobotRewardPannel, &Hub::DinoRewardPannel, &Hub::BuffaloRewardPannel,
                           &Hub::GorillaRewardPannel, &Hub::HelicopterRewardPannel, &Hub::CrocodileRewardPannel,
                           &Hub::BoatRewardPannel, &Hub::CrocodileMissionPannel, &Hub::BottleMissionPannel,
                           &Hub::CarParkingPannel, &Hub::MegaRampPannel, &Hub::VehicleMissionPannel,
                           &Hub::HeliCopterMissionPannel, &Hub::BoatMissionPannel, &Hub::DuckMissionPannel,
                           &Hub::WarZoneMissionPannel, &Hub::TramEnter})
            if (Shown(hub->*panel)) names.push_back((hub->*panel)->name());
        return names;
    }
};

struct EnterCase {
    const char* what;
    std::vector<bool DummyRobots::*> offers;
    Detector detector;
    bool Hub::*state;  // set on the hub first, or null
    std::vector<std::string> opened;
    int code;  // the grant code after; -1: left as it was (99)
};

// The body reads the rides and bodies, then the modes; the contact zone the robot, then the first of
// the rest. Flying, or riding the motorbike, keeps both shut; a robot, buffalo or gorilla body only the
// contact zone.
TEST_F(OfferZones, EnteringAZoneOpensItsOfferWithItsGrantCodeByTheDetectorsOrderAndGuards) {
    using M = DummyRobots;
    hub->TramEnter = &Create("TramEnter");
    hub->TramEnter->SetActive(false);
    const EnterCase cases[] = {
        {"robot", {&M::RobotBool}, kBody, nullptr, {"RobotRewardPannel"}, 2},
        {"robot", {&M::RobotBool}, kZone, nullptr, {"RobotRewardPannel"}, 2},
        {"robot and bottles", {&M::RobotBool, &M::BottleModeBool}, kBody, nullptr,
         {"RobotRewardPannel", "BottleMissionPannel"}, 19},
        {"robot and bottles", {&M::RobotBool, &M::BottleModeBool}, kZone, nullptr,
         {"RobotRewardPannel", "BottleMissionPannel"}, 19},
        {"dinosaur and buffalo", {&M::DinoBool, &M::BullBool}, kBody, nullptr,
         {"DinoRewardPannel", "BuffaloRewardPannel"}, 17},
        {"dinosaur and buffalo", {&M::DinoBool, &M::BullBool}, kZone, nullptr, {"DinoRewardPannel"}, 17},
        {"gorilla and war zone", {&M::GorillaBool, &M::WarZoneModeBool}, kZone, nullptr, {"GorillaRewardPannel"}, 4},
        {"boat mission", {&M::BoatMissionBool}, kZone, nullptr, {"BoatMissionPannel"}, 24},
        {"tram", {&M::TramBool}, kBody, nullptr, {"TramEnter"}, -1},
        {"robot, flying", {&M::RobotBool}, kBody, &Hub::Flying, {}, -1},
        {"robot, flying", {&M::RobotBool}, kZone, &Hub::Flying, {}, -1},
        {"robot, on the motorbike", {&M::RobotBool}, kBody, &Hub::MotorbikeBool, {}, -1},
        {"robot, as the robot", {&M::RobotBool}, kBody, &Hub::SpwanRobotBool, {"RobotRewardPannel"}, 2},
        {"robot, as the robot", {&M::RobotBool}, kZone, &Hub::SpwanRobotBool, {}, -1},
        {"robot, as the buffalo", {&M::RobotBool}, kZone, &Hub::BuffaloSpawnBool, {}, -1},
        {"robot, as the gorilla", {&M::RobotBool}, kZone, &Hub::GorillaSpawnBool, {}, -1},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.detector == kBody ? ", the body" : ", the contact zone"));
        hub->CloseZoneOffers();
        hub->TramEnter->SetActive(false);
        hub->RewardCount = 99;
        for (bool Hub::*flag : {&Hub::Flying, &Hub::MotorbikeBool, &Hub::SpwanRobotBool, &Hub::BuffaloSpawnBool,
                                &Hub::GorillaSpawnBool})
            hub->*flag = flag == c.state;
        engine::Collider& zone = Zone(c.offers, 1);
        Enter(c.detector, zone);
        EXPECT_EQ(Open(), c.opened);
        EXPECT_EQ(hub->RewardCount, c.code < 0 ? 99 : c.code);
    }
}

// The marker and its variant are remembered; each panel grants its own offer; a picture index outside
// the pictures is warned of; a busy hero opens nothing; a zone without a marker says so.
TEST_F(OfferZones, AZoneRemembersItsMarkerAndVariantAndEachPanelKeepsItsOwnCode) {
    engine::Collider& both = Zone({&DummyRobots::RobotBool, &DummyRobots::BottleModeBool}, 3);
    Enter(kZone, both);
    EXPECT_EQ(hub->EnviormentRobot.get(), &both.gameObject());
    EXPECT_EQ(hub->EnviormentBottleShooting.get(), &both.gameObject());
    EXPECT_EQ(hub->RobotCount, 3);
    EXPECT_EQ(hub->RobotRewardPannel->GetComponent<OfferPanel>()->RewardCount, 2);
    EXPECT_EQ(hub->BottleMissionPannel->GetComponent<OfferPanel>()->RewardCount, 19);

    Enter(kBody, Zone({&DummyRobots::HelicopterBool}, 1));
    EXPECT_EQ(hub->HelicopterCount, 1);
    EXPECT_EQ(hub->HelicopterRewardImage->sprite().name(), scenes::world::kHelicopterPictures[1]);
    Enter(kBody, Zone({&DummyRobots::HelicopterBool}, 5));
    EXPECT_TRUE(Shown(hub->HelicopterRewardPannel));
    EXPECT_EQ(hub->HelicopterRewardImage->sprite().name(), scenes::world::kHelicopterPictures[1]);
    EXPECT_TRUE(Logged(LogLevel::Warning, "HeroPlayerSkinsHandler: the zone's offered variant (Count) 5 is not one of "
                                          "the 2 there are; that step is skipped."));

    hub->CloseZoneOffers();
    for (bool SuperHero_CharacterController::*busy :
         {&SuperHero_CharacterController::PickVehicleBool, &SuperHero_CharacterController::PunchAttackBool,
          &SuperHero_CharacterController::isStonePickedUp, &SuperHero_CharacterController::attackbool}) {
        hero.powers->*busy = true;
        Enter(kBody, Zone({&DummyRobots::RobotBool}));
        Enter(kZone, Zone({&DummyRobots::RobotBool}));
        hero.powers->*busy = false;
    }
    hero.powers->currentStone = &Create("Stone");
    Enter(kZone, Zone({&DummyRobots::RobotBool}));
    EXPECT_TRUE(Open().empty());

    hero.powers->currentStone.Reset();
    Enter(kZone, Zone({}));
    EXPECT_TRUE(Logged(LogLevel::Warning,
                       "Offer zone Zone is tagged \"Robot\" but carries no DummyRobots marker; it offers nothing."));
}

// Leaving closes every zone's offer, the war zone's too, and clears the slot of what it offered; the
// contact zone keeps the robot's and the dinosaur's markers, and while the robot, the gorilla or the
// motorbike runs it closes nothing.
TEST_F(OfferZones, LeavingAZoneClosesItsOffersAndClearsTheSlotItSet) {
    engine::Collider& war = Zone({&DummyRobots::WarZoneModeBool});
    Enter(kZone, war);
    ASSERT_TRUE(Shown(hub->WarZoneMissionPannel));
    offer_zones::Leave(kZone, *hub, war);
    EXPECT_FALSE(Shown(hub->WarZoneMissionPannel));

    engine::SceneObject& robotMarker = Create("RobotMarker");
    for (auto [offer, slot] : {std::pair{&DummyRobots::BullBool, &Hub::EnviormentBull},
                               std::pair{&DummyRobots::GorillaBool, &Hub::EnviormentGorilla}}) {
        engine::Collider& zone = Zone({offer});
        hub->EnviormentRobot = &robotMarker;
        Enter(kBody, zone);
        ASSERT_TRUE(hub->*slot);
        offer_zones::Leave(kBody, *hub, zone);
        EXPECT_FALSE(hub->*slot);
        EXPECT_EQ(hub->EnviormentRobot.get(), &robotMarker) << "another offer's marker";
    }
    EXPECT_FALSE(Shown(hub->GorillaButton));

    engine::Collider& robot = Zone({&DummyRobots::RobotBool, &DummyRobots::DuckModeBool}, 2);
    Enter(kZone, robot);
    offer_zones::Leave(kZone, *hub, robot);
    EXPECT_EQ(hub->EnviormentRobot.get(), &robot.gameObject());
    EXPECT_TRUE(Open().empty());
    offer_zones::Leave(kBody, *hub, robot);
    EXPECT_FALSE(hub->EnviormentRobot);

    Enter(kZone, robot);
    hub->SpwanRobotBool = true;
    offer_zones::Leave(kZone, *hub, robot);
    EXPECT_EQ(Open(), (std::vector<std::string>{"RobotRewardPannel", "DuckMissionPannel"}));
    offer_zones::Leave(kBody, *hub, robot);
    EXPECT_TRUE(Open().empty());
}

// A motorcycle shows the bike's summon button with the bike's grant code, unless the bike is ridden;
// leaving hides it. The gorilla's canvas gives way to it while the contact zone is there.
TEST_F(OfferZones, AMotorcycleOffersTheBikeAndAHomeZoneSwitchesTheControls) {
    engine::Collider& bike = Zone({}, 0, "MotorCycle");
    hub->MotorCycleSpwanButton->SetActive(false);
    hub->RewardCount = 5;
    hub->GorillaCanvas = &Create("GorillaCanvas");
    hub->GorillaSpawnBool = true;
    Enter(kZone, bike);
    EXPECT_TRUE(Shown(hub->MotorCycleSpwanButton));
    EXPECT_EQ(hub->RewardCount, 0);
    EXPECT_FALSE(Shown(hub->GorillaCanvas));
    offer_zones::Leave(kZone, *hub, bike);
    EXPECT_FALSE(Shown(hub->MotorCycleSpwanButton));
    EXPECT_TRUE(Shown(hub->GorillaCanvas));
    hub->MotorbikeBool = true;
    Enter(kBody, bike);
    EXPECT_FALSE(Shown(hub->MotorCycleSpwanButton));
    hub->MotorbikeBool = false;

    engine::Collider& home = Zone({}, 0, "Home");
    Enter(kBody, home);
    Enter(kZone, home);
    EXPECT_TRUE(hub->EnterHomeBool);
    EXPECT_TRUE(Shown(hub->ThirdPersonControls)) << "the home controls come after 0.5 s";
    StepSeconds(0.6f);
    EXPECT_TRUE(Shown(hub->EnterHomeControls));
    EXPECT_FALSE(Shown(hub->ThirdPersonControls));
    offer_zones::Leave(kZone, *hub, home);
    EXPECT_FALSE(hub->EnterHomeBool);
    EXPECT_TRUE(Shown(hub->ThirdPersonControls));
}

// A parked drivable car's door ("XVBCarDoor", or the car's own "Vehicle" body) shows the HUD's enter
// button for the car above it, by either detector and out of flight; a "Vehicle" that is no drivable
// car (no CarHandler above it) offers nothing.
TEST_F(OfferZones, AParkedCarsDoorOffersThatCarByTheHudsEnterButton) {
    hud->XVBCarEnterButton = &Create("XVBCarEnterButton");
    hud->TraficCarEnterButton = &Create("TraficCarEnterButton");
    engine::SceneObject& car = Create("ParkedCar");
    car.AddComponent<CarHandler>();
    struct Case {
        const char* what;
        const char* tag;
        bool onTheCar;  // the door belongs to the car with the CarHandler
        Detector detector;
        bool flying;
        bool offered;
    };
    const Case cases[] = {
        {"a car door, met by the contact zone", "XVBCarDoor", true, kZone, false, true},
        {"a car's body, met by the hero's own trigger", "Vehicle", true, kBody, false, true},
        {"a car door in flight", "XVBCarDoor", true, kZone, true, false},
        {"a vehicle that is no drivable car", "Vehicle", false, kBody, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Collider& door = Zone({}, 0, c.tag);
        if (c.onTheCar) door.transform().SetParent(&car.transform());
        hud->XVBCarEnterButton->SetActive(false);
        hud->TraficCarEnterButton->SetActive(true);
        hud->LastInstantiatedTrafficCarModel.Reset();
        hub->Flying = c.flying;
        Enter(c.detector, door);
        EXPECT_EQ(Shown(hud->XVBCarEnterButton), c.offered);
        EXPECT_EQ(Shown(hud->TraficCarEnterButton), !c.offered);
        EXPECT_EQ(hud->LastInstantiatedTrafficCarModel.get(), c.offered ? &car : nullptr);
        offer_zones::Leave(c.detector, *hub, door);
        EXPECT_FALSE(Shown(hud->XVBCarEnterButton));
    }
    hub->Flying = false;
}

}  // namespace
