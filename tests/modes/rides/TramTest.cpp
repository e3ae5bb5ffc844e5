// The tram on its line, held by the player in its trigger, and the wanderer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "modes/rides/CircularMovement.h"
#include "modes/rides/TramNavMeshMovement.h"

namespace {

using engine::Vector3;

class Tram : public engine::testing::EngineTest {
protected:
    // A tram on a line of `stops` along x, on a walkable strip, with a trigger round it; and the player,
    // a small body far from the line.
    void Make(std::vector<Vector3> stops) {
        Build([&](engine::World& world) {
            world.CreateObject("Ground").AddComponent<engine::NavMeshSurface>().AddRectangle({0, 0, 0}, {100, 10});
            engine::SceneObject& car = world.CreateObject("Tram");
            car.transform().SetPosition({-20, 0, 0});
            car.AddComponent<engine::RigidBody>().SetIsKinematic(true);
            auto& halt = car.AddComponent<engine::BoxCollider>();
            halt.SetSize({4, 3, 8});
            halt.SetIsTrigger(true);
            car.AddComponent<engine::NavMeshAgent>().stoppingDistance = 0.2f;
            tram = &car.AddComponent<TramNavMeshMovement>();
            tram->waypoints = std::move(stops);
            player = &world.CreateObject("Player");
            player->SetTag("Player");
            player->transform().SetPosition({0, 0.5f, 30});
            player->AddComponent<engine::RigidBody>().SetIsKinematic(true);
            player->AddComponent<engine::BoxCollider>().SetSize({0.6f, 1, 0.6f});
        });
    }
    float X() const { return tram->transform().position().x; }

    TramNavMeshMovement* tram = nullptr;
    engine::SceneObject* player = nullptr;
};

TEST_F(Tram, ShuttlesToAndFroWithoutSkippingAnEnd) {
    Make({{-20, 0, 0}, {0, 0, 0}, {20, 0, 0}});
    std::vector<int> heading{tram->currentIndex};
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Step();
        if (tram->currentIndex != heading.back()) heading.push_back(tram->currentIndex);
    }
    ASSERT_GE(heading.size(), 6u);
    EXPECT_EQ(std::vector<int>(heading.begin(), heading.begin() + 6), (std::vector<int>{0, 1, 2, 1, 0, 1}));
    EXPECT_EQ(tram->agent->speed, 3.5f);
}

// Held at once where it is while the player stands in its trigger, it goes on to the stop it was heading
// for once the player has left.
TEST_F(Tram, ThePlayerInItsTriggerHoldsItAndLeavingLetsItGoOn) {
    Make({{-20, 0, 0}, {20, 0, 0}});
    StepSeconds(3);
    ASSERT_EQ(tram->currentIndex, 1);
    player->transform().SetPosition({X() + 3, 0.5f, 0});
    Step(2);
    EXPECT_FALSE(tram->isMoving);
    const float held = X();
    StepSeconds(2);
    EXPECT_NEAR(X(), held, 0.05f);
    player->transform().SetPosition({0, 0.5f, 30});
    Step(2);
    EXPECT_TRUE(tram->isMoving);
    EXPECT_EQ(tram->currentIndex, 1);
    StepSeconds(1);
    EXPECT_GT(X(), held + 2);
}

TEST_F(Tram, WithOneStopOrNoneItSaysSoAndStays) {
    Make({{20, 0, 0}});
    StepSeconds(2);
    EXPECT_EQ(log().Count(engine::LogLevel::Error), 1);
    EXPECT_NEAR(X(), -20, 1e-3f);
}

// Each target lies within the radius on the ground from where the wanderer stands, at its height; so it
// is not held near its start.
TEST(Wanderer, WalksToPointsWithinItsRadiusAtItsOwnHeight) {
    engine::testing::TestEngine run;
    CircularMovement* wanderer = nullptr;
    run.Build([&](engine::World& world) {
        wanderer = &world.CreateObject("Cart").AddComponent<CircularMovement>();
        wanderer->transform().SetPosition({0, 2, 0});
    });
    run.Step();
    Vector3 from = wanderer->transform().position(), target = wanderer->targetPosition;
    int targets = 0;
    float farthest = 0;
    for (int frame = 0; frame < 60 * 300; ++frame) {
        run.Step();
        if (wanderer->targetPosition == target) continue;
        ++targets;
        from = wanderer->transform().position();
        target = wanderer->targetPosition;
        EXPECT_LE(Vector3::Distance(from, target), 10.0f + 1e-3f);
        EXPECT_EQ(target.y, 2.0f);
        farthest = std::max(farthest, Vector3::Distance(from, Vector3{0, 2, 0}));
    }
    EXPECT_GT(targets, 20);
    EXPECT_EQ(wanderer->transform().position().y, 2.0f);
    EXPECT_GT(farthest, 10.0f) << "it drifts beyond its first radius";
}

}  // namespace
