// The jungle stunt: its timeline from the accept to the drive (with and without a level camera), the
// course's endings and their latches, and a restart that leaves nothing of the start before.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "kits/car_physics/XVB_CarCamera.h"
#include "kits/car_physics/XVB_CarController.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "modes/stunts/HeroJungleStuntGameManager.h"
#include "scenes/world/CourseTrigger.h"
#include "scenes/world/ModesBuilder.h"
#include "tests/modes/shooting/ModesFixture.h"

namespace {

using engine::LogLevel;
using engine::Preferences;
using modes_testing::ModesRun;
using Manager = HeroJungleStuntGameManager;

constexpr int kStuntGrant = 27;

bool Drivable(const Manager& manager) {
    const engine::SceneObject* car = manager.playerVehicle.get();
    const XVB_CarController* controller = car ? car->GetComponent<XVB_CarController>() : nullptr;
    return controller && controller->enabled();
}

// The stunt started by its mission button.
Manager& StartStunt(ModesRun& run) {
    run.StartModes().EnterJungleStuntMode();
    return *Manager::Instance;
}

int Logged(ModesRun& run, const std::string& message) {
    int count = 0;
    for (const auto& line : run.log().entries()) count += line.message == message;
    return count;
}

// The course stands at once and the loading goes at 3 s; the level camera shows it from 3 to 6 s, then the
// car camera takes the car, which can be driven; the skip and reset buttons come 3 s later. Without a level
// camera the car is handed over at 3 s. The car HUD's exit stays hidden, and the car has the level's top
// speed.
TEST(JungleStunt, TheCourseIsShownThenTheCarIsHandedOver) {
    struct Case {
        bool levelCamera;
        float drivableAt;  // s from the accept
    };
    for (const Case& timeline : {Case{true, 6}, Case{false, 3}}) {
        SCOPED_TRACE(timeline.levelCamera ? "with a level camera" : "without one");
        ModesRun run;
        HeroPlayerSkinsHandler& hub = run.StartModes();
        Manager& manager = *Manager::Instance;
        if (!timeline.levelCamera) manager.levelCamera.Reset();
        const engine::Ref<engine::SceneObject> exit = &run.world().CreateObject("XVBCarExitButton");
        run.hud->XVBCarExitButton = exit;
        run.hud->XVB_Canvas = &run.world().CreateObject("XVB_Canvas");
        hub.MobileVideoReward(kStuntGrant);
        EXPECT_TRUE(hub.JungleStuntBool);
        EXPECT_FALSE(ModesRun::Shown(hub.SelectedPlayer));
        ASSERT_TRUE(manager.playerVehicle);
        EXPECT_FLOAT_EQ(manager.playerVehicle->GetComponent<XVB_CarController>()->maxSpeed, 70);
        run.Step(2);
        EXPECT_TRUE(manager.currentLevel);
        EXPECT_EQ(manager.containerJumpText->text(), "Jumped: 0 / 2");
        run.StepSeconds(timeline.drivableAt - 0.2f);
        EXPECT_FALSE(Drivable(manager));
        run.StepSeconds(0.3f);
        EXPECT_TRUE(Drivable(manager));
        EXPECT_FALSE(ModesRun::Shown(manager.loadingPanel));
        EXPECT_EQ(run.hud->XVB_Camera->target(), &manager.playerVehicle->transform());
        EXPECT_FALSE(ModesRun::Shown(manager.skipStuntButton));
        run.StepSeconds(3);
        EXPECT_TRUE(ModesRun::Shown(manager.skipStuntButton));
        EXPECT_FALSE(exit->activeSelf());
    }
}

// The first of success and fail decides: a fail after a success, a second success or a success panel after
// a fail change nothing; only a success stores the next level (the first after the last). Jumps count until
// an obstacle, whose sound plays once.
TEST(JungleStunt, TheFirstEndingDecidesTheLevel) {
    ModesRun run;
    Manager& manager = StartStunt(run);
    HeroPlayerSkinsHandler& hub = *run.hub;
    run.StepSeconds(7);
    manager.OnContainerJumped();
    EXPECT_EQ(manager.containerJumpText->text(), "Jumped: 1 / 2");
    manager.PlayObstacleSound();
    manager.PlayObstacleSound();
    manager.OnContainerJumped();
    EXPECT_EQ(manager.jumpedContainers, 1);
    EXPECT_FALSE(run.Logged(LogLevel::Warning, "Obstacle sound or background music AudioSource is missing."));
    manager.OnLevelComplete();
    manager.OnLevelComplete();
    manager.ShowFailPanel();
    EXPECT_EQ(Logged(run, "Level Complete! All stunts completed."), 2);
    EXPECT_EQ(Preferences::GetInt("CurrentLevelIndexStunt"), 1);
    EXPECT_FALSE(ModesRun::Shown(manager.failPanel));
    manager.ShowSuccessPanel();
    EXPECT_TRUE(ModesRun::Shown(manager.successPanel));

    manager.NextLevelJungleStunt();
    run.StepSeconds(1);
    EXPECT_EQ(manager.levelText->text(), "Level: 2");
    manager.ShowFailPanel();
    manager.OnLevelComplete();
    manager.ShowSuccessPanel();
    EXPECT_TRUE(ModesRun::Shown(manager.failPanel));
    EXPECT_FALSE(ModesRun::Shown(manager.successPanel)) << "no success over a fail";
    EXPECT_EQ(Preferences::GetInt("CurrentLevelIndexStunt"), 1);
    manager.RestartJungleStunt();
    run.StepSeconds(1);
    manager.OnLevelComplete();
    EXPECT_EQ(Preferences::GetInt("CurrentLevelIndexStunt"), 0) << "after the last level, the first";
    manager.LeaveJungleStunt();
    EXPECT_FALSE(hub.JungleStuntBool);
    EXPECT_FALSE(manager.playerVehicle);
    EXPECT_TRUE(ModesRun::Shown(hub.SelectedPlayer));
    manager.AcceptLevel();
    EXPECT_EQ(manager.levelText->text(), "Level: 1");
}

// A restart in the middle of the level camera starts the timeline afresh: the old start hands over no car.
TEST(JungleStunt, ARestartStopsTheRoutinesOfTheStartBefore) {
    ModesRun run;
    Manager& manager = StartStunt(run);
    run.StepSeconds(4);
    manager.RestartJungleStunt();
    run.StepSeconds(2.5f);
    EXPECT_FALSE(Drivable(manager)) << "6.5 s after the first start, 2.5 s after the restart";
    EXPECT_TRUE(ModesRun::Shown(manager.loadingPanel));
    run.StepSeconds(4);
    EXPECT_TRUE(Drivable(manager));
}

// The course's triggers, as a car drives into each in turn: over a container counts a jump; into the
// obstacle plays its sound and ends the count; off the lane fails with the fail sound; the finish's three
// lines play the effect, store the next level and show the success panel. The containers are boxes to
// jump, not gates to drive through.
TEST(JungleStunt, TheCourseTriggersDoTheirPart) {
    struct Case {
        const char* what;
        std::vector<const char*> triggers;
        int jumps;
        bool stuntOver, failed, succeeded;
        const char* lastSound;
    };
    const Case kCases[] = {
        {"both containers", {"Jumped_0", "Jumped_1"}, 2, false, false, false, "ContainerJump"},
        {"the obstacle, then a container", {"ObstacleHit", "Jumped_0"}, 0, true, false, false, "Obstacle"},
        {"off the lane", {"OffCourseEast"}, 0, true, true, false, "StuntFail"},
        {"the finish", {"Finish", "FinishLine", "SuccessLine"}, 0, true, false, true, "StuntComplete"},
    };
    for (const Case& course : kCases) {
        SCOPED_TRACE(course.what);
        ModesRun run;
        Manager& manager = StartStunt(run);
        run.StepSeconds(7);
        ASSERT_TRUE(manager.currentLevel);
        engine::Transform& built = manager.currentLevel->transform();
        for (const char* name : {"Container_0", "Container_1"}) {
            const engine::Transform* container = built.Find(name);
            ASSERT_NE(container, nullptr) << name;
            const auto* box = container->gameObject().GetComponent<engine::BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->isTrigger()) << name;
        }
        for (const char* name : course.triggers) {
            engine::Transform* trigger = built.Find(name);
            ASSERT_NE(trigger, nullptr) << name;
            trigger->gameObject().GetComponent<scenes::world::CourseTrigger>()->onVehicleEnter.Invoke();
        }
        EXPECT_EQ(manager.jumpedContainers, course.jumps);
        EXPECT_EQ(manager.isGameFinalized, course.stuntOver);
        EXPECT_EQ(ModesRun::Shown(manager.failPanel), course.failed);
        EXPECT_EQ(ModesRun::Shown(manager.successPanel), course.succeeded);
        EXPECT_EQ(Preferences::GetInt("CurrentLevelIndexStunt"), course.succeeded ? 1 : 0);
        ASSERT_TRUE(run.hub->backgroundMusic);
        EXPECT_EQ(run.hub->backgroundMusic->lastOneShot().name(), course.lastSound);
    }
}

// Only the stunt's car plays the course: another car (a traffic car crossing the course) driving off the lane
// fails nothing; the stunt's own car does.
TEST(JungleStunt, OnlyTheStuntsCarPlaysTheCourse) {
    ModesRun run;
    Manager& manager = StartStunt(run);
    run.StepSeconds(7);
    ASSERT_TRUE(manager.currentLevel && manager.playerVehicle);
    engine::Transform* offCourse = manager.currentLevel->transform().Find("OffCourseWest");
    ASSERT_NE(offCourse, nullptr);
    auto& trigger = *offCourse->gameObject().GetComponent<scenes::world::CourseTrigger>();
    engine::SceneObject& passing = run.world().Instantiate(*manager.vehicles.front(), {}, engine::Quaternion::identity);
    passing.SetActive(true);
    auto* passingBody = passing.GetComponentInChildren<engine::Collider>();
    auto* stuntBody = manager.playerVehicle->GetComponentInChildren<engine::Collider>();
    ASSERT_TRUE(passingBody && stuntBody);
    trigger.OnTriggerEnter(*passingBody);
    EXPECT_FALSE(ModesRun::Shown(manager.failPanel)) << "a car that is not the stunt's";
    trigger.OnTriggerEnter(*stuntBody);
    EXPECT_TRUE(ModesRun::Shown(manager.failPanel));
}

}  // namespace
