// The district's traffic in the real game scene: the tour's walk along the road meets it, and the
// summary counts it; a device with little memory gets less of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "TourFixture.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "kits/traffic/TrafficManager.h"
#include "scenes/SceneRegistry.h"
#include "scenes/Tour.h"

namespace {

class WorldTraffic : public scenarios::TourScenario {
protected:
    // Seconds of the run, counted from the tour's entry into the world.
    static double InTheWorld(double seconds) { return scenes::kTourWorldEntry + seconds; }
    TrafficManager& Traffic() { return *world().FindObjectOfType<TrafficManager>(); }
    // Ground distance from the hero to the nearest traffic car that is out.
    float NearestCar(const engine::Vector3& hero) {
        std::vector<engine::SceneObject*> cars;
        world().FindGameObjectsWithTag("TrafficCar", cars);
        float nearest = INFINITY;
        for (const engine::SceneObject* car : cars) {
            if (car->transform().parent() != &Traffic().transform()) continue;  // the car's model and shell
            const engine::Vector3 at = car->transform().position();
            nearest = std::min(nearest, engine::Vector3::Distance({at.x, 0, at.z}, {hero.x, 0, hero.z}));
        }
        return nearest;
    }
};

TEST_F(WorldTraffic, TheToursWalkAlongTheRoadMeetsTrafficThatKeepsClearOfTheHero) {
    StartAtSplash();
    Play(InTheWorld(39));
    ASSERT_EQ(engine::Scenes::activeSceneIndex(), scenes::kGameWorld);
    const engine::Transform& hero = world().FindWithTag("Player")->transform();
    float nearest = INFINITY;
    for (double t = InTheWorld(39); t < InTheWorld(54); t += 1.0 / 60) {
        Play(t);
        const float now = NearestCar(hero.position());
        ASSERT_GT(now, 2.5f) << "at " << t << " s";
        nearest = std::min(nearest, now);
    }
    EXPECT_LT(nearest, 15.0f);
    Play(InTheWorld(55));
    nlohmann::json summary;
    scenes::DescribeRun(summary);
    EXPECT_EQ(summary["traffic"]["cars"], 40);
    EXPECT_GT(summary["traffic"]["removed"], 0);
    EXPECT_EQ(summary["traffic"]["readded"], summary["traffic"]["removed"]);
}

TEST_F(WorldTraffic, ADeviceWithLittleMemoryGetsTheReducedTraffic) {
    for (const int megabytes : {4000, 4001}) {
        SCOPED_TRACE(megabytes);
        engine().application().SetSystemMemorySize(megabytes);
        scenes::RegisterScenes(engine().scenes());
        engine().scenes().LoadNow(scenes::kGameWorld, world());
        Step(2);
        const bool reduced = megabytes <= 4000;
        EXPECT_EQ(Traffic().vehicleCount, reduced ? 7 : 40);
        EXPECT_EQ(Traffic().vehiclesInTraffic(), reduced ? 7 : 40);
        EXPECT_EQ(Traffic().RemovalRadius(), reduced ? 150 : 160);
    }
}

}  // namespace
