// The hub's creation and start on a small scene: the chosen character's body and its followers, the
// first run's seeding of prices and charges, the checked stored indexes, the memory tier's traffic,
// and the "X" it holds for an armed flying hero.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/log/LogLevel.h"
#include "engine/prefs/Preferences.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"
#include "hero/hud/CheckDistance.h"
#include "hero/hud/HeroUIManager.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "kits/traffic/TrafficManager.h"
#include "modes/population/PedestrianManager.h"
#include "modes/population/VehicleSpawner.h"
#include "shell/analytics/Ram3LevelToggle.h"

namespace {

using engine::Preferences;
using Hub = HeroPlayerSkinsHandler;

class HubStart : public engine::testing::EngineTest {
protected:
    // Two characters, the followers, the HUD (unless `hudFirst` is false: then after the hub), and the
    // hub with its scene prices and charges.
    Hub& BuildScene(bool hudFirst = true) {
        Hub* built = nullptr;
        Build([&](engine::World& world) {
            for (const char* name : {"Male", "Female"}) {
                engine::SceneObject& body = world.CreateObject(name);
                body.SetActive(false);
                bodies.push_back(&body);
            }
            traffic = &world.CreateObject("TrafficComponenet").AddComponent<TrafficManager>();
            if (hudFirst) world.CreateObject("HeroUIManager").AddComponent<HeroUIManager>();
            Hub& hub = world.CreateObject("HeroPlayerSkinsHandler").AddComponent<Hub>();
            for (engine::SceneObject* body : bodies) {
                Hub::PlayerHandler row;
                row.Players = body;
                row.Skins.resize(24);
                row.Hair = {body, body};
                hub._PlayerHandler.push_back(row);
            }
            hub.TrafficComponenet = &traffic->gameObject();
            hub._PedestrianManager = &world.CreateObject("Pedestrians").AddComponent<PedestrianManager>();
            hub._VehicleSpawner = &world.CreateObject("Spawner").AddComponent<VehicleSpawner>();
            hub._CheckDistance = &world.CreateObject("Markers").AddComponent<CheckDistance>();
            hub._AbilitiesButon.AbilititesPrice = {0, 0, 2, 2, 3, 3};
            hub.GunPrice = {0, 4};
            hub.ThunderClapCounter = 3;
            hub.PunchFollowCounter = 7;
            hub.ThunderClapText = &world.CreateObject("ThunderClapText").AddComponent<engine::Text>();
            hub.InterstitalTimer = 60;
            if (!hudFirst) world.CreateObject("HeroUIManager").AddComponent<HeroUIManager>();
            built = &hub;
        });
        return *built;
    }

    int Warnings(const std::string& text) {
        int count = 0;
        for (const auto& line : log().entries())
            count += line.level == engine::LogLevel::Warning && line.message.find(text) != std::string::npos;
        return count;
    }

    std::vector<engine::SceneObject*> bodies;
    TrafficManager* traffic = nullptr;
};

TEST_F(HubStart, TheChosenBodyIsSwitchedOnAndEveryFollowerFollowsIt) {
    Preferences::SetInt("CharacterCounter", 1);
    Preferences::SetInt("1SkinCounter", 20);
    Hub& hub = BuildScene();
    EXPECT_EQ(Hub::Instance.get(), &hub);
    EXPECT_EQ(hub.CharacterCounter, 1);
    EXPECT_EQ(hub.SkinCounter, 20);
    EXPECT_EQ(hub.HairCounter, 0);  // no hair stored
    EXPECT_FALSE(bodies[0]->activeSelf());
    EXPECT_TRUE(bodies[1]->activeSelf());
    EXPECT_EQ(hub.SelectedPlayer.get(), bodies[1]);
    const engine::Transform* body = &bodies[1]->transform();
    EXPECT_EQ(traffic->player.get(), body);
    EXPECT_EQ(hub._PedestrianManager->player.get(), body);
    EXPECT_EQ(hub._VehicleSpawner->player.get(), body);
    EXPECT_EQ(hub._CheckDistance->player.get(), body);
    // The HUD was created first: the hub holds its instance.
    EXPECT_EQ(hub._UIManager.get(), HeroUIManager::instance.get());
    EXPECT_TRUE(hub._UIManager);
}

// The hub takes the HUD's instance while it is created: a HUD created after it is not there yet.
TEST_F(HubStart, AHudCreatedAfterTheHubIsNotHeld) {
    Hub& hub = BuildScene(false);
    EXPECT_FALSE(hub._UIManager);
    EXPECT_TRUE(HeroUIManager::instance);
}

TEST_F(HubStart, AStoredIndexOutsideItsRowsTakesRowZeroWithOneWarning) {
    struct Case {
        const char* key;
        int stored;
        int Hub::*counter;
        const char* what;
    };
    for (const Case& c : {Case{"CharacterCounter", 2, &Hub::CharacterCounter, "character"},
                          Case{"0SkinCounter", 24, &Hub::SkinCounter, "skin"},
                          Case{"0HairCounter", -1, &Hub::HairCounter, "hair"},
                          Case{"AbilityCount", 6, &Hub::AbilityCounter, "power"}}) {
        SCOPED_TRACE(c.key);
        Preferences::DeleteAll();
        log().Clear();
        Preferences::SetInt(c.key, c.stored);
        Hub& hub = BuildScene();
        EXPECT_EQ(hub.*c.counter, 0);
        EXPECT_EQ(Warnings(std::string("the stored ") + c.what + " \"" + c.key + "\""), 1);
        EXPECT_TRUE(bodies[0]->activeSelf());
        bodies.clear();
    }
}

TEST_F(HubStart, TheFirstRunStoresTheScenePricesAndChargesAndLaterRunsReadThemBack) {
    Hub& first = BuildScene();
    EXPECT_EQ(Preferences::GetInt("SetPlayerPref"), 1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Preferences::GetInt("AbilityPrice" + std::to_string(i)), first._AbilitiesButon.AbilititesPrice[i]);
    EXPECT_EQ(Preferences::GetInt("GunPrice1"), 4);
    EXPECT_EQ(Preferences::GetInt("ThunderClapCounter"), 3);
    EXPECT_EQ(Preferences::GetInt("PunchFollowCounter"), 7);
    EXPECT_EQ(first.ThunderClapText->text(), "3");

    // A later run: what was stored since (a grant opened a power, a power was spent) holds over the
    // scene's values.
    Preferences::SetInt("AbilityPrice4", 0);
    Preferences::SetInt("ThunderClapCounter", 1);
    bodies.clear();
    Hub& second = BuildScene();
    EXPECT_EQ(second._AbilitiesButon.AbilititesPrice[4], 0);
    EXPECT_EQ(second._AbilitiesButon.AbilititesPrice[2], 2);
    EXPECT_EQ(second.ThunderClapCounter, 1);
    EXPECT_EQ(second.ThunderClapText->text(), "1");
    EXPECT_EQ(Preferences::GetInt("SetPlayerPref"), 1);
}

// 4000 MB or less thins the traffic when the hub starts; 4001 MB keeps it.
TEST_F(HubStart, ADeviceWithLittleMemoryGetsTheSmallerTraffic) {
    for (const int megabytes : {4000, 4001}) {
        SCOPED_TRACE(megabytes);
        bodies.clear();
        Hub& hub = BuildScene();
        Ram3LevelToggle::DetectedRamMB = megabytes;
        Step();
        const bool reduced = megabytes <= 4000;
        EXPECT_EQ(traffic->vehicleCount, reduced ? 7 : 40);
        EXPECT_EQ(traffic->minDistanceToAdd, reduced ? 100 : 50);
        EXPECT_EQ(traffic->distanceToRemove, reduced ? -100 : 150);
        EXPECT_TRUE(hub.IsInvoking("WaitingLoadingPannel"));  // the offer timer is armed, ads or none
    }
}

// An armed hero in flight holds "X" (the multi jump's button) while the joystick rests.
TEST_F(HubStart, AnArmedFlyingHeroHoldsXWhileTheJoystickRests) {
    Hub& hub = BuildScene();
    struct Case {
        bool gun, flying, joystick, held;
    };
    for (const Case& c : {Case{true, true, false, true}, Case{true, true, true, false}, Case{false, true, false, false},
                          Case{true, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.gun << c.flying << c.joystick);
        engine::VirtualInput::SetButtonUp("X");
        Step();
        hub.EquipGunBool = c.gun;
        hub.Flying = c.flying;
        hub.MoveJoyStickBool = c.joystick;
        Step(2);
        EXPECT_EQ(engine::VirtualInput::GetButton("X"), c.held);
    }
}

// A dismount report after the bike is gone goes on without it, quietly, and the bike's summon button
// still comes back 3 s later.
TEST_F(HubStart, ADismountReportAfterTheBikeIsGoneSkipsTheBikeQuietly) {
    Hub& hub = BuildScene();
    engine::SceneObject& bike = Create("Motorbike");
    hub.MotorbikePrefab = &bike;
    hub.MotorCycleSpwanButton = &Create("MotorCycleSpwanButton");
    hub.MotorCycleSpwanButton->SetActive(false);
    hub.MotorbikeBool = true;
    world().Destroy(bike);
    Step();
    log().Clear();
    hub.CrashMotorCycle();
    EXPECT_FALSE(hub.MotorbikeBool);
    StepSeconds(3.1);
    EXPECT_TRUE(hub.MotorCycleSpwanButton->activeSelf());
    EXPECT_EQ(log().Count(engine::LogLevel::Warning) + log().Count(engine::LogLevel::Error), 0);
}

}  // namespace
