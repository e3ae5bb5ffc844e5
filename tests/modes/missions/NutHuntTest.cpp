// The nut hunt: its 8 s, its drops, the collection and the coins, the timer's text and the end.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"
#include "kits/tween/Tweens.h"
#include "modes/missions/Nut.h"
#include "modes/missions/NutMode.h"

namespace {

class NutHunt : public engine::testing::EngineTest {
protected:
    // The hunt over flat ground, its object switched on (which starts the first hunt) unless asked.
    void Make(bool wake = true) {
        Build([&](engine::World& world) {
            engine::SceneObject& ground = world.CreateObject("Ground");
            ground.transform().SetPosition({0, -0.5f, 0});
            ground.AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});
            engine::SceneObject& nut = world.CreateObject("Nut");
            nut.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
            nut.AddComponent<Nut>();
            nut.SetActive(false);
            engine::SceneObject& object = world.CreateObject("NutMode");
            object.SetActive(false);
            hunt = &object.AddComponent<NutMode>();
            hunt->nutPrefab = &nut;
            hunt->coinBar = &world.CreateObject("coinBar");
            hunt->coinText = &world.CreateObject("coinText").AddComponent<engine::Text>();
            hunt->missionTimerUI = &world.CreateObject("missionTimerUI");
            hunt->missionTimerText = &world.CreateObject("missionTimerText").AddComponent<engine::Text>();
            if (wake) object.SetActive(true);
        });
    }
    int Lying() const {
        int lying = 0;
        for (const auto& nut : hunt->spawnedNuts) lying += bool(nut);
        return lying;
    }
    void CollectEvery() {
        for (const auto& nut : std::vector(hunt->spawnedNuts))
            if (nut) hunt->CollectNut(*nut);
    }
    std::string Timer() const { return hunt->missionTimerText->text(); }

    NutMode* hunt = nullptr;
};

// Waking starts a hunt: a drop every half second, 16 in 8 s, each on the ground 0.2 m up and within 10 m
// of the centre, each with its three animations once. Collecting them all does not end it; the timer
// does, and the nuts left go. The timer reads whole seconds, 0:00 in the last one.
TEST_F(NutHunt, AHuntLastsEightSecondsAndDropsANutEveryHalfSecond) {
    Make();
    ASSERT_TRUE(hunt->isActive);
    EXPECT_TRUE(hunt->coinBar->activeSelf() && hunt->missionTimerUI->activeSelf());
    Step();
    EXPECT_EQ(Lying(), 1);
    engine::SceneObject& first = *hunt->spawnedNuts.front();
    EXPECT_NEAR(first.transform().position().y, 0.2f, 0.02f);
    EXPECT_LE(std::hypot(first.transform().position().x, first.transform().position().z), 10.0f);
    EXPECT_EQ(tween::Kill(first.transform()), 3) << "spin, bob and pulse, once each";
    StepSeconds(2.0);
    CollectEvery();
    EXPECT_EQ(hunt->nutsCollected, 5);
    StepSeconds(0.2);
    EXPECT_EQ(Timer(), "Time: 0:05 Sec");
    StepSeconds(5.4);
    EXPECT_TRUE(hunt->isActive);
    EXPECT_EQ(Timer(), "Time: 0:00 Sec");
    EXPECT_EQ(Lying() + hunt->nutsCollected, 16);
    const NutMode::ObjectRef left = hunt->spawnedNuts.back();
    StepSeconds(0.8);
    EXPECT_FALSE(hunt->isActive);
    EXPECT_FALSE(hunt->coinBar->activeSelf() || hunt->missionTimerUI->activeSelf());
    EXPECT_TRUE(hunt->spawnedNuts.empty());
    EXPECT_FALSE(left) << "destroyed";
    StepSeconds(2);
    EXPECT_EQ(Lying(), 0) << "no drop after the end";
}

// Coins add up over the hunts of a scene; a nut is collected only while a hunt runs; the player's touch
// collects it.
TEST_F(NutHunt, CoinsAddUpOverHuntsAndOnlyAHuntCollects) {
    Make();
    StepSeconds(1.1);
    CollectEvery();
    StepSeconds(7.5);
    ASSERT_FALSE(hunt->isActive);
    EXPECT_EQ(hunt->totalCoins, 300);
    EXPECT_EQ(hunt->coinText->text(), "300 Coins");

    const NutMode::ObjectRef lying =
        &engine::Instantiate(*hunt->nutPrefab, {3, 0.2f, 0}, engine::Quaternion::identity);
    lying->SetActive(true);
    hunt->CollectNut(*lying);
    Step();
    EXPECT_EQ(hunt->totalCoins, 300);
    EXPECT_TRUE(lying);

    hunt->StartMission();
    engine::SceneObject& player = Create("Player");
    player.SetTag("Player");
    player.AddComponent<engine::RigidBody>().SetIsKinematic(true);
    player.AddComponent<engine::BoxCollider>().SetSize({0.6f, 1.8f, 0.6f});
    player.transform().SetPosition({30, 0.9f, 30});
    Step();
    player.transform().SetPosition({3, 0.9f, 0});
    StepSeconds(0.1);
    EXPECT_FALSE(lying);
    EXPECT_EQ(hunt->totalCoins, 400);
    EXPECT_EQ(hunt->nutsCollected, 1) << "counted in the new hunt";
    EXPECT_NEAR(hunt->coinText->transform().localScale().x, 1, 0.25f);
    StepSeconds(0.5);
    EXPECT_NEAR(hunt->coinText->transform().localScale().x, 1, 1e-4f) << "the pulse ends at the text's size";
}

TEST_F(NutHunt, ADropThatFindsNoGroundPlacesNothing) {
    Make(false);
    hunt->spawnCenter = &Create("Centre").transform();
    hunt->spawnCenter->SetPosition({500, 0, 500});
    hunt->gameObject().SetActive(true);
    StepSeconds(9);
    EXPECT_EQ(hunt->nutsCollected, 0);
    EXPECT_TRUE(hunt->spawnedNuts.empty());
}

}  // namespace
