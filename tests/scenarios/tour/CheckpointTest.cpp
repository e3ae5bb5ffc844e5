// A checkpoint takes the hero out of whatever it is doing and puts it, and the vehicles its segment
// uses, where the segment starts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SegmentRun.h"
#include "abilities/core/zkThirdPersonController.h"
#include "abilities/flying/zkSoftFlying.h"
#include "abilities/swimming/zkSwimming.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/LogLevel.h"
#include "engine/physics/RigidBody.h"
#include "kits/third_person/health/vHealthController.h"
#include "scenes/tour/Checkpoint.h"
#include "scenes/tour/TourLayout.h"
#include "vehicles/motorcycle/zkMotorcycleRiderBasic.h"

namespace {

using scenarios::SegmentRun;

class Checkpoint : public SegmentRun {
protected:
    const scenes::tour::CheckpointLayout& Layout(const std::string& name) {
        for (const auto& checkpoint : scenes::tour::kCheckpoints)
            if (name == checkpoint.segment) return checkpoint;
        ADD_FAILURE() << name;
        return scenes::tour::kCheckpoints[0];
    }
    bool Warned(const std::string& text) {
        for (const auto& line : log().entries())
            if (line.level == engine::LogLevel::Warning && line.message.find(text) != std::string::npos) return true;
        return false;
    }
};

// The hero on the motorbike, in a flight or under water, hurt: the checkpoint of the wall run puts it on
// foot at rest beside the bike, which it parks beyond the ramp.
TEST_F(Checkpoint, EndsWhatTheHeroDoesAndPlacesItAndTheVehiclesAtRest) {
    struct Case {
        const char* segment;  // played until the hero is busy with something
        double by;
        const char* busy;
        std::function<bool(engine::SceneObject&)> isBusy;
    };
    const Case cases[] = {
        {"motorcycle", 3, "riding the bike",
         [](engine::SceneObject& hero) {
             return hero.GetComponent<zkMotorcycleRiderBasic>()->RiderState() ==
                    zkMotorcycleRider::MotorcycleRidingState::Riding;
         }},
        {"soft flying", 3, "flying", [](engine::SceneObject& hero) { return hero.GetComponent<zkSoftFlying>()->isOnAction; }},
        {"swimming", 20, "under water",
         [](engine::SceneObject& hero) {
             return hero.GetComponent<zkSwimming>()->SwimMode() == zkSwimming::SwimModeAnimatorState::UnderWater;
         }},
    };
    const auto& wallRun = Layout("wall run");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.busy);
        Start(c.segment);
        engine::SceneObject& hero = Hero();
        ASSERT_TRUE(PlayUntil(c.by, [&] { return c.isBusy(hero); }));
        auto& health = *hero.GetComponent<vHealthController>();
        health.ChangeHealth(30);

        ASSERT_TRUE(scenes::ApplyCheckpoint(world(), "wall run"));
        EXPECT_FALSE(c.isBusy(hero));
        EXPECT_EQ(hero.transform().parent(), nullptr);
        EXPECT_TRUE(hero.transform().position() == wallRun.hero);
        EXPECT_TRUE(hero.GetComponent<engine::RigidBody>()->velocity() == engine::Vector3::zero);
        EXPECT_FLOAT_EQ(health.currentHealth, health.MaxHealth());
        const engine::Transform& bike = world().Find("Motorbike")->transform();
        EXPECT_TRUE(bike.position() == wallRun.vehicles[0].position);
        // And so it stays: on foot where it was put (its segment's input still held moves it a little).
        Step(2);
        EXPECT_FALSE(c.isBusy(hero));
        EXPECT_LT(engine::Vector3::Distance(hero.transform().position(), wallRun.hero), 0.2f);
        EXPECT_LT(engine::Vector3::Distance(bike.position(), wallRun.vehicles[0].position), 0.2f);
    }
}

TEST_F(Checkpoint, AnUnknownCheckpointOrAWorldWithoutAHeroMovesNothing) {
    EXPECT_FALSE(scenes::ApplyCheckpoint(world(), "wall run"));
    EXPECT_TRUE(Warned("Checkpoint \"wall run\": no hero in this scene"));
    EXPECT_FALSE(scenes::ApplyCheckpoint(world(), "the moon"));
    EXPECT_TRUE(Warned("Checkpoint \"the moon\": there is no such checkpoint"));
}

}  // namespace
