// The reward-vehicle spawner's spots, cap and sweep, and the tyre grip and the wreck's pieces.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "hero/hud/HeroUIManager.h"
#include "modes/population/Deadbody.h"
#include "modes/population/HandleTyreGrip.h"
#include "modes/population/VehicleSpawner.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Runs a spawner in a small built world and judges it by its vehicle queue and by whether the
// spawned cars still exist. The tests steer it through shared state: the player's position decides
// where a car lands and how far away it counts, and the HUD says which car the hero drives. The
// grip and debris tests need no spawner, so each runs an engine of its own.
class RewardVehicles : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        Build([&](engine::World& world) {
            hud = &world.CreateObject("HeroUIManager").AddComponent<HeroUIManager>();
            player = &world.CreateObject("Player");
            spawner = &world.CreateObject("VehicleSpawner").AddComponent<VehicleSpawner>();
            car = &world.CreateObject("RewardCar");
            car->SetActive(false);
        });
        spawner->player = &player->transform();
        spawner->vehiclePrefab = car;
        spawner->obstacleLayer = 1 << 0;
        Step();
    }

    // Null when the queue is empty, so a first spawn still shows up as a change from the value
    // read before it.
    SceneObject* Newest() const { return spawner->vehicles.empty() ? nullptr : spawner->vehicles.back().get(); }

    HeroUIManager* hud = nullptr;
    SceneObject* player = nullptr;
    VehicleSpawner* spawner = nullptr;
    SceneObject* car = nullptr;
};

TEST_F(RewardVehicles, TheFirstFreeSpotAheadLeftOrRightAndNothingWhenAllAreBlocked) {
    struct Case {
        std::vector<Vector3> walls;
        bool placed;
        Vector3 at;
    };
    // With the player at the origin the spots are 2 up and 5 ahead, then 3 to either side. With
    // walls on the first two, the car must land at {3, 2, 5}.
    const Case cases[] = {
        {{}, true, {0, 2, 5}},
        {{{0, 2, 5}}, true, {-3, 2, 5}},
        {{{0, 2, 5}, {-3, 2, 5}}, true, {3, 2, 5}},
        {{{0, 2, 5}, {-3, 2, 5}, {3, 2, 5}}, false, {}},
    };
    for (const Case& c : cases) {
        std::vector<SceneObject*> walls;
        for (const Vector3& wall : c.walls) walls.push_back(&Block("Wall", wall, {1, 1, 1}).gameObject());
        Step();
        const SceneObject* before = Newest();
        spawner->SpawnVehicle();
        EXPECT_EQ(Newest() != before, c.placed) << c.walls.size();
        if (c.placed) {
            EXPECT_LT(Vector3::Distance(Newest()->transform().position(), c.at), 1e-4f) << c.walls.size();
        }
        for (SceneObject* wall : walls) engine::Destroy(*wall);
        // Each case starts without the cars of the one before, so the cap plays no part here.
        for (const auto& kept : spawner->vehicles)
            if (kept) engine::Destroy(*kept);
        Step();
    }
    // {0, -2, -5} plus the offset {0, 2, 5} gives exactly zero, so a spawner that read a zero
    // position as "no spot found" would fail here.
    player->transform().SetPosition({0, -2, -5});  // the first car spot at the world's origin is free
    spawner->SpawnVehicle();
    ASSERT_NE(Newest(), nullptr);
    EXPECT_LT(Newest()->transform().position().magnitude(), 1e-4f);
}

TEST_F(RewardVehicles, AtMostFourStayTheOldestGoesButNeverTheOneTheHeroDrives) {
    std::vector<engine::Ref<SceneObject>> spawned;
    for (int i = 0; i < 4; ++i) {
        spawner->SpawnVehicle();
        spawned.emplace_back(Newest());
        // Moving 10 m on after each spawn keeps the next car's spots clear of the earlier cars.
        player->transform().SetPosition({10.0f * (i + 1), 0, 0});
    }
    hud->EnterCarBool = true;
    hud->CurrentXvbCar = spawned[0];
    spawner->SpawnVehicle();
    Step();
    EXPECT_TRUE(spawned[0]) << "the hero drives the oldest";
    EXPECT_FALSE(spawned[1]);
    EXPECT_EQ(spawner->vehicles.size(), 4u);
    engine::Ref<SceneObject> whileDriving = Newest();
    StepSeconds(10.1);
    EXPECT_FALSE(whileDriving) << "a car spawned while the hero drives goes after 10 s";
    spawner->SpawnVehicle();
    EXPECT_EQ(spawner->vehicles.size(), 4u) << "the gone car left the queue";
}

// The car stands at {0, 2, 5}, so only z counts. At 19.9 s it is 195 m away and stays; at 20 s it
// is exactly 100 m away and stays; at 101 m it must go within 1.1 s, which takes a sweep that
// repeats.
TEST_F(RewardVehicles, AfterTwentySecondsThoseMoreThanAHundredMetresAwayGo) {
    spawner->SpawnVehicle();
    engine::Ref<SceneObject> kept = Newest();
    player->transform().SetPosition({0, 2, 105});  // exactly 100 from the car: it stays
    StepSeconds(19);
    player->transform().SetPosition({0, 2, 200});
    StepSeconds(0.9);
    EXPECT_TRUE(kept) << "no sweep before 20 s";
    player->transform().SetPosition({0, 2, 105});
    StepSeconds(1.5);
    EXPECT_TRUE(kept);
    player->transform().SetPosition({0, 2, 106});
    StepSeconds(1.1);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(spawner->vehicles.empty());
}

// A body sliding sideways at 3 m/s on a frictionless world, for one second at a given step.
float SlideAfterOneSecond(float step) {
    engine::testing::TestEngine run;
    engine::Time::SetFixedDeltaTime(step);
    engine::RigidBody* body = nullptr;
    run.Build([&](engine::World& world) {
        SceneObject& car = world.CreateObject("Car");
        body = &car.AddComponent<engine::RigidBody>();
        body->SetMass(1500);
        // Without gravity or ground, only the grip is there to change the sideways speed.
        body->SetUseGravity(false);
        car.AddComponent<HandleTyreGrip>();
    });
    run.Step();
    body->SetVelocity({3, 0, 0});
    // The added half rounds to the nearest count, as the cast alone could drop a step: 50 steps at
    // 0.02, 100 at 0.01.
    run.StepPhysics(static_cast<int>(1 / step + 0.5f));
    const float slide = body->velocity().x;
    // The step is static and outlives this engine, so it is put back for the tests that follow.
    engine::Time::SetFixedDeltaTime(0.02f);
    return slide;
}

// A fixed loss per step would fail: keeping 0.98 each step leaves about 1.09 m/s after 50 steps
// but 0.40 after 100, far more than 0.05 apart.
TEST(TyreGrip, TheSlideSlowsTheSameWhateverTheStep) {
    const float atFifty = SlideAfterOneSecond(0.02f);
    const float atHundred = SlideAfterOneSecond(0.01f);
    EXPECT_LT(atFifty, 3.0f * 0.5f) << "the grip holds the slide";
    EXPECT_GT(atFifty, 0);
    EXPECT_NEAR(atFifty, atHundred, 0.05f);
}

TEST(Debris, EachEnableScattersThePiecesAndArmsOneRemoval) {
    engine::testing::TestEngine run;
    SceneObject* wreck = nullptr;
    engine::RigidBody* piece = nullptr;
    run.Build([&](engine::World& world) {
        wreck = &world.CreateObject("Wreck");
        SceneObject& part = world.CreateObject("Piece", &wreck->transform());
        piece = &part.AddComponent<engine::RigidBody>();
        // With gravity on, five seconds of falling would hide the upward push checked below.
        piece->SetUseGravity(false);
        wreck->AddComponent<Deadbody>().rigidbody = {piece};
    });
    // The reference turns false once the wreck is destroyed, which a raw pointer could not show.
    engine::Ref<SceneObject> alive = wreck;
    run.StepSeconds(5);
    EXPECT_GT(piece->velocity().y, 0) << "pushed along the direction";
    wreck->SetActive(false);
    wreck->SetActive(true);
    // This is 10.5 s after the first enable, so a removal still armed from then would already have
    // taken the wreck. The second one is due at 15 s, before the last check at 15.5 s.
    run.StepSeconds(5.5);
    EXPECT_TRUE(alive) << "enabled again at 5 s: its removal is 10 s from then";
    run.StepSeconds(5);
    EXPECT_FALSE(alive);
}

}  // namespace
