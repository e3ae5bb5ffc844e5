// The hero's other bodies on the hub: each is offered until granted, worn (a suit) or played (the
// gorilla) with its flags and controls, and left again with only its own flags cleared; a suit over the
// gorilla goes back to the gorilla, and the gorilla hands the hub its own motor and item manager and back.
#include <gtest/gtest.h>

#include <span>

#include "HubFixture.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/core/zkThirdPersonMotor.h"
#include "engine/core/Transform.h"
#include "hero/controller/SuperHero_CharacterController.h"
#include "kits/third_person/inventory/vCheckItemIsEquipped.h"
#include "kits/third_person/inventory/vItemManager.h"
#include "scenes/world/BodiesBuilder.h"

namespace {

using Hub = HeroPlayerSkinsHandler;
using hub_testing::HubRun;

Hub& StartWithBodies(HubRun& run) {
    return run.StartWorldHub(false, [&](engine::World& world) {
        scenes::world::BuildBodies(world, *run.hub, std::span<const scenes::world::Hero>(&run.hero, 1));
    });
}

struct BodyRow {
    const char* name;
    int code;
    void (Hub::*spawn)();
    void (Hub::*leave)();
    bool Hub::*active;
    Hub::ObjectRef Hub::*offer;
    Hub::ObjectRef Hub::*canvas;
    Hub::ObjectRef Hub::*live;    // the suit's copy; null for the gorilla
    bool powersOn;                // the wearer keeps its powers
};
const BodyRow kBodies[] = {
    {"robot", 2, &Hub::SpawnRobot, &Hub::DisableSpwanRobot, &Hub::SpwanRobotBool, &Hub::RobotRewardPannel,
     &Hub::RobotCanvas, &Hub::InstantiatedRobot, false},
    {"dinosaur", 17, &Hub::SpawnDino, &Hub::DisableSpwanDino, &Hub::SpwanDinoBool, &Hub::DinoRewardPannel,
     &Hub::DinoCanvas, &Hub::InstantiatedDino, false},
    {"buffalo", 3, &Hub::SpawnBull, &Hub::DisableSpwanBull, &Hub::BuffaloSpawnBool, &Hub::BuffaloRewardPannel,
     &Hub::BuffaloCanvas, &Hub::InstantiatedBuffalo, true},
    {"gorilla", 4, &Hub::SpawnGorilla, &Hub::DisableSpwanGorilla, &Hub::GorillaSpawnBool, &Hub::GorillaRewardPannel,
     &Hub::GorillaCanvas, nullptr, true},
};

TEST(Bodies, EachBodyIsOfferedUntilGrantedThenWornWithItsFlagsAndLeftWithOnlyItsOwnFlagsCleared) {
    for (const BodyRow& row : kBodies) {
        SCOPED_TRACE(row.name);
        HubRun run;
        Hub& hub = StartWithBodies(run);
        (hub.*row.spawn)();
        EXPECT_EQ(hub.RewardCount, row.code);
        EXPECT_TRUE(HubRun::Shown(hub.*row.offer));
        EXPECT_FALSE(hub.*row.active) << "not without its grant";
        hub.MotorbikeBool = true;  // a flag of another kind: leaving a body keeps it
        hub.MobileVideoReward(row.code);
        ASSERT_TRUE(hub.*row.active);
        SuperHero_CharacterController* wearer = hub._SuperHeroController.get();
        ASSERT_NE(wearer, nullptr);
        if (row.live) {
            ASSERT_TRUE(hub.*row.live);
            EXPECT_EQ((hub.*row.live)->transform().parent(), &wearer->RobotPosition->transform());
            EXPECT_FALSE(HubRun::Shown(hub.ThirdPersonControls));
            EXPECT_FALSE(wearer->PlayerFbx->activeSelf());
        } else {
            EXPECT_EQ(hub.SelectedPlayer.get(), hub.Gorilla.get());
        }
        EXPECT_EQ(wearer->enabled(), row.powersOn);
        run.StepSeconds(2.2);
        EXPECT_TRUE(HubRun::Shown(hub.*row.canvas));
        EXPECT_FALSE(wearer->ParticleInstantiatedRobot->activeSelf());
        const engine::Ref<engine::SceneObject> copy = row.live ? hub.*row.live : hub.Gorilla;
        (hub.*row.leave)();
        run.Step();
        EXPECT_FALSE(hub.*row.active);
        EXPECT_FALSE(hub.RewardVideo_SpawnRobot || hub.RewardVideo_SpawnDino || hub.RewardVideo_SpawnBull ||
                     hub.RewardVideo_SpawnGorilla);
        EXPECT_TRUE(hub.MotorbikeBool) << "leaving a body clears only that body's flags";
        EXPECT_EQ(hub.SelectedPlayer.get(), run.hero.object);
        EXPECT_TRUE(hub._SuperHeroController->enabled());
        if (row.live) {
            EXPECT_FALSE(copy) << "the suit's copy is gone";
        } else {
            EXPECT_FALSE(copy->activeSelf()) << "the gorilla waits, hidden";
        }
        run.StepSeconds(2.2);
        EXPECT_FALSE(HubRun::Shown(hub.*row.canvas)) << "the canvas is gone with the effect";
    }
}

// The gorilla hands the hub its own motor and item manager; a robot worn over it mounts on the gorilla and leaving the
// robot gives the gorilla's speeds and canvas back; leaving the gorilla puts the hero where it stands.
TEST(Bodies, ARobotOverTheGorillaGoesBackToTheGorillaAndTheGorillaHandsTheHubItsMotorAndBack) {
    HubRun run;
    Hub& hub = StartWithBodies(run);
    hub.MobileVideoReward(4);
    engine::SceneObject& gorilla = *hub.Gorilla;
    EXPECT_EQ(hub._zkThirdPersonMotor.get(), gorilla.GetComponent<zkThirdPersonMotor>());
    EXPECT_EQ(hub._SuperHeroController.get(), gorilla.GetComponent<SuperHero_CharacterController>());
    ASSERT_TRUE(hub._vCheckItemIsEquipped);
    const vItemManager* gorillaItems = gorilla.GetComponent<vItemManager>();
    ASSERT_NE(gorillaItems, nullptr);
    EXPECT_EQ(hub.itemManager.get(), gorillaItems);
    EXPECT_EQ(hub._vCheckItemIsEquipped->itemManager.get(), gorillaItems) << "the checker follows the body";
    EXPECT_FALSE(run.hero.object->activeSelf());
    EXPECT_EQ(run.hero.object->transform().parent(), &gorilla.transform());
    hub.MobileVideoReward(2);
    ASSERT_TRUE(hub.InstantiatedRobot);
    EXPECT_TRUE(hub.GorillaSpawnBool);
    EXPECT_EQ(hub.InstantiatedRobot->transform().parent()->parent(), &gorilla.transform());
    run.StepSeconds(1);
    hub.DisableSpwanRobot();
    EXPECT_FALSE(hub.SpwanRobotBool);
    EXPECT_TRUE(HubRun::Shown(hub.GorillaCanvas));
    const zkThirdPersonController* moves = gorilla.GetComponent<zkThirdPersonController>();
    EXPECT_EQ(moves->freeSpeed.walkSpeed, 5);
    EXPECT_EQ(moves->freeSpeed.runningSpeed, 6);
    gorilla.transform().SetPosition({7, 0, 3});
    hub.DisableSpwanGorilla();
    EXPECT_EQ(hub.SelectedPlayer.get(), run.hero.object);
    EXPECT_EQ(hub._zkThirdPersonMotor.get(), run.hero.object->GetComponent<zkThirdPersonMotor>());
    const vItemManager* heroItems = run.hero.object->GetComponent<vItemManager>();
    ASSERT_NE(heroItems, nullptr);
    EXPECT_EQ(hub._vCheckItemIsEquipped->itemManager.get(), heroItems);
    EXPECT_EQ(run.hero.object->transform().parent(), nullptr);
    EXPECT_LT(engine::Vector3::Distance(run.hero.object->transform().position(), {7, 0, 3}), 0.01f);
}

}  // namespace
