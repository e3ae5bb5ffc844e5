// The tour's driving levels: the offer each one's zone opens, accepted; the mega ramp's car driven over
// the course and through its finish, the parking car stopped on its spot, each finish staged with its
// camera and confetti and followed by the success panel, the level index moved on; each level left from
// its success panel, the hero back on foot and the finish camera off.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarCamera.h"
#include "modes/stunts/FinishPointHandler.h"
#include "scenes/world/RampAndParkingLayout.h"

namespace scenarios {

namespace {


// Where the first course's finish zone begins, north of its start.
float FirstFinishZ() {
    namespace w = scenes::world;
    const w::CourseRow& course = w::kCourses[0];
    const float run = course.deckHeight / std::tan(w::kCourseSlope * 3.14159265f / 180);
    return w::kCourseRampFrom + 2 * run + course.deckLength + w::kCourseFinishGap - w::kFinishSize.z * 0.5f;
}

// The finish zone of the level shown among `levels`.
const FinishPointHandler* FinishOf(const HeroPlayerSkinsHandler::Objects& levels) {
    for (const auto& level : levels)
        if (Shown(level)) return level->GetComponentInChildren<FinishPointHandler>();
    return nullptr;
}

// The finish staged: its camera and confetti on, the car camera and controls off.
bool FinishStaged(const FinishPointHandler& finish) {
    const HeroUIManager* hud = HeroUIManager::instance.get();
    if (!hud || !Shown(finish.FinishPointCamera) || hud->XVB_Camera->gameObject().activeSelf() ||
        Shown(hud->XVB_Canvas))
        return false;
    for (const auto& confetti : finish.FinishPointConfetti)
        if (!Shown(confetti)) return false;
    return !finish.FinishPointConfetti.empty();
}

}  // namespace

void CheckMegaRamp(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_NE(hub, nullptr);
    run.ExpectBy(3, "the mega ramp's offer opened by its zone", [&] { return Shown(hub->MegaRampPannel); });
    run.ExpectBy(4, "the level with its car at the start, the hero out of sight", [&] {
        return run.Described()["hub"]["mode"] == "MegaRamp" && hub->RampSpawnVehicle && !Shown(hub->SelectedPlayer);
    });
    const engine::Ref<engine::SceneObject> car = hub->RampSpawnVehicle;
    const int course = hub->MegaRampCount;
    const FinishPointHandler* finish = FinishOf(hub->MegaRamps);
    ASSERT_NE(finish, nullptr);
    run.ExpectBy(26, "the car over the course and through the finish",
                 [&] { return car && car->transform().position().z > FirstFinishZ(); });
    EXPECT_LT(std::abs(car->transform().position().x - scenes::world::kMegaRampStart.x),
              scenes::world::kCourseWidth * 0.5f)
        << "it kept to the course";
    run.ExpectBy(26, "the finish staged, the next course named", [&] {
        return FinishStaged(*finish) && hub->MegaRampCount == (course + 1) % static_cast<int>(hub->MegaRamps.size());
    });
    run.ExpectBy(29, "the success panel", [&] { return Shown(hub->MegaRampSuccessPannel); });
    run.ExpectBy(30, "out of the level from its panel, the car gone, the hero back, the finish camera off", [&] {
        return run.Described()["hub"]["mode"].is_null() && !car && Shown(hub->SelectedPlayer) && !hub->MegaRampBool &&
               !Shown(finish->FinishPointCamera) && !Shown(hub->MegaRamps[static_cast<std::size_t>(course)]);
    });
}

void CheckCarParking(SegmentRun& run) {
    HeroPlayerSkinsHandler* hub = HeroPlayerSkinsHandler::Instance.get();
    ASSERT_NE(hub, nullptr);
    run.ExpectBy(4, "the first parking level with its car at the start", [&] {
        return run.Described()["hub"]["mode"] == "CarParking" && hub->CarParkingSpawnVehicle &&
               Shown(hub->CarParking[0]);
    });
    const engine::Ref<engine::SceneObject> car = hub->CarParkingSpawnVehicle;
    const FinishPointHandler* finish = FinishOf(hub->CarParking);
    ASSERT_NE(finish, nullptr);
    namespace w = scenes::world;
    const engine::Vector3 spot =
        w::kParkingLevels[0] + engine::Vector3{w::kParkingSpotOffsets[0], 0, w::kParkingSpotAhead};
    run.ExpectBy(18.5, "the car at rest on its spot between the parked cars", [&] {
        if (!car) return false;
        const engine::Vector3 at = car->transform().position();
        const auto* body = car->GetComponent<engine::RigidBody>();
        return std::abs(at.x - spot.x) < w::kParkingSpotSize.x * 0.5f &&
               std::abs(at.z - spot.z) < w::kParkingSpotSize.z * 0.5f && body && body->velocity().magnitude() < 0.3f;
    });
    run.ExpectBy(18.5, "the finish staged, the next parking level named",
                 [&] { return FinishStaged(*finish) && hub->CarParkingCount == 1; });
    run.ExpectBy(21.5, "the success panel", [&] { return Shown(hub->CarParkingSuccessPannel); });
    run.ExpectBy(21, "out of the level from its panel, the car gone, the hero back, the finish camera off", [&] {
        return run.Described()["hub"]["mode"].is_null() && !car && Shown(hub->SelectedPlayer) && !hub->CarParkingBool &&
               !Shown(finish->FinishPointCamera) && !Shown(hub->CarParking[0]);
    });
}

}  // namespace scenarios
