// The tour's driving: the hub's motorbike from its offer, ridden, left parked and gone 10 s later.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"

namespace scenarios {

// At the bike's pick-up spot its summon button shows with the bike's code; its offer accepted, the hero
// rides a bike of the hub's (hidden, carried by it; the trace's "Motorcycle") with the bike's camera, and
// the bike drives it a few metres; the exit button leaves a parked bike, which is gone 10 s later.
void CheckDriving(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_NE(hub, nullptr);
    run.ExpectBy(1.5, "the bike's summon button at its pick-up spot",
                 [&] { return Shown(hub->MotorCycleSpwanButton) && hub->RewardCount == 0; });
    run.ExpectBy(2.5, "on the hub's bike, the hero carried by it", [&] {
        return run.Described()["hub"]["ride"] == "Motorbike" && !hub->SelectedPlayer->activeSelf() &&
               Shown(hub->MotorCycleCamera) && hub->MotorbikePrefab;
    });
    EXPECT_EQ(run.TracedAction(), "Motorcycle");
    engine::Ref<engine::SceneObject> ridden = hub->MotorbikePrefab;
    const engine::Vector3 mounted = ridden->transform().position();
    run.ExpectBy(10.8, "the bike ridden a few metres, the hero carried along", [&] {
        return ridden && engine::Vector3::Distance(ridden->transform().position(), mounted) > 3 &&
               engine::Vector3::Distance(hub->SelectedPlayer->transform().position(), ridden->transform().position()) < 1;
    });
    run.ExpectBy(11.5, "off the bike, with a parked bike beside the hero", [&] {
        return run.Described()["hub"]["ride"].is_null() && hub->SelectedPlayer->activeSelf() && hub->DummyMotorbikePrefab &&
               !ridden;
    });
    engine::Ref<engine::SceneObject> parked = hub->DummyMotorbikePrefab;
    EXPECT_FALSE(run.PlayUntil(20, [&] { return !parked; })) << "the parked bike stays 10 s";
    run.ExpectBy(23.5, "the parked bike gone", [&] { return !parked; });
}

}  // namespace scenarios
