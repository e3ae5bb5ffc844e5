#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/Terrain.h"
#include "engine/navigation/TerrainData.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

class Navigation : public engine::testing::EngineTest {
protected:
    // A 20 x 20 square of walkable ground at y = 0 (area 0), and a 4 x 4 deck at y = 3 (area 3).
    Navigation() {
        SceneObject& ground = Create("ground");
        ground.AddComponent<NavMeshSurface>().AddRectangle(Vector3::zero, {20, 20});
        SceneObject& deck = Create("deck");
        deck.transform().SetPosition({30, 3, 0});
        auto& surface = deck.AddComponent<NavMeshSurface>();
        surface.AddRectangle(Vector3::zero, {4, 4});
        surface.SetArea(3);
    }
    NavMeshAgent& Walker(const Vector3& at) {
        SceneObject& object = Create("walker");
        object.transform().SetPosition(at);
        return object.AddComponent<NavMeshAgent>();
    }
};

TEST_F(Navigation, SamplePositionFindsTheNearestWalkablePointWithinReach) {
    struct Case {
        const char* what;
        Vector3 from;
        float reach;
        int mask;
        bool found;
        Vector3 at;
    };
    const Case cases[] = {
        {"straight above the ground", {2, 3, 1}, 5, NavMesh::AllAreas, true, {2, 0, 1}},
        {"beyond the edge", {12, 0, 0}, 5, NavMesh::AllAreas, true, {10, 0, 0}},
        {"out of reach", {2, 3, 1}, 2, NavMesh::AllAreas, false, {}},
        {"near the deck, all areas", {30, 4, 0}, 2, NavMesh::AllAreas, true, {30, 3, 0}},
        {"near the deck, its area left out", {30, 4, 0}, 100, 1 << 0, true, {10, 0, 0}},
        {"only the deck's area", {0, 0, 0}, 1000, 1 << 3, true, {28, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.from, hit, c.reach, c.mask), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (c.found) {
            EXPECT_TRUE(hit.position == c.at) << hit.position.ToString();
            EXPECT_NEAR(hit.distance, Vector3::Distance(c.from, c.at), 1e-4f);
        }
    }
    world().Find("ground")->SetActive(false);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({2, 3, 1}, hit, 5, NavMesh::AllAreas));
}

TEST_F(Navigation, AnAgentWalksToItsDestinationAndStopsThere) {
    NavMeshAgent& agent = Walker({-8, 0.5f, -8});
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.transform().position() == Vector3(-8, 0, -8));  // placed on the ground
    ASSERT_TRUE(agent.SetDestination({6, 2, 6}));
    EXPECT_TRUE(agent.destination() == Vector3(6, 0, 6));
    EXPECT_FALSE(agent.pathPending());
    float fastest = 0;
    for (int frame = 0; frame < 60 * 10 && agent.remainingDistance() > agent.stoppingDistance; ++frame) {
        Step();
        fastest = std::max(fastest, agent.velocity().magnitude());
    }
    EXPECT_TRUE(agent.transform().position() == Vector3(6, 0, 6));
    EXPECT_LE(fastest, agent.speed + 1e-3f);
    EXPECT_NEAR(fastest, agent.speed, 0.1f);
    EXPECT_TRUE(agent.hasPath());
    EXPECT_NEAR(agent.remainingDistance(), 0.0f, 1e-3f);
    Step();
    EXPECT_TRUE(agent.velocity() == Vector3::zero);
    // Facing the way it walked: north-east.
    EXPECT_NEAR(agent.transform().eulerAngles().y, 45.0f, 0.5f);
}

TEST_F(Navigation, AStoppedAgentKeepsItsPathAndGoesOnWhenResumed) {
    NavMeshAgent& agent = Walker({-8, 0, 0});
    agent.stoppingDistance = 1.0f;
    agent.SetDestination({8, 0, 0});
    StepSeconds(1);
    agent.SetIsStopped(true);
    const Vector3 heldAt = agent.transform().position();
    StepSeconds(1);
    EXPECT_TRUE(agent.transform().position() == heldAt);
    EXPECT_TRUE(agent.velocity() == Vector3::zero);
    agent.SetIsStopped(false);
    StepSeconds(6);
    EXPECT_NEAR(agent.remainingDistance(), 1.0f, 1e-3f);
    EXPECT_NEAR(agent.transform().position().x, 7.0f, 1e-3f);
}

TEST_F(Navigation, AnAgentOffTheAreaCannotWalk) {
    NavMeshAgent& agent = Walker({0, 50, 0});
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
    EXPECT_TRUE(Logged(LogLevel::Warning, "NavMeshAgent of \"walker\" is not on the navigation area; it cannot walk."));
    EXPECT_TRUE(agent.Warp({3, 0.2f, 3}));
    EXPECT_TRUE(agent.transform().position() == Vector3(3, 0, 3));
    EXPECT_TRUE(agent.SetDestination({4, 0, 3}));
    agent.ResetPath();
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.remainingDistance(), 0.0f);
}

TEST_F(Navigation, TerrainHeightIsSampledBetweenTheGridPoints) {
    auto data = std::make_shared<TerrainData>();
    data->SetHeightmapResolution(3);
    data->SetSize({100, 50, 100});
    data->SetHeights({0, 0, 0, 0, 1, 0, 0, 0.5f, 0});  // a peak of 50 m at the centre
    SceneObject& land = Create("land");
    land.transform().SetPosition({-50, 10, -50});
    auto& terrain = land.AddComponent<Terrain>();
    terrain.SetTerrainData(data);
    EXPECT_EQ(Terrain::activeTerrain(), &terrain);
    EXPECT_FLOAT_EQ(terrain.SampleHeight({0, 0, 0}), 50.0f);     // the peak
    EXPECT_FLOAT_EQ(terrain.SampleHeight({25, 99, 0}), 25.0f);   // half way down to the east edge
    EXPECT_FLOAT_EQ(terrain.SampleHeight({0, 0, 50}), 25.0f);    // the north edge's middle: 0.5
    EXPECT_FLOAT_EQ(terrain.SampleHeight({500, 0, 500}), 0.0f);  // beyond the corner: the corner
    data->SetHeights({1, 2});
    EXPECT_TRUE(Logged(LogLevel::Warning, "Terrain heights: 2 values given for a 3 by 3 grid; the change is refused."));
    EXPECT_FLOAT_EQ(data->GetHeight(1, 1), 50.0f);
    data->SetHeightmapResolution(1);
    EXPECT_EQ(data->heightmapResolution(), 2);
    land.SetActive(false);
    EXPECT_EQ(Terrain::activeTerrain(), nullptr);
}

}  // namespace
