// The district's traffic in the real game scene: a device with little memory gets less of it. (The
// tour's walk along the road among it is a segment of the tour: tour/OnFootChecks.cpp.)
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/scenes/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "kits/traffic/TrafficManager.h"
#include "scenes/SceneRegistry.h"

namespace {

class WorldTraffic : public engine::testing::EngineTest {
protected:
    TrafficManager& Traffic() { return *world().FindObjectOfType<TrafficManager>(); }
};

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
