// The pedestrian pool: made once, a minute in, on devices with 4000 MB or more; each pass switches the far
// ones off and places the switched-off ones on the nearest free waypoints; a dead one goes back to the pool
// 5 s later.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestEngine.h"
#include "kits/third_person/ai/vWaypointArea.h"
#include "kits/third_person/health/vHealthController.h"
#include "modes/population/PedestrianManager.h"
#include "modes/population/vDamageAudio.h"
#include "shell/analytics/Ram3LevelToggle.h"

namespace {

using engine::Vector3;

struct PoolSetup {
    int memoryMB = 8000;
    int poolSize = 50;
    std::vector<std::vector<Vector3>> areas;  // waypoints, by area
    bool tierLate = false;                    // the memory tier's object is switched on 10 s in
};

class PoolRun : public engine::testing::TestEngine {
public:
    void Make(const PoolSetup& setup) {
        engine().application().SetSystemMemorySize(setup.memoryMB);
        Build([&](engine::World& world) {
            tier = &world.CreateObject("Ram3LevelToggle");
            tier->AddComponent<Ram3LevelToggle>();
            if (setup.tierLate) tier->SetActive(false);
            player = &world.CreateObject("Player").transform();
            engine::SceneObject& walker = world.CreateObject("Pedestrian");
            walker.AddComponent<engine::AudioSource>();
            walker.AddComponent<vHealthController>();
            auto& hurt = walker.AddComponent<vDamageAudio>();
            hurt.damageAudioClips = {engine::AudioClip::Create("Ouch", 0.5f), engine::AudioClip::Create("Ow", 0.5f)};
            walker.GetComponent<vHealthController>()->onDead.AddListener(&hurt, &vDamageAudio::Dead);
            walker.SetActive(false);
            pool = &world.CreateObject("PedestrianManager").AddComponent<PedestrianManager>();
            pool->pedestrianPrefabs = {&walker};
            pool->poolSize = setup.poolSize;
            pool->player = player;
            for (const auto& points : setup.areas) {
                auto& area = world.CreateObject("Area").AddComponent<vWaypointArea>();
                for (const Vector3& point : points) {
                    auto& waypoint = world.CreateObject("Waypoint", &area.transform()).AddComponent<vWaypoint>();
                    waypoint.transform().SetPosition(point);
                    area.waypoints.emplace_back(&waypoint);
                }
                pool->waypointAreas.emplace_back(&area);
            }
        });
        if (setup.tierLate) {
            StepSeconds(10);
            tier->SetActive(true);
        }
    }
    // Where the active pedestrians stand, nearest the origin first.
    std::vector<float> Placed() const {
        std::vector<float> spots;
        for (const auto& pedestrian : pool->pooledPedestrians)
            if (pedestrian->activeSelf()) spots.push_back(pedestrian->transform().position().magnitude());
        std::sort(spots.begin(), spots.end());
        return spots;
    }
    engine::SceneObject* Standing(float at) const {
        for (const auto& pedestrian : pool->pooledPedestrians)
            if (pedestrian->activeSelf() && std::abs(pedestrian->transform().position().magnitude() - at) < 1e-3f)
                return pedestrian.get();
        return nullptr;
    }

    engine::SceneObject* tier = nullptr;
    engine::Transform* player = nullptr;
    PedestrianManager* pool = nullptr;
};

class Pool : public ::testing::Test, public PoolRun {};

const std::vector<Vector3> kLine{{10, 0, 0}, {0, 0, 20}, {-30, 0, 0}, {0, 0, -50}, {50.5f, 0, 0}};

TEST(PedestrianPool, IsMadeAMinuteInOnADeviceOf4000MBOrMore) {
    struct Row {
        int memoryMB;
        bool late;
        std::size_t pooled;
    };
    for (const Row row : {Row{4000, false, 50}, Row{3999, false, 0}, Row{8000, true, 50}}) {
        PoolRun run;
        run.Make({.memoryMB = row.memoryMB, .areas = {kLine}, .tierLate = row.late});
        run.StepSeconds(59.9 - (row.late ? 10 : 0));
        EXPECT_TRUE(run.pool->pooledPedestrians.empty() && run.Placed().empty()) << row.memoryMB;
        run.StepSeconds(0.2);
        EXPECT_EQ(run.pool->pooledPedestrians.size(), row.pooled) << row.memoryMB << (row.late ? ", tier late" : "");
    }
}

// Nearest first, one a waypoint, every candidate within 50 (a waypoint exactly 50 away is one); a
// pedestrian exactly 50 away stays on, one beyond goes off.
TEST_F(Pool, APassPlacesTheNearestFreeWaypointsInTurnAndSwitchesTheFarOnesOff) {
    Make({.poolSize = 3, .areas = {{kLine[0], kLine[1]}, {kLine[2], kLine[3], kLine[4]}}});
    StepSeconds(60.1);
    EXPECT_EQ(Placed(), (std::vector<float>{10, 20, 30}));
    player->SetPosition({20, 0, 0});  // 50 from the pedestrian at -30
    StepSeconds(1);
    EXPECT_NE(Standing(30), nullptr);
    player->SetPosition({20.5f, 0, 0});
    StepSeconds(1);
    EXPECT_EQ(Standing(30), nullptr);
    EXPECT_NE(Standing(50.5f), nullptr) << "the one switched off is placed again, nearer the player";
}

// A taken waypoint (a pedestrian within 2 m of it) is passed over: the next nearest gets the pedestrian.
TEST_F(Pool, ATakenNearestWaypointDoesNotHoldUpTheRest) {
    Make({.poolSize = 3, .areas = {{{10, 0, 0}, {11, 0, 0}, {20, 0, 0}}}});
    StepSeconds(60.1);
    EXPECT_EQ(Placed(), (std::vector<float>{10, 20}));
}

// A dead pedestrian lies 5 s, even when a pass has switched it off meanwhile, then goes back to the pool
// alive; its hurt sounds never play over one another.
TEST_F(Pool, ADeadPedestrianGoesBackToThePoolFiveSecondsLater) {
    Make({.poolSize = 1, .areas = {{{10, 0, 0}}}});
    StepSeconds(60.1);
    engine::SceneObject* pedestrian = Standing(10);
    ASSERT_NE(pedestrian, nullptr);
    auto& hurt = *pedestrian->GetComponent<vDamageAudio>();
    auto& source = *pedestrian->GetComponent<engine::AudioSource>();
    hurt.OnReceiveDamage(vDamage{10});
    hurt.OnReceiveDamage(vDamage{10});
    EXPECT_EQ(source.oneShotCount(), 1);
    StepSeconds(0.6);
    hurt.OnReceiveDamage(vDamage{10});
    EXPECT_EQ(source.oneShotCount(), 2);

    auto& health = *pedestrian->GetComponent<vHealthController>();
    health.TakeDamage(vDamage{1000});
    ASSERT_TRUE(health.isDead);
    player->SetPosition({100, 0, 0});
    StepSeconds(1.5);
    ASSERT_FALSE(pedestrian->activeSelf()) << "switched off by a pass";
    StepSeconds(3.4);
    EXPECT_TRUE(health.isDead);
    StepSeconds(0.2);
    EXPECT_FALSE(health.isDead);
    EXPECT_EQ(health.currentHealth, health.MaxHealth());
    player->SetPosition(Vector3::zero);
    StepSeconds(1.1);
    EXPECT_TRUE(pedestrian->activeSelf());
}

}  // namespace
