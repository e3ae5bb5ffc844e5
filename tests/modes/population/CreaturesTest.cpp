// Squirrels thrown on a key, the drone's hover and recoil, and the flying enemy.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "modes/population/DroneAnimation.h"
#include "modes/population/JXO_FlyingEnemyAI.h"
#include "modes/population/SquirrelBehaviour.h"
#include "modes/population/SquirrelConfettiMode.h"

namespace {

using engine::Vector3;

// Drives three population behaviours through simulated time and checks their state at chosen
// moments. Each test builds a small scene, presses a key or activates the behaviour, and steps to
// just before or after a change is due. The checks depend on that order, since positions and
// speeds saved at one moment are the measure for the next.
class Creatures : public engine::testing::EngineTest {};

// Test helper that gathers the squirrels in a world. The test's count of exactly ten relies on the
// search passing over the inactive template.
std::vector<SquirrelBehaviour*> Squirrels(engine::World& world) {
    std::vector<SquirrelBehaviour*> found;
    world.FindObjectsOfType(found);
    return found;
}

// J throws ten squirrels from 1 m above the player; each is upright 2 s later and walks off a second after
// that, to a spot of the walkable area within 10 m; where there is no walkable area it stays put.
TEST_F(Creatures, JThrowsTenSquirrelsThatRightThemselvesAndWalkOff) {
    for (const bool walkable : {true, false}) {
        // Each round has an engine of its own, so the first round's squirrels and walkable area
        // cannot reach the second.
        engine::testing::TestEngine run;
        run.Build([&](engine::World& world) {
            world.CreateObject("Ground").AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
            world.Find("Ground")->transform().SetPosition({0, -0.5f, 0});
            if (walkable) world.CreateObject("Walkable").AddComponent<engine::NavMeshSurface>().AddRectangle({}, {200, 200});
            engine::SceneObject& squirrel = world.CreateObject("Squirrel");
            squirrel.AddComponent<engine::RigidBody>().SetMass(1);
            squirrel.AddComponent<engine::BoxCollider>().SetSize({0.3f, 0.3f, 0.5f});
            // The agent starts disabled, leaving the rigid body to carry the throw; the test later
            // expects it enabled for the walk.
            squirrel.AddComponent<engine::NavMeshAgent>().SetEnabled(false);
            auto controller = std::make_shared<engine::AnimatorController>("Squirrel");
            for (const char* flag : {"Idle", "Walk", "Run"}) controller->AddBool(flag);
            controller->AddLayer("Base Layer").AddState("Idle", 1, true);
            world.CreateObject("Model", &squirrel.transform()).AddComponent<engine::Animator>().SetController(controller);
            squirrel.AddComponent<SquirrelBehaviour>();
            // The template is switched off so that it is not itself a squirrel in the scene; the
            // mode throws copies of it.
            squirrel.SetActive(false);
            engine::SceneObject& player = world.CreateObject("Player");
            player.transform().SetPosition({5, 0, 5});
            auto& mode = world.CreateObject("Confetti").AddComponent<SquirrelConfettiMode>();
            mode.squirrelPrefab = &squirrel;
            mode.player = &player.transform();
        });
        run.Step();
        // The key is down for a single step, which makes one throw of ten.
        run.KeyDown("J");
        run.Step();
        run.KeyUp("J");
        const auto squirrels = Squirrels(run.world());
        ASSERT_EQ(squirrels.size(), 10u);
        // 2.3 s lies between the righting at 2 s and the walk at 3 s, so the squirrels are upright
        // while their agents are still off.
        run.StepSeconds(2.3);
        for (const SquirrelBehaviour* squirrel : squirrels) {
            EXPECT_TRUE(squirrel->hasAligned);
            EXPECT_GT(squirrel->transform().up().y, 0.99f) << "upright";
            EXPECT_FALSE(squirrel->agent->enabled());
        }
        std::vector<Vector3> standing;
        for (const SquirrelBehaviour* squirrel : squirrels) standing.push_back(squirrel->transform().position());
        run.StepSeconds(1);
        for (std::size_t i = 0; i < squirrels.size(); ++i) {
            const SquirrelBehaviour& squirrel = *squirrels[i];
            // Now about 3.3 s after the throw: the agent is on and the body kinematic, so physics
            // no longer pushes the squirrel about. This holds even without a walkable area.
            EXPECT_TRUE(squirrel.agent->enabled() && squirrel.rb->isKinematic());
            if (!walkable) continue;
            EXPECT_TRUE(squirrel.agent->hasPath());
            // The 10 m reach is measured from where the squirrel stood at 2.3 s; the extra half
            // metre allows for small shifts before it chose its spot.
            EXPECT_LE(Vector3::Distance(squirrel.agent->destination(), standing[i]), 10.5f);
        }
        // Positions are taken afresh, so the last check measures only the 5 s that follow.
        for (std::size_t i = 0; i < squirrels.size(); ++i) standing[i] = squirrels[i]->transform().position();
        run.StepSeconds(5);
        // The condition on walkable makes this loop run zero times in the walkable round, where
        // the squirrels are free to move.
        for (std::size_t i = 0; i < squirrels.size() && !walkable; ++i)
            EXPECT_LT(Vector3::Distance(squirrels[i]->transform().position(), standing[i]), 1e-3f) << "stays";
    }
}

TEST_F(Creatures, TheDronesRecoilDipsBelowItsHoverAndIgnoresASecondShot) {
    DroneAnimation* drone = nullptr;
    Build([&](engine::World& world) {
        drone = &world.CreateObject("Drone").AddComponent<DroneAnimation>();
        drone->transform().SetLocalPosition({0, 5, 0});
    });
    StepSeconds(0.5);
    // The height half a second in, above the 5 m the drone was placed at, is the mark for both the
    // dip and the return.
    const float hovering = drone->transform().localPosition().y;
    EXPECT_GT(hovering, 5.1f);
    KeyDown("Space");
    Step();
    KeyUp("Space");
    EXPECT_TRUE(drone->isShooting);
    StepSeconds(0.05);
    // The second press comes while the first recoil is still running.
    KeyDown("Space");
    Step();
    KeyUp("Space");
    StepSeconds(0.03);
    // A tenth of a second in: 0.2 m below where the hover now is, the hover still rising underneath.
    const float dipped = drone->transform().localPosition().y;
    EXPECT_LT(dipped, hovering - 0.1f);
    // The lower bound is 4.8 m: the full 0.2 m dip taken from the placed height, below which one
    // recoil cannot go as the hover is already higher.
    EXPECT_GT(dipped, 5.0f - 0.2f);
    StepSeconds(0.2);
    EXPECT_FALSE(drone->isShooting);
    EXPECT_GT(drone->transform().localPosition().y, hovering) << "back on the hover, which has gone on rising";
    // The hover's top is 5.5 m, half a metre over the placed height; the tiny margin is for float
    // rounding.
    EXPECT_LE(drone->transform().localPosition().y, 5.5f + 1e-4f);
}

// The flyer speeds up for 3 s and closes in; within 10 m it keeps 90 % of its velocity each frame; a new
// activation starts again from the speed it was given.
TEST_F(Creatures, TheFlyerClosesInGlidesToAStopAndStartsEachFlightAtItsOwnSpeed) {
    JXO_FlyingEnemyAI* flyer = nullptr;
    engine::Transform* player = nullptr;
    Build([&](engine::World& world) {
        player = &world.CreateObject("Player").transform();
        player->SetPosition({0, 10, 200});
        engine::SceneObject& object = world.CreateObject("Flyer");
        object.transform().SetPosition({0, 10, 0});
        // Without gravity the body's speed is the flyer's own, so it can be compared with
        // MoveSpeed.
        object.AddComponent<engine::RigidBody>().SetUseGravity(false);
        flyer = &object.AddComponent<JXO_FlyingEnemyAI>();
        flyer->Player = player;
    });
    // 4 s covers the whole 3 s of speeding up, from 8 to 11. At no more than 11 m/s the flyer
    // covers at most 44 of the 200 m, so it is still far outside the 10 m where it would slow
    // down.
    StepSeconds(4);
    EXPECT_NEAR(flyer->MoveSpeed, 11, 0.1f);
    EXPECT_NEAR(flyer->rb->velocity().magnitude(), 11, 0.1f);
    flyer->ActivateFlight();
    Step();
    // Back near 8 rather than going on from 11; the margin takes in the speed gained during the
    // one step.
    EXPECT_NEAR(flyer->MoveSpeed, 8, 0.1f);
    // Moving the player to 5 m ahead puts the flyer inside the 10 m at once, without flying the
    // rest of the way.
    player->SetPosition(flyer->transform().position() + Vector3{0, 0, 5});
    Step();
    // Taken after one step within range, so the next step is a single frame of slowing: a speed of
    // 8 would become 7.2.
    const Vector3 before = flyer->rb->velocity();
    Step();
    EXPECT_TRUE(flyer->reachedTarget);
    EXPECT_NEAR(flyer->rb->velocity().magnitude(), before.magnitude() * 0.9f, 0.01f);
}

}  // namespace
