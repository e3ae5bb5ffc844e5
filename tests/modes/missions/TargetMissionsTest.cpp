// The three target missions as the game world builds them: the skeleton they share (the stored target,
// the counter, targets that come back, the completion that raises the target, the success panel and its
// interstitial) over a table of their differences, and the faults each one keeps clear of.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "abilities/core/zkHealthController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "modes/missions/FishBehavior.h"
#include "modes/missions/HeroBoatModeController.h"
#include "modes/missions/HeroFishModeController.h"
#include "modes/missions/HeroHelicopterModeController.h"
#include "modes/missions/TrafficCarSpawner.h"
#include "modes/stunts/CarHandler.h"
#include "scenes/world/MissionsBuilder.h"

namespace {

using engine::Preferences;
using engine::SceneObject;

class TargetMissions : public engine::testing::EngineTest {
public:
    void SetUp() override {
        Preferences::DeleteAll();
        Build([&](engine::World& world) {
            hud = &world.CreateObject("HeroUIManager").AddComponent<HeroUIManager>();
            hub = &world.CreateObject("HeroPlayerSkinsHandler").AddComponent<HeroPlayerSkinsHandler>();
            hub->CrocodileCanvas = &world.CreateObject("CrocodileCanvas");
            hub->BoatExitButton = &world.CreateObject("BoatExitButton");
            hud->XVB_Canvas = &world.CreateObject("XVB_Canvas");
            car = &world.CreateObject("TrafficCar");
            car->AddComponent<TrafficCarSpawner>();
            scenes::world::BuildMissions(world, *hub);
        });
        fish = hub->_FishModeController.get();
        vehicles = hub->_HelicopterModeController.get();
        sharks = hub->_BoatModeController.get();
        hub->InterstitalTimer = 1000;  // the offer timer's own interstitials out of the way
        Step();
        hub->CancelInvoke();
    }

    bool AdRequested() const { return hub->IsInvoking("LoadingPannelDIsable"); }
    void ForgetAd() { hub->CancelInvoke("LoadingPannelDIsable"); }

    HeroUIManager* hud = nullptr;
    HeroPlayerSkinsHandler* hub = nullptr;
    SceneObject* car = nullptr;
    HeroFishModeController* fish = nullptr;
    HeroHelicopterModeController* vehicles = nullptr;
    HeroBoatModeController* sharks = nullptr;
};

// What each mission gives the skeleton.
struct Mission {
    const char* name;
    const char* key;
    int first, raised;
    const char* counterAfterOne;  // the counter line after one hit in the first run
    double successAfter;          // s from the completion to the success panel
    bool targetsComeBack;
    std::function<void(TargetMissions&)> start;
    std::function<SceneObject*(TargetMissions&)> target;  // what the next hit hits
    std::function<void(TargetMissions&, SceneObject*)> hit;
    std::function<int(TargetMissions&)> counter, goal;
    std::function<const engine::Ref<SceneObject>&(TargetMissions&)> success;
    std::function<engine::Text*(TargetMissions&)> line;
};

const Mission kMissions[] = {
    {"fish", "TargetFishes", 5, 7, "Fishes Caught: 1/5", 5, true,
     [](TargetMissions& t) { t.fish->SpawnCrocodileFishes(); },
     [](TargetMissions& t) { return t.fish->spawnedFishes.front().get(); },
     [](TargetMissions& t, SceneObject* target) { t.fish->OnFishTriggered(target); },
     [](TargetMissions& t) { return t.fish->currentFishesCaught; }, [](TargetMissions& t) { return t.fish->targetFishes; },
     [](TargetMissions& t) -> const engine::Ref<SceneObject>& { return t.fish->successPanel; },
     [](TargetMissions& t) { return t.fish->fishCounterText.get(); }},
    {"vehicles", "TargetVehicles", 10, 15, "Vehicles Destroyed: 1 / 10", 0, false,
     [](TargetMissions& t) {
         t.hub->HelicopterSpawnBool = true;
         t.vehicles->EnterHelicopterMode();
     },
     [](TargetMissions& t) { return t.car; },
     [](TargetMissions&, SceneObject* target) { target->GetComponent<TrafficCarSpawner>()->DeadReset(); },
     [](TargetMissions& t) { return t.vehicles->currentVehiclesDestroyed; },
     [](TargetMissions& t) { return t.vehicles->targetVehicles; },
     [](TargetMissions& t) -> const engine::Ref<SceneObject>& { return t.vehicles->successPanel; },
     [](TargetMissions& t) { return t.vehicles->destroyedCounterText.get(); }},
    {"sharks", "Target Shark", 5, 7, "Shark Caught: 1 / 5", 5, true,
     [](TargetMissions& t) {
         t.hub->BoatSpawnBool = true;
         t.sharks->EnterBoatMode();
     },
     [](TargetMissions& t) {
         for (const auto& shark : t.sharks->spawnedBoats)
             if (shark && shark->activeSelf()) return shark.get();
         return static_cast<SceneObject*>(nullptr);
     },
     [](TargetMissions& t, SceneObject* target) { t.sharks->OnBoatTriggered(target); },
     [](TargetMissions& t) { return t.sharks->currentBoatsCaught; }, [](TargetMissions& t) { return t.sharks->targetBoats; },
     [](TargetMissions& t) -> const engine::Ref<SceneObject>& { return t.sharks->successPanel; },
     [](TargetMissions& t) { return t.sharks->boatCounterText.get(); }},
};

// Hits the mission's targets until one hit is left to its target.
void HitAllButOne(TargetMissions& t, const Mission& m) {
    while (m.counter(t) < m.goal(t) - 1) {
        m.hit(t, m.target(t));
        t.StepSeconds(m.targetsComeBack ? 5.1 : 1.1);  // the fish and sharks back, the car whole again
    }
}

TEST_F(TargetMissions, EachCountsItsHitsAndRaisesItsStoredTargetAtTheCompletion) {
    for (const Mission& m : kMissions) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(m.goal(*this), m.first) << "nothing stored";
        m.start(*this);
        SceneObject* target = m.target(*this);
        ASSERT_NE(target, nullptr);
        m.hit(*this, target);
        EXPECT_EQ(m.line(*this)->text(), m.counterAfterOne);
        if (m.targetsComeBack) {
            EXPECT_FALSE(target->activeSelf()) << "hidden when hit";
            StepSeconds(4.9);
            EXPECT_FALSE(target->activeSelf());
            StepSeconds(0.2);
            EXPECT_TRUE(target->activeSelf()) << "back 5 s later";
        }
        HitAllButOne(*this, m);
        ForgetAd();
        m.hit(*this, m.target(*this));
        EXPECT_EQ(m.counter(*this), 0) << "the counter starts again at once";
        EXPECT_EQ(m.goal(*this), m.raised);
        EXPECT_EQ(Preferences::GetInt(m.key), m.raised) << "stored for the next run";
        if (m.successAfter > 0) {
            StepSeconds(m.successAfter - 0.1);
            EXPECT_FALSE(m.success(*this)->activeSelf());
            EXPECT_FALSE(AdRequested());
            StepSeconds(0.2);
        }
        EXPECT_TRUE(m.success(*this)->activeSelf());
        EXPECT_TRUE(AdRequested()) << "an interstitial with the success panel";
    }
}

// Leaving within 5 s of a completion: no success panel, no interstitial, no ride canvas after the end.
TEST_F(TargetMissions, LeavingRightAfterACompletionStopsTheSuccessToCome) {
    struct Case {
        const char* name;
        std::function<void(TargetMissions&)> completeAndLeave;
        std::function<const engine::Ref<SceneObject>&(TargetMissions&)> success;
    };
    const Case cases[] = {
        {"fish",
         [](TargetMissions& t) {
             t.fish->SpawnCrocodileFishes();
             t.fish->targetFishes = 1;
             t.fish->OnFishTriggered(t.fish->spawnedFishes.front().get());
             t.StepSeconds(2);
             t.fish->LeaveMission();
         },
         [](TargetMissions& t) -> const engine::Ref<SceneObject>& { return t.fish->successPanel; }},
        {"sharks",
         [](TargetMissions& t) {
             t.sharks->EnterBoatMode();
             t.sharks->targetBoats = 1;
             t.sharks->OnBoatTriggered(t.sharks->spawnedBoats.front().get());
             t.StepSeconds(2);
             t.sharks->ExitMission();
         },
         [](TargetMissions& t) -> const engine::Ref<SceneObject>& { return t.sharks->successPanel; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.completeAndLeave(*this);
        ForgetAd();
        hub->CrocodileCanvas->SetActive(false);
        StepSeconds(3.5);  // past the 5 s from the completion
        EXPECT_FALSE(c.success(*this)->activeSelf());
        EXPECT_FALSE(AdRequested());
        EXPECT_FALSE(hub->CrocodileCanvas->activeSelf());
    }
    EXPECT_TRUE(fish->spawnedFishes.empty());
    EXPECT_TRUE(sharks->spawnedBoats.empty());
}

// A skipped run ends like a completion (panel, interstitial, counter at 0) but the target stays.
TEST_F(TargetMissions, SkippingEndsWithoutRaisingTheTarget) {
    vehicles->EnterHelicopterMode();
    sharks->EnterBoatMode();
    vehicles->currentVehiclesDestroyed = 3;
    sharks->currentBoatsCaught = 2;
    vehicles->SkipMission();
    sharks->SkipMission();
    StepSeconds(5.1);
    EXPECT_EQ(vehicles->targetVehicles, 10);
    EXPECT_EQ(sharks->targetBoats, 5);
    EXPECT_FALSE(Preferences::HasKey("TargetVehicles") || Preferences::HasKey("Target Shark"));
    EXPECT_EQ(vehicles->currentVehiclesDestroyed + sharks->currentBoatsCaught, 0);
    EXPECT_TRUE(vehicles->successPanel->activeSelf() && sharks->successPanel->activeSelf());
}

// Only while the mission runs and the hero flies the helicopter or drives a car does a death count;
// otherwise it only shows its effect. The car can die and count again once it has been reset.
TEST_F(TargetMissions, ATrafficCarsDeathCountsFromTheHelicopterOrACarWhileTheMissionRuns) {
    struct Case {
        bool running, helicopter, inCar, counted;
    };
    const Case cases[] = {{true, true, false, true},
                          {true, false, true, true},
                          {true, false, false, false},
                          {false, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.running << c.helicopter << c.inCar);
        vehicles->currentVehiclesDestroyed = 0;
        vehicles->isHelicopterModeActive = c.running;
        hub->HelicopterSpawnBool = c.helicopter;
        hud->EnterCarBool = c.inCar;
        car->GetComponent<TrafficCarSpawner>()->DeadReset();
        EXPECT_EQ(vehicles->currentVehiclesDestroyed, c.counted ? 1 : 0);
        StepSeconds(1.1);
    }
}

// Leaving in the first 7 s: the pop-up never shows again and the run no longer counts as started.
TEST_F(TargetMissions, ExitingTheVehiclesMissionEndsItsPopupAndClosesItsSuccessPanel) {
    vehicles->EnterHelicopterMode();
    StepSeconds(3);
    EXPECT_TRUE(vehicles->popupMessage->activeSelf());
    vehicles->successPanel->SetActive(true);
    vehicles->ExitHelicopterMode();
    EXPECT_FALSE(vehicles->isMissionStarted);
    EXPECT_FALSE(vehicles->successPanel->activeSelf());
    StepSeconds(6);
    EXPECT_FALSE(vehicles->popupMessage->activeSelf());
}

// The boat and the shark both report one contact; the shark counts once. On a free ride (no hunt) a hit
// shark is not counted and comes back with full health.
TEST_F(TargetMissions, ASharkCountsOncePerContactAndComesBackOnAFreeRideToo) {
    hub->BoatSpawnBool = true;
    sharks->EnterBoatMode();
    SceneObject* shark = sharks->spawnedBoats.front().get();
    sharks->OnBoatTriggered(shark);                            // the shark's trigger
    shark->GetComponent<TrafficCarSpawner>()->OnDestroyFish();  // the same contact, reported again
    EXPECT_EQ(sharks->currentBoatsCaught, 1);
    sharks->ExitBoatMode();
    sharks->SpawnBoats();  // the ride's own sharks, without the hunt
    shark = sharks->spawnedBoats.front().get();
    auto* health = shark->GetComponent<zkHealthController>();
    Step();
    health->currentHealth = 0;
    health->isDead = true;
    sharks->OnBoatTriggered(shark);
    EXPECT_EQ(sharks->currentBoatsCaught, 1) << "not counted";
    StepSeconds(5.1);
    EXPECT_TRUE(shark->activeSelf());
    EXPECT_FALSE(health->isDead);
    EXPECT_EQ(health->currentHealth, health->MaxHealth());
}

// The hunt's own exit (mid-run, or from the success panel after a completion hid the way off) leaves the
// hero on the boat with its exit button; the boat ride's end hides it.
TEST_F(TargetMissions, ExitingTheHuntOnTheBoatLeavesTheBoatsWayOff) {
    struct Case {
        const char* name;
        bool completed, ridden, exitShown;
    };
    const Case cases[] = {
        {"mid-run, on the boat", false, true, true},
        {"after a completion, on the boat", true, true, true},
        {"as the ride ends", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hub->BoatSpawnBool = true;
        sharks->EnterBoatMode();
        if (c.completed) {
            sharks->SkipMission();
            ASSERT_FALSE(hub->BoatExitButton->activeSelf()) << "a completion hides the way off";
            StepSeconds(5.1);
        }
        hub->BoatSpawnBool = c.ridden;
        sharks->ExitMission();
        EXPECT_FALSE(sharks->isBoatModeActive);
        EXPECT_EQ(hub->BoatExitButton->activeSelf(), c.exitShown);
    }
}

// The hunt's entry places the sharks and the boat ride's start then places them again: one shark a
// point, so that one contact is one hit.
TEST_F(TargetMissions, TheHuntsEntryAndTheBoatRidesStartPlaceOneSharkAPoint) {
    hub->BoatSpawnBool = true;
    sharks->EnterBoatMode();
    sharks->SpawnBoats();
    EXPECT_EQ(sharks->spawnedBoats.size(), sharks->spawnPoints.size());
    sharks->NextMission();  // the old sharks gone, new ones placed
    EXPECT_EQ(sharks->spawnedBoats.size(), sharks->spawnPoints.size());
}

// The boat's own handler and the shark's trigger both report the boat touching a shark: one count.
TEST_F(TargetMissions, TheBoatTouchingASharkCountsOnceThoughTheBoatAndTheSharkBothReportIt) {
    SceneObject* boat = nullptr;
    Build([&](engine::World& world) {
        boat = &world.CreateObject("Boat");
        boat->SetTag("Player");
        boat->AddComponent<CarHandler>().BoatBool = true;
        boat->AddComponent<engine::BoxCollider>();
    });
    hub->BoatSpawnBool = true;
    sharks->EnterBoatMode();
    Step();
    SceneObject* shark = sharks->spawnedBoats.front().get();
    boat->GetComponent<CarHandler>()->OnTriggerEnter(*shark->GetComponent<engine::SphereCollider>());
    EXPECT_EQ(sharks->currentBoatsCaught, 1) << "the boat's report counts";
    EXPECT_FALSE(shark->activeSelf());
    shark->GetComponent<FishBehavior>()->OnTriggerEnter(*boat->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(sharks->currentBoatsCaught, 1) << "the shark's report of the same contact does not";
}

// A bite before the mission is accepted: the coins and the fish's return, no count. The accept
// countdown that runs out closes its panel and starts nothing.
TEST_F(TargetMissions, TheFishMissionCountsOnlyOnceAcceptedAndItsCountdownAcceptsNothing) {
    fish->SpawnFishes();
    fish->isFishModeActive = true;
    fish->ShowMissionPanel();
    SceneObject* bitten = fish->spawnedFishes.front().get();
    fish->OnFishTriggered(bitten);
    EXPECT_EQ(fish->currentFishesCaught, 0);
    EXPECT_FALSE(bitten->activeSelf());
    StepSeconds(5.1);
    EXPECT_TRUE(bitten->activeSelf());
    StepSeconds(1);
    EXPECT_FALSE(fish->missionPanel->activeSelf());
    EXPECT_FALSE(fish->isMissionPanelActive || fish->isMissionAccepted);
    EXPECT_EQ(fish->targetFishesText->text(), "5");
}

}  // namespace
