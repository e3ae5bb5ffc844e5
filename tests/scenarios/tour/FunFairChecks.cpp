// The tour's fun-fair and airfield: the nut hunt, the roller coaster and its cameras, the tram held by the
// hero beside its line, and the airplane's take-off and checkpoint course.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "hero/aircraft/AirplaneController.h"
#include "hero/aircraft/CheckpointController.h"
#include "hero/aircraft/FollowTargetCameraPlane.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "modes/missions/NutMode.h"
#include "modes/rides/JhulaRide.h"
#include "modes/rides/JhulaRideManager.h"
#include "modes/rides/TramNavMeshMovement.h"
#include "scenes/world/AirfieldLayout.h"
#include "scenes/world/AirplaneSeat.h"

namespace scenarios {

namespace {


}  // namespace

// Stepping onto the hunt's spot starts a hunt of 8 s whose nuts drop round its centre; the walk through
// them collects some; the hunt then ends with none left lying. The roller coaster takes the hero's place
// and gives it back at its station; the tram stops beside the hero standing by its line and goes on once
// the hero walks away.
void CheckFunFair(SegmentRun& run) {
    engine::World& world = run.world();
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_NE(hub, nullptr);
    NutMode* hunt = nullptr;
    run.ExpectBy(2.5, "a hunt started on the spot", [&] {
        hunt = NutMode::Instance.get();
        return hunt && hunt->isActive;
    });
    ASSERT_NE(hunt, nullptr);
    run.ExpectBy(6, "nuts dropped round the centre",
                 [&] { return hunt->spawnedNuts.size() + static_cast<std::size_t>(hunt->nutsCollected) >= 5; });
    // Where the nuts drop is chance: every nut the hero walks right over while the hunt runs is collected.
    std::vector<const engine::SceneObject*> walkedOver;
    run.ExpectBy(10.5, "the hunt over, no nut left", [&] {
        const engine::Vector3 hero = run.Hero().transform().position();
        for (const auto& nut : hunt->spawnedNuts) {
            if (!nut || std::find(walkedOver.begin(), walkedOver.end(), nut.get()) != walkedOver.end()) continue;
            engine::Vector3 apart = nut->transform().position() - hero;
            apart.y = 0;
            if (apart.magnitude() < 0.3f) walkedOver.push_back(nut.get());
        }
        return !hunt->isActive && hunt->spawnedNuts.empty();
    });
    EXPECT_GE(hunt->nutsCollected, static_cast<int>(walkedOver.size()));
    EXPECT_EQ(hunt->totalCoins, 100 * hunt->nutsCollected);
    EXPECT_EQ(run.Described()["nutHunt"]["coins"], hunt->totalCoins);

    JhulaRideManager* rides = JhulaRideManager::Instance.get();
    ASSERT_NE(rides, nullptr);
    run.ExpectBy(17.5, "the roller coaster's enter button at its station", [&] {
        const JhulaRide* ride = rides->activeJhula.get();
        return ride && ride->jhulaType == JhulaType::RollerCooster && Shown(ride->enterButton.get());
    });
    JhulaRide& coaster = *rides->activeJhula;
    run.ExpectBy(18, "on the ride: the hero gone, the rider and the first camera shown", [&] {
        return coaster.isPlayerInside && hub->RideJhulaBool && !Shown(hub->SelectedPlayer.get()) &&
               Shown(coaster.rideBoy.get()) && Shown(coaster.rideCamera1.get());
    });
    EXPECT_EQ(run.Described()["funFair"]["ride"], "RollerCooster");
    run.ExpectBy(21, "the second camera", [&] { return Shown(coaster.rideCamera2.get()) && !Shown(coaster.rideCamera1.get()); });
    EXPECT_EQ(run.Described()["funFair"]["camera"], 2);
    run.ExpectBy(23.5, "off, at the station", [&] {
        return !coaster.isPlayerInside && !hub->RideJhulaBool && Shown(hub->SelectedPlayer.get()) &&
               !Shown(coaster.rideBoy.get());
    });
    EXPECT_LT(engine::Vector3::Distance(run.Hero().transform().position(), coaster.exitPosition->position()), 0.5f);

    auto* tram = world.FindObjectOfType<TramNavMeshMovement>();
    ASSERT_NE(tram, nullptr);
    run.ExpectBy(44, "the tram held beside the hero", [&] { return !tram->isMoving; });
    const engine::Vector3 held = tram->transform().position();
    EXPECT_FALSE(run.PlayUntil(43.9, [&] {
        return engine::Vector3::Distance(tram->transform().position(), held) >= 0.05f;
    })) << "the tram stands still";
    const int heading = tram->currentIndex;
    run.ExpectBy(46.5, "the tram going on once the hero has walked away", [&] { return tram->isMoving; });
    EXPECT_EQ(tram->currentIndex, heading);
    run.PlayTo(48);
    EXPECT_GT(engine::Vector3::Distance(tram->transform().position(), held), 1.0f) << "the tram moves again";
}

// The airplane taxis along the deck, leaves its end above the stall speed and flies through the course's
// first two checkpoints; the cockpit view, once chosen, holds; getting out gives the hero back beside the
// stand and the airplane and course their start.
void CheckAirplane(SegmentRun& run) {
    scenes::world::AirplaneSeat* seat = scenes::world::AirplaneSeat::Instance.get();
    ASSERT_NE(seat, nullptr);
    AirplaneController& plane = *seat->airplane;
    auto* course = run.world().FindObjectOfType<CheckpointController>();
    ASSERT_NE(course, nullptr);
    run.ExpectBy(2.2, "in the airplane", [&] { return seat->boarded() && plane.enabled(); });
    EXPECT_EQ(run.Described()["body"]["action"], "Airplane");
    const float deckEnd = scenes::world::kRunway.centre.z + scenes::world::kRunway.size.z * 0.5f;
    run.ExpectBy(7.5, "airborne off the deck's end",
                 [&] { return !plane.isOnGround && plane.transform().position().z > deckEnd; });
    EXPECT_GT(plane.AirplaneModel->velocity().magnitude(), plane.StallSpeed);
    run.ExpectBy(11.5, "through the first two checkpoints", [&] { return course->CheckpointId >= 2; });
    EXPECT_FALSE(plane.isOnGround);
    EXPECT_EQ(run.Described()["airplane"]["checkpoint"], 2);
    auto* camera = run.world().FindObjectOfType<FollowTargetCameraPlane>();
    ASSERT_NE(camera, nullptr);
    run.ExpectBy(13.9, "the cockpit view, its offset reached", [&] {
        return camera->view() == FollowTargetCameraPlane::View::Cockpit &&
               engine::Vector3::Distance(camera->currentOffset, camera->cockpitOffset) < 0.01f;
    });
    EXPECT_FALSE(run.PlayUntil(14.0, [&] { return camera->view() != FollowTargetCameraPlane::View::Cockpit; }))
        << "the cockpit view holds";
    run.ExpectBy(14.5, "out beside the stand, the course from its start", [&] {
        return !seat->boarded() && course->CheckpointId == 0 && run.world().FindWithTag("Player");
    });
    EXPECT_LT(engine::Vector3::Distance(run.Hero().transform().position(), seat->exitPoint->position()), 0.5f);
    run.ExpectBy(15, "the airplane at rest", [&] { return plane.AirplaneModel->velocity().magnitude() < 1.0f; });
}

}  // namespace scenarios
