// The helicopter, water-creature and boat rides on the game world's hub and its air and sea district:
// one ride at a time whichever ride the hero comes from, the offers without a grant, the parked
// helicopters, where the hero lands, the minimap on small devices, and an unset boat marker.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "hero/aircraft/HelicopterController.h"
#include "hero/hud/DummyRobots.h"
#include "kits/minimap/MiniMap.h"
#include "modes/missions/HeroBoatModeController.h"
#include "modes/missions/HeroFishModeController.h"
#include "modes/missions/HeroHelicopterModeController.h"
#include "scenes/world/MissionsBuilder.h"
#include "scenes/world/RidesBuilder.h"
#include "scenes/world/TeleportLayout.h"
#include "shell/analytics/Ram3LevelToggle.h"
#include "tests/hero/hub/HubFixture.h"

namespace {

using hub_testing::HubRun;
using Hub = HeroPlayerSkinsHandler;
using engine::LogLevel;

// The game world's hub with the air and sea district.
Hub& StartRides(HubRun& run, bool ads = false) {
    return run.StartWorldHub(ads, [&](engine::World& world) {
        const std::array characters{run.hero};
        scenes::world::BuildAirAndSea(world, *run.hub, characters, world.CreateObject("Level").transform());
    });
}

enum class Ride { None, Helicopter, Creature, Boat };
constexpr const char* kRideNames[] = {"none", "helicopter", "creature", "boat"};

// Each ride by its grant, as an accepted offer takes it.
void Take(Hub& hub, Ride ride) {
    switch (ride) {
        case Ride::Helicopter:
            hub.MobileVideoReward(13);
            break;
        case Ride::Creature:
            hub.MobileVideoReward(15);
            break;
        case Ride::Boat:
            hub.MobileVideoReward(16);
            break;
        case Ride::None:
            break;
    }
}

const Hub::ObjectRef& RideObject(const Hub& hub, Ride ride) {
    switch (ride) {
        case Ride::Helicopter:
            return hub.Helicopter[0];
        case Ride::Creature:
            return hub.Crocodile[0];
        default:
            return hub.Boat[0];
    }
}

bool On(const Hub& hub, Ride ride) {
    switch (ride) {
        case Ride::Helicopter:
            return hub.HelicopterSpawnBool;
        case Ride::Creature:
            return hub.CrocodileSpawnBool;
        case Ride::Boat:
            return hub.BoatSpawnBool;
        case Ride::None:
            break;
    }
    return false;
}

constexpr Ride kRides[] = {Ride::Helicopter, Ride::Creature, Ride::Boat};

// Each ride from on foot and from each other ride: the one taken is the only one on, the one left is
// away, and leaving brings the hero back on foot with every ride away.
TEST(HubRides, EachRideTakenFromOnFootOrAnotherRideIsTheOnlyOneOnAndLeavingBringsTheHeroBack) {
    for (const Ride from : {Ride::None, Ride::Helicopter, Ride::Creature, Ride::Boat}) {
        for (const Ride to : kRides) {
            SCOPED_TRACE(std::string(kRideNames[static_cast<int>(from)]) + " to " + kRideNames[static_cast<int>(to)]);
            HubRun run;
            Hub& hub = StartRides(run);
            Take(hub, from);
            run.Step(2);
            Take(hub, to);
            run.Step(2);
            for (const Ride ride : kRides) {
                EXPECT_EQ(On(hub, ride), ride == to);
                EXPECT_EQ(HubRun::Shown(RideObject(hub, ride)), ride == to);
            }
            EXPECT_FALSE(HubRun::Shown(hub.SelectedPlayer));
            EXPECT_STREQ(hub.ActiveRide(), to == Ride::Helicopter ? "Helicopter"
                                           : to == Ride::Creature ? "Creature"
                                                                  : "Boat");
            switch (to) {
                case Ride::Helicopter:
                    hub.DisableSpwanHelicopter();
                    break;
                case Ride::Creature:
                    hub.DisableSpwanCrocodile();
                    break;
                default:
                    hub.DisableSpwanBoat();
                    break;
            }
            run.Step(2);
            for (const Ride ride : kRides) {
                EXPECT_FALSE(On(hub, ride));
                EXPECT_FALSE(HubRun::Shown(RideObject(hub, ride)));
            }
            EXPECT_TRUE(HubRun::Shown(hub.SelectedPlayer));
            EXPECT_TRUE(HubRun::Shown(hub.ThirdPersonControls));
            EXPECT_EQ(hub.ActiveRide(), nullptr);
            EXPECT_FALSE(hub.RewardVideo_SpawnHelicopter || hub.RewardVideo_SpawnCrocodile ||
                         hub.RewardVideo_SpawnBoat);
        }
    }
}

// A ride asked for with its mission from on that ride (or another): the ride the hero is on ends first,
// so that leaving it does not end the mission just started; the new ride is on with its mission running.
TEST(HubRides, ARideWithItsMissionAskedForFromARideKeepsTheMissionJustStarted) {
    struct Row {
        const char* name;
        Ride from, to;
        void (*ask)(Hub&);
        bool (*running)(const Hub&);
    };
    const auto vehicles = [](const Hub& hub) { return hub._HelicopterModeController->isHelicopterModeActive; };
    const auto fish = [](const Hub& hub) { return hub._FishModeController->isFishModeActive; };
    const auto sharks = [](const Hub& hub) { return hub._BoatModeController->isBoatModeActive; };
    const Row rows[] = {
        {"the phone's helicopter mission from the helicopter", Ride::Helicopter, Ride::Helicopter,
         [](Hub& hub) { hub.EnterHeliCopterMode(); }, vehicles},
        {"the helicopter mission's grant from the helicopter", Ride::Helicopter, Ride::Helicopter,
         [](Hub& hub) { hub.MobileVideoReward(23); }, vehicles},
        {"the phone's helicopter mission from the boat", Ride::Boat, Ride::Helicopter,
         [](Hub& hub) { hub.EnterHeliCopterMode(); }, vehicles},
        {"the phone's crocodile mission from the crocodile", Ride::Creature, Ride::Creature,
         [](Hub& hub) { hub.EnterCrocodileMode(); }, fish},
        {"the crocodile mission's grant from the crocodile", Ride::Creature, Ride::Creature,
         [](Hub& hub) { hub.MobileVideoReward(18); }, fish},
        {"the phone's shark hunt from the boat", Ride::Boat, Ride::Boat, [](Hub& hub) { hub.EnterBoatMode(); },
         sharks},
        {"the shark hunt's grant from the boat", Ride::Boat, Ride::Boat, [](Hub& hub) { hub.MobileVideoReward(24); },
         sharks},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HubRun run;
        Hub& hub = run.StartWorldHub(false, [&](engine::World& world) {
            const std::array characters{run.hero};
            scenes::world::BuildAirAndSea(world, *run.hub, characters, world.CreateObject("Level").transform());
            scenes::world::BuildMissions(world, *run.hub);
        });
        hub.CrocodileCount = 1;  // the crocodile: the fish mission's creature
        Take(hub, row.from);
        run.Step(2);
        row.ask(hub);
        run.Step(2);
        EXPECT_TRUE(On(hub, row.to));
        EXPECT_TRUE(row.running(hub)) << "the mission runs";
    }
}

TEST(HubRides, WithoutAGrantATakingOnlyOpensTheRidesOffer) {
    struct Row {
        void (Hub::*spawn)();
        Hub::ObjectRef Hub::*offer;
        int code;
    };
    for (const Row& row : {Row{&Hub::SpawnHelicopter, &Hub::HelicopterRewardPannel, 13},
                           Row{&Hub::SpawnCrocodile, &Hub::CrocodileRewardPannel, 15},
                           Row{&Hub::SpawnBoat, &Hub::BoatRewardPannel, 16}}) {
        SCOPED_TRACE(row.code);
        HubRun run;
        Hub& hub = StartRides(run);
        (hub.*row.spawn)();
        EXPECT_EQ(hub.RewardCount, row.code);
        EXPECT_TRUE(HubRun::Shown(hub.*row.offer));
        EXPECT_TRUE(HubRun::Shown(hub.SelectedPlayer));
        EXPECT_EQ(hub.ActiveRide(), nullptr);
    }
}

// A free world helicopter hides every parked model, a granted one only its own; leaving shows the
// chosen one's parked model again.
TEST(HubRides, TheParkedHelicoptersHideAsTheHelicopterIsTakenAndTheChosenOneComesBack) {
    for (const bool free : {true, false}) {
        SCOPED_TRACE(free ? "free" : "granted");
        HubRun run;
        Hub& hub = StartRides(run);
        hub.HelicopterCount = 1;
        if (free)
            hub.EnviormentHeliCopter->GetComponent<DummyRobots>()->FreeHeliCopter = true;
        else
            hub.RewardVideo_SpawnHelicopter = true;
        hub.SpawnHelicopter();
        ASSERT_TRUE(hub.HelicopterSpawnBool);
        EXPECT_EQ(HubRun::Shown(hub.DummyHelicopter[0]), !free);
        EXPECT_FALSE(HubRun::Shown(hub.DummyHelicopter[1]));
        EXPECT_TRUE(hub.EnviormentHeliCopter->GetComponent<DummyRobots>()->PickedUp);
        hub.DisableSpwanHelicopter();
        EXPECT_TRUE(HubRun::Shown(hub.DummyHelicopter[1]));
        EXPECT_FALSE(hub.EnviormentHeliCopter->GetComponent<DummyRobots>()->PickedUp);
    }
}

// Out of the helicopter the hero stands upright where it is, its engine off; out of the creature or the
// boat the hero lands at a landing spot, from location 6 up to the last but one.
TEST(HubRides, LeavingTheHelicopterStandsTheHeroAtItAndTheWaterRidesLandItAtALandingSpot) {
    HubRun run;
    Hub& hub = StartRides(run);
    hub.MobileVideoReward(13);
    run.StepSeconds(1);
    auto* flight = hub.InstantiatedHelicopter->GetComponent<HelicopterController>();
    flight->SetEngineForce(12);
    hub.InstantiatedHelicopter->transform().SetPosition({30, 0, 40});
    hub.DisableSpwanHelicopter();
    const engine::Transform& body = run.hero.object->transform();
    EXPECT_LT((body.position() - engine::Vector3{30, 0, 40}).magnitude(), 1e-3f);
    EXPECT_EQ(body.parent(), nullptr);
    EXPECT_LT(engine::Quaternion::Angle(body.rotation(), engine::Quaternion::identity), 1e-3f);
    EXPECT_FLOAT_EQ(flight->EngineForce(), 0);
    const auto& spots = scenes::world::kTeleportLocations;
    for (int i = 0; i < 20; ++i) {
        hub.MobileVideoReward(i % 2 ? 15 : 16);
        hub.EndCurrentRide();
        bool landed = false;
        for (std::size_t spot = 6; spot + 1 < spots.size(); ++spot)
            landed = landed || (body.position() - spots[spot].position).magnitude() < 1e-3f;
        EXPECT_TRUE(landed) << body.position().x << ", " << body.position().z;
    }
}

// With no landing spot to draw from, the hero lands at home.
TEST(HubRides, WithTooFewLocationsForALandingSpotTheHeroLandsAtHome) {
    HubRun run;
    Hub& hub = StartRides(run);
    hub.teleportLocations.resize(7);
    hub.MobileVideoReward(15);
    hub.DisableSpwanCrocodile();
    EXPECT_LT((run.hero.object->transform().position() - hub.teleportLocations[2].position).magnitude(), 1e-3f);
}

TEST(HubRides, OnADeviceBelow4000MBTheMiniMapStaysHiddenAfterARide) {
    for (const int megabytes : {3999, 4000}) {
        SCOPED_TRACE(megabytes);
        HubRun run;
        Hub& hub = StartRides(run);
        Ram3LevelToggle::DetectedRamMB = megabytes;
        const engine::SceneObject& map = hub._MiniMap->transform().parent()->gameObject();
        hub.MobileVideoReward(16);
        EXPECT_FALSE(map.activeSelf());
        hub.DisableSpwanBoat();
        EXPECT_EQ(map.activeSelf(), megabytes >= 4000);
    }
}

// The robot still worn when the hero leaves a ride keeps the on-foot controls hidden and gets its own
// canvas back; once it is left during the ride, the on-foot controls come back.
TEST(HubRides, LeavingARideGivesBackTheControlsOfWhatTheHeroWearsThen) {
    for (const bool worn : {true, false}) {
        SCOPED_TRACE(worn ? "the robot worn" : "the robot left during the ride");
        HubRun run;
        Hub& hub = StartRides(run);
        hub.RobotCanvas = &run.world().CreateObject("RobotCanvas");
        hub.SpwanRobotBool = true;
        hub.MobileVideoReward(13);
        EXPECT_FALSE(HubRun::Shown(hub.RobotCanvas)) << "hidden through the ride";
        hub.SpwanRobotBool = worn;
        hub.DisableSpwanHelicopter();
        EXPECT_EQ(HubRun::Shown(hub.ThirdPersonControls), !worn);
        EXPECT_EQ(HubRun::Shown(hub.RobotCanvas), worn);
    }
}

TEST(HubRides, AnUnsetBoatMarkerLeavesTheBoatWhereItIsWithAWarning) {
    HubRun run;
    Hub& hub = StartRides(run);
    hub.MobileVideoReward(16);
    hub.InstantiatedBoat->transform().SetPosition({-100, 3, -300});
    hub.EnviormentBoat.Reset();
    hub.DisableSpwanBoat();
    EXPECT_TRUE(run.Logged(LogLevel::Warning,
                           "HeroPlayerSkinsHandler: the boat's marker is not set; the boat stays where it is."));
    EXPECT_LT((hub.Boat[0]->transform().position() - engine::Vector3{-100, 3, -300}).magnitude(), 1e-3f);
    EXPECT_FALSE(hub.BoatSpawnBool);
    EXPECT_TRUE(HubRun::Shown(hub.SelectedPlayer));
}

}  // namespace
