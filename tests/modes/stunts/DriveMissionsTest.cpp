// The drive missions: the distance task, the car handler's rams and its finish and fail zones.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "abilities/core/zkHealthController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Text.h"
#include "hero/hub/HeroPlayerSkinsHandler.h"
#include "hero/hud/HeroUIManager.h"
#include "kits/car_physics/XVB_CarBuilder.h"
#include "kits/car_physics/XVB_CarController.h"
#include "modes/stunts/CarHandler.h"
#include "modes/stunts/FinishPointHandler.h"
#include "modes/stunts/HeroDistanceTracker.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Both fixtures test the missions without real driving. DistanceTask places the car by hand and
// plays one frame so that HeroDistanceTracker can measure it, while CarZones calls CarHandler's
// trigger and collision callbacks directly and reads the outcome from the controller, the hub and
// the HUD. Delayed effects, such as the pop-up and the success panel, are checked by playing time
// past their delay.
class DistanceTask : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        Build([&](engine::World& world) {
            car = &world.CreateObject("Car");
            task = &world.CreateObject("HeroDistanceTracker").AddComponent<HeroDistanceTracker>();
            line = &world.CreateObject("distanceCoveredText").AddComponent<engine::Text>();
            popup = &world.CreateObject("popupMessage");
            popupText = &popup->AddComponent<engine::Text>();
        });
        // The references are set before the first Step, so the tracker has its texts and pop-up
        // from its first frame on.
        task->distanceCoveredText = line;
        task->popupMessage = popup;
        task->popupText = popupText;
        Step();
    }

    // Moves the car in one jump. The frame played afterwards lets the tracker see the new
    // position, so each call gives one measurement.
    void DriveTo(const Vector3& at) {
        car->transform().SetPosition(at);
        Step();
    }

    SceneObject* car = nullptr;
    HeroDistanceTracker* task = nullptr;
    engine::Text* line = nullptr;
    SceneObject* popup = nullptr;
    engine::Text* popupText = nullptr;
};

TEST_F(DistanceTask, StraightLineMetresToTheGoalThenAHundredMoreFromThere) {
    task->SetTargetCarTransform(&car->transform());
    task->StartDistanceCount();
    struct Leg {
        Vector3 to;
        float goalAfter;
        const char* lineAfter;
    };
    // The car starts at the origin. At z = 500 the first goal is met and the start moves there, so
    // z = 1099 reads 1099 - 500 = 599 of 600, and z = 1100 meets the second goal and raises it to
    // 700.
    const Leg legs[] = {
        {{0, 0, 499}, 500, " 499.0 / 500 m"},
        {{0, 0, 500}, 600, " 500.0 / 500 m"},  // complete: the next task starts here, 600 further
        {{0, 0, 1099}, 600, " 599.0 / 600 m"},
        {{0, 0, 1100}, 700, " 600.0 / 600 m"},
    };
    for (const Leg& leg : legs) {
        DriveTo(leg.to);
        EXPECT_EQ(task->totalDistance, leg.goalAfter) << leg.to.z;
        // On a completing leg the line still shows the goal just met, " 500.0 / 500 m", although
        // totalDistance is already 600: the text is not rewritten with the new goal in that frame.
        EXPECT_EQ(line->text(), leg.lineAfter);
    }
    EXPECT_TRUE(popup->activeSelf()) << "the completion's pop-up shows";
    EXPECT_EQ(popupText->text(), "Task Complete!");
    // Counted from the last leg, which completed a task and so showed the pop-up; it has to be
    // gone within 3.1 s.
    StepSeconds(3.1);
    EXPECT_FALSE(popup->activeSelf());
}

TEST_F(DistanceTask, ACircleNeverCompletesAndANewCarKeepsTheGoalButNotTheMeasure) {
    task->SetTargetCarTransform(&car->transform());
    task->StartDistanceCount();
    for (int degrees = 0; degrees <= 720; degrees += 10) {
        const float a = static_cast<float>(degrees) * 3.14159265f / 180;
        // A circle of radius 240 through the starting point: its farthest point, at 180 degrees,
        // is 480 m away, just short of the 500 m goal. Two laps cover about 3000 m, so a tracker
        // that summed the path would complete here.
        DriveTo({240 * std::sin(a), 0, 240 - 240 * std::cos(a)});
    }
    EXPECT_EQ(task->totalDistance, 500);
    task->StopDistanceCount();
    // This jump is far beyond the goal but happens while counting is stopped, so it must neither
    // complete the task nor count later.
    DriveTo({0, 0, 1000});
    task->StartDistanceCount();
    DriveTo({0, 0, 1400});
    // Measured from z = 1000, where counting restarted: 1400 - 1000 = 400. The old start at the
    // origin would give 1400 and complete the task.
    EXPECT_NEAR(task->distanceCovered, 400, 1e-3);
    EXPECT_EQ(task->totalDistance, 500);
}

// A built car with its CarHandler, and one zone whose tag decides what entering it means. The zone
// is tagged as a finish by default; the fail test changes the tag before the car enters.
class CarZones : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        Build([&](engine::World& world) {
            hub = &world.CreateObject("HeroPlayerSkinsHandler").AddComponent<HeroPlayerSkinsHandler>();
            hud = &world.CreateObject("HeroUIManager").AddComponent<HeroUIManager>();
            SceneObject& car = world.CreateObject("Car");
            controller = &XVB_BuildCar(car);
            handler = &car.AddComponent<CarHandler>();
            zone = &world.CreateObject("Finish");
            zone->SetTag("FinishPoint");
            zoneCollider = &zone->AddComponent<engine::BoxCollider>();
            finish = &zone->AddComponent<FinishPointHandler>();
            hub->MegaRampSuccessPannel = &world.CreateObject("MegaRampSuccessPannel");
            // Both panels begin hidden, so a panel found active later was shown by the handler.
            hub->MegaRampSuccessPannel->SetActive(false);
            hub->MegaRampFailPannel = &world.CreateObject("MegaRampFailPannel");
            hub->MegaRampFailPannel->SetActive(false);
            hud->XVB_Canvas = &world.CreateObject("XVB_Canvas");
        });
        Step();
    }

    HeroPlayerSkinsHandler* hub = nullptr;
    HeroUIManager* hud = nullptr;
    XVB_CarController* controller = nullptr;
    CarHandler* handler = nullptr;
    SceneObject* zone = nullptr;
    engine::BoxCollider* zoneCollider = nullptr;
    FinishPointHandler* finish = nullptr;
};

TEST_F(CarZones, AFinishStopsTheCarAndMovesTheLevelOnOncePerRunWrappingAtTheLevelsCount) {
    hub->MegaRampBool = true;
    hub->MegaRamps.assign(3, {});  // three ramp levels
    // With three levels the valid counts are 0 to 2, so starting at the last one makes the next
    // finish wrap: 2 + 1 = 3 becomes 0.
    hub->MegaRampCount = 2;
    controller->throttleInput = 1;
    handler->OnTriggerEnter(*zoneCollider);
    // Read without playing a frame: the finish itself must release the throttle and apply the full
    // brake within the callback.
    EXPECT_EQ(controller->throttleInput, 0);
    EXPECT_EQ(controller->brakeInput, 1);
    EXPECT_EQ(hub->MegaRampCount, 0);
    // A second entry in the same run would otherwise move the count from 0 to 1 and skip a level.
    handler->OnTriggerEnter(*zoneCollider);
    EXPECT_EQ(hub->MegaRampCount, 0) << "entering the zone again counts no second finish";
    // Brackets the panel's delay: still hidden at 1.9 s after the finish, shown by 2.1 s.
    StepSeconds(1.9);
    EXPECT_FALSE(hub->MegaRampSuccessPannel->activeSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(hub->MegaRampSuccessPannel->activeSelf());
}

// MegaRampBool is left unset here, unlike in the finish test, so the fail zone has no ramp level
// to fail and the fail panel must stay hidden.
TEST_F(CarZones, AFailZoneOutsideTheLevelsOnlyHidesTheCarCanvas) {
    zone->SetTag("Fail");
    handler->OnTriggerEnter(*zoneCollider);
    EXPECT_FALSE(hud->XVB_Canvas->activeSelf());
    EXPECT_FALSE(hub->MegaRampFailPannel->activeSelf());
}

TEST_F(CarZones, RammingAnEnemyPushesItTheSameWayAtAnyDistanceAndHurtsIt) {
    // The car stands at the origin and the enemy along +x. If the push grew with the distance
    // between them, the enemy at 60 m would be thrown three times as fast as the one at 20 m.
    for (const float far : {20.0f, 60.0f}) {
        SceneObject* enemy = nullptr;
        engine::BoxCollider* box = nullptr;
        Build([&](engine::World& world) {
            enemy = &world.CreateObject("Enemy");
            enemy->SetTag("Enemy");
            enemy->transform().SetPosition({far, 0, 0});
            enemy->AddComponent<engine::RigidBody>().SetMass(100);
            box = &enemy->AddComponent<engine::BoxCollider>();
            auto& health = enemy->AddComponent<zkHealthController>();
            health.maxHealth = 1000;
            health.currentHealth = 1000;
        });
        // Lets the new enemy's components start before the hit reaches them.
        Step();
        engine::Collision hit;
        // The collision is filled in by hand, because at these distances the two bodies never
        // touch.
        hit.collider = box;
        hit.gameObject = enemy;
        handler->OnCollisionEnter(hit);
        StepPhysics(1);
        const auto* body = enemy->GetComponent<engine::RigidBody>();
        // A push of 3000 on a mass of 100 gives 30 m/s along x after one physics step. Only x is
        // compared, so a fall along y does not matter.
        EXPECT_NEAR(body->velocity().x, 3000.0f / 100, 0.05f) << far;
        // One ram takes 200 of the 1000 health, also regardless of the distance.
        EXPECT_NEAR(enemy->GetComponent<zkHealthController>()->currentHealth, 800, 1e-3) << far;
    }
}

}  // namespace
