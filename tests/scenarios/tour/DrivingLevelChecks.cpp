// The tour's mega ramp: the offer its zone opens, accepted; the level's car driven over the course and
// through its finish; the level left, the hero back on foot.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SegmentChecks.h"
#include "SegmentRun.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "scenes/world/RampAndParkingLayout.h"

namespace scenarios {

namespace {

bool Shown(const HeroPlayerSkinsHandler::ObjectRef& object) { return object && object->activeSelf(); }

// Where the first course's finish zone begins, north of its start.
float FirstFinishZ() {
    namespace w = scenes::world;
    const w::CourseRow& course = w::kCourses[0];
    const float run = course.deckHeight / std::tan(w::kCourseSlope * 3.14159265f / 180);
    return w::kCourseRampFrom + 2 * run + course.deckLength + w::kCourseFinishGap - w::kFinishSize.z * 0.5f;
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
    run.ExpectBy(26, "the car over the course and through the finish",
                 [&] { return car && car->transform().position().z > FirstFinishZ(); });
    EXPECT_LT(std::abs(car->transform().position().x - scenes::world::kMegaRampStart.x),
              scenes::world::kCourseWidth * 0.5f)
        << "it kept to the course";
    run.ExpectBy(29, "out of the level, the car gone and the hero back", [&] {
        return run.Described()["hub"]["mode"].is_null() && !car && Shown(hub->SelectedPlayer) && !hub->MegaRampBool;
    });
}

}  // namespace scenarios
