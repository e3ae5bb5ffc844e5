#include <algorithm>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/LogLevel.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavPolygonMesh.h"
#include "engine/navigation/NavigationWorld.h"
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

// The area follows its surfaces: a move of one or of its parent, new triangles, a new area.
TEST_F(Navigation, TheAreaFollowsWhatChangesItsSurfaces) {
    SceneObject& deck = *world().Find("deck");
    auto nearestOnDeck = [](Vector3 expected) {
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(Vector3::zero, hit, 1000, 1 << 3));
        EXPECT_TRUE(hit.position == expected) << hit.position.ToString();
    };
    nearestOnDeck({28, 3, 0});
    deck.transform().SetPosition({40, 3, 0});
    nearestOnDeck({38, 3, 0});
    SceneObject& carrier = Create("carrier");
    deck.transform().SetParent(&carrier.transform());
    nearestOnDeck({38, 3, 0});
    carrier.transform().SetPosition({0, 0, 10});
    nearestOnDeck({38, 3, 8});
    auto& surface = *deck.GetComponent<NavMeshSurface>();
    surface.AddRectangle({-20, 0, -10}, {2, 2});
    nearestOnDeck({19, 3, 0});
    surface.SetArea(1);
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition(Vector3::zero, hit, 1000, 1 << 3));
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

namespace {

// Ground of 2 m squares, 12 by 12 (x and z from -12 to 12), without the squares that `hole` marks.
class Paths : public engine::testing::EngineTest {
protected:
    static constexpr int kCells = 12;
    static constexpr float kCell = 2.0f;

    template <class Hole>
    NavMeshSurface& Ground(Hole hole, const char* name = "ground") {
        NavMeshSurface& surface = Create(name).AddComponent<NavMeshSurface>();
        for (int z = 0; z < kCells; ++z)
            for (int x = 0; x < kCells; ++x)
                if (!hole(x, z))
                    surface.AddRectangle({(x + 0.5f) * kCell - kCells, 0, (z + 0.5f) * kCell - kCells}, {kCell, kCell});
        return surface;
    }
    // Every point of the path lies on the walkable area.
    static void ExpectOnTheArea(const std::vector<Vector3>& corners) {
        for (std::size_t i = 0; i + 1 < corners.size(); ++i)
            for (float t = 0; t <= 1.0f; t += 0.05f) {
                const Vector3 point = Vector3::Lerp(corners[i], corners[i + 1], t);
                NavMeshHit hit;
                EXPECT_TRUE(NavMesh::SamplePosition(point, hit, 0.01f, NavMesh::AllAreas)) << point.ToString();
            }
    }
    static float Length(const std::vector<Vector3>& corners) {
        float length = 0;
        for (std::size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
        return length;
    }
};

// A square hole of 3 by 3 cells in the middle (x and z from -4 to 2), and an L: the north-east
// quarter missing, so a walk from the south-east to the north-west turns round its inner corner.
TEST_F(Paths, PathsGoAroundHolesAndBordersByTheirCorners) {
    struct Case {
        const char* what;
        bool (*hole)(int, int);
        Vector3 from, to;
        std::vector<Vector3> corners;  // that the path turns at, in order
        float shortest;                // the length of the shortest way
    };
    const Case cases[] = {
        {"around the hole",
         [](int x, int z) { return x >= 4 && x <= 6 && z >= 4 && z <= 6; },
         {-8, 0, -3},
         {8, 0, -3},
         {{2, 0, -4}},
         16.20f},
        {"round the inner corner of an L",
         [](int x, int z) { return x >= 6 && z >= 6; },
         {8, 0, -2},
         {-2, 0, 8},
         {{0, 0, 0}},
         2 * std::sqrt(68.0f)},
        {"straight across open ground", [](int, int) { return false; }, {-8, 0, -8}, {8, 0, 8}, {}, std::sqrt(512.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshSurface& ground = Ground(c.hole);
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(c.from, c.to, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
        const std::vector<Vector3>& corners = path.corners();
        EXPECT_TRUE(corners.front() == c.from);
        EXPECT_TRUE(corners.back() == c.to);
        auto at = corners.begin();
        for (const Vector3& turn : c.corners) {
            at = std::find(at, corners.end(), turn);
            EXPECT_NE(at, corners.end()) << "no turn at " << turn.ToString();
        }
        ExpectOnTheArea(corners);
        EXPECT_GE(Length(corners), c.shortest - 1e-3f);
        EXPECT_LE(Length(corners), c.shortest * 1.02f);
        ground.gameObject().SetActive(false);
    }
}

TEST_F(Paths, AnUnreachableTargetGivesAPartialPathAndAnOffAreaEndNone) {
    // A moat of cells along x = 8 cuts the east strip off.
    Ground([](int x, int) { return x == 8; });
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {10, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    EXPECT_TRUE(path.corners().back() == Vector3(4, 0, 0)) << path.corners().back().ToString();
    EXPECT_FALSE(NavMesh::CalculatePath({-6, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
}

// The grid finds what a look at every triangle finds, near and far from the area, above and below it:
// the same triangle (the nearest, the lower index of equals) and the same point, to the bit.
void ExpectSampleMatchesEveryTriangle(NavigationWorld& navigation, const Vector3& p, float reach) {
    const NavPolygonMesh& mesh = navigation.mesh();
    float best = reach * reach;
    int expected = -1;
    Vector3 point;
    for (int t = 0; t < static_cast<int>(mesh.polygons().size()); ++t) {
        const NavPolygon& polygon = mesh.polygons()[static_cast<std::size_t>(t)];
        const Vector3 on = NavPolygonMesh::ClosestOnTriangle(p, mesh.vertex(polygon.vertex[0]),
                                                             mesh.vertex(polygon.vertex[1]), mesh.vertex(polygon.vertex[2]));
        const float d = (on - p).sqrMagnitude();
        if (d > best || (expected >= 0 && d == best)) continue;
        best = d, expected = t, point = on;
    }
    int found = -1;
    NavMeshHit hit;
    ASSERT_EQ(navigation.SampleNear(p, hit, reach, NavMesh::AllAreas, found), expected >= 0)
        << p.ToString() << " " << reach;
    EXPECT_EQ(found, expected) << p.ToString() << " " << reach;
    if (expected >= 0) {
        EXPECT_TRUE(hit.position.x == point.x && hit.position.y == point.y && hit.position.z == point.z)
            << p.ToString() << " " << reach;
    }
}

void ExpectSamplesMatchEveryTriangle(RandomGenerator& random, int samples, float low, float high, float longestReach) {
    for (int i = 0; i < samples; ++i) {
        const Vector3 p{random.Range(-30.0f, 30.0f), random.Range(low, high), random.Range(-30.0f, 30.0f)};
        ExpectSampleMatchesEveryTriangle(NavigationWorld::Get(), p, random.Range(0.5f, longestReach));
    }
}

TEST_F(Paths, SamplingThroughTheGridMatchesEveryTriangle) {
    Ground([](int x, int z) { return (x * 7 + z * 3) % 5 == 0; });
    SceneObject& deck = Create("deck");
    deck.transform().SetPosition({3, 2.5f, -20});
    deck.AddComponent<NavMeshSurface>().AddRectangle(Vector3::zero, {6, 6});
    RandomGenerator random(7);
    ExpectSamplesMatchEveryTriangle(random, 400, -3.0f, 6.0f, 25.0f);
    // Just above the ground and over its holes, where the nearest triangle is near and the cells next
    // to the point's own are left out unless one of them may hold a nearer one.
    ExpectSamplesMatchEveryTriangle(random, 4000, 0.0f, 0.3f, 2.0f);
    // On the squares' corners, sides and diagonals, where two triangles or more lie equally near.
    for (float z = -13; z <= 13; z += 0.5f)
        for (float x = -13; x <= 13; x += 0.5f)
            for (float y : {0.0f, 0.2f}) ExpectSampleMatchesEveryTriangle(NavigationWorld::Get(), {x, y, z}, 1.5f);
}

// A walker's sample tries its last triangle first; whichever triangle that is (on the ground, on a deck
// above it, far off, or none at all), the point and the triangle found are those of a plain sample.
TEST_F(Paths, TheTriangleTriedFirstNeverChangesTheSample) {
    Ground([](int x, int z) { return (x * 5 + z) % 7 == 0; });
    SceneObject& deck = Create("deck");
    deck.transform().SetPosition({2, 1.5f, 2});
    deck.AddComponent<NavMeshSurface>().AddRectangle(Vector3::zero, {6, 6});
    NavigationWorld& navigation = NavigationWorld::Get();
    const int triangles = static_cast<int>(navigation.mesh().polygons().size());
    RandomGenerator random(11);
    for (int i = 0; i < 200; ++i) {
        const Vector3 p{random.Range(-15.0f, 15.0f), random.Range(-1.0f, 4.0f), random.Range(-15.0f, 15.0f)};
        const float reach = random.Range(0.2f, 6.0f);
        int plain = -1;
        NavMeshHit expected;
        const bool found = navigation.SampleNear(p, expected, reach, NavMesh::AllAreas, plain);
        for (int hint : {random.Range(0, triangles), triangles - 1, triangles + 5, plain}) {
            int polygon = hint;
            NavMeshHit hit;
            ASSERT_EQ(navigation.SampleNear(p, hit, reach, NavMesh::AllAreas, polygon), found) << p.ToString();
            EXPECT_EQ(polygon, plain) << p.ToString() << " tried " << hint;
            EXPECT_TRUE(hit.position.x == expected.position.x && hit.position.y == expected.position.y &&
                        hit.position.z == expected.position.z)
                << p.ToString() << " tried " << hint;
        }
    }
}

// An agent's path keeps its radius from the borders of the area, a square's length from its ends
// (an end beside a wall is walked up to): round a hole's corners, round the inner corner of an L,
// along the area's edge. Through a gap narrower than the agent it takes the middle. Round a corner
// the path runs from one setback to the next as a chord, a little nearer than the radius.
TEST_F(Paths, AnAgentsPathKeepsItsRadiusFromTheBorders) {
    struct Case {
        const char* what;
        bool (*hole)(int, int);
        Vector3 from, to;
        float radius;
        float least;  // the least clearance along the path
        Vector3 via;  // a point it passes (its end, where nothing more is asked)
    };
    const Case cases[] = {
        {"round the hole",
         [](int x, int z) { return x >= 4 && x <= 6 && z >= 4 && z <= 6; },
         {-8, 0, -3},
         {8, 0, -3},
         0.5f,
         0.45f,
         {8, 0, -3}},
        {"round the inner corner of an L",
         [](int x, int z) { return x >= 6 && z >= 6; },
         {8, 0, -2},
         {-2, 0, 8},
         0.5f,
         0.45f,
         {-2, 0, 8}},
        {"along the edge", [](int, int) { return false; }, {-11.9f, 0, -8}, {-11.9f, 0, 8}, 0.5f, 0.5f, {-11.5f, 0, 0}},
        // x from 0 to 2, in a wall along z 0 to 2: the middle, 1 m from each side, and the chord on the
        // way in from the setback south of the wall's end.
        {"through a gap of 2 m",
         [](int x, int z) { return z == 6 && x != 6; },
         {-6, 0, -6},
         {6, 0, 6},
         1.5f,
         0.8f,
         {1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshSurface& ground = Ground(c.hole);
        // How far a point is from the nearest square that is not walkable, or from the area's edge.
        const auto clearance = [&](const Vector3& p) {
            float least = std::min(kCells - std::abs(p.x), kCells - std::abs(p.z));
            for (int z = 0; z < kCells; ++z)
                for (int x = 0; x < kCells; ++x) {
                    if (!c.hole(x, z)) continue;
                    const float x0 = x * kCell - kCells, z0 = z * kCell - kCells;
                    const float dx = std::max({x0 - p.x, 0.0f, p.x - x0 - kCell});
                    const float dz = std::max({z0 - p.z, 0.0f, p.z - z0 - kCell});
                    least = std::min(least, std::sqrt(dx * dx + dz * dz));
                }
            return least;
        };
        SceneObject& walker = Create("walker");
        walker.transform().SetPosition(c.from);
        auto& agent = walker.AddComponent<NavMeshAgent>();
        agent.radius = c.radius;
        NavMeshPath path;
        ASSERT_TRUE(agent.CalculatePath(c.to, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
        const std::vector<Vector3>& corners = path.corners();
        EXPECT_TRUE(corners.front() == c.from);
        EXPECT_TRUE(corners.back() == c.to);
        ExpectOnTheArea(corners);
        float least = Mathf::Infinity, missed = Mathf::Infinity;
        for (std::size_t i = 0; i + 1 < corners.size(); ++i)
            for (float t = 0; t <= 1.0f; t += 0.01f) {
                const Vector3 point = Vector3::Lerp(corners[i], corners[i + 1], t);
                missed = std::min(missed, Vector3::Distance(point, c.via));
                if (Vector3::Distance(point, c.from) > kCell && Vector3::Distance(point, c.to) > kCell)
                    least = std::min(least, clearance(point));
            }
        EXPECT_GE(least, c.least);
        EXPECT_LT(missed, 0.05f);
        ground.gameObject().SetActive(false);
        engine::Destroy(walker);
    }
}

// An agent whose body something else moves: it offers where to go, and follows the body.
TEST_F(Paths, AnAgentThatDoesNotMoveItsObjectSteersAroundTheHole) {
    Ground([](int x, int z) { return x >= 4 && x <= 6 && z >= 4 && z <= 6; });
    SceneObject& walker = Create("walker");
    walker.transform().SetPosition({-8, 0, -1});
    auto& agent = walker.AddComponent<NavMeshAgent>();
    agent.updatePosition = false;
    ASSERT_TRUE(agent.SetDestination({8, 0, -0.5f}));
    Step();
    ASSERT_GT(agent.path().corners().size(), 2u);  // it goes round
    EXPECT_TRUE(agent.steeringTarget() == agent.path().corners()[1]);
    EXPECT_TRUE(walker.transform().position() == Vector3(-8, 0, -1));  // the agent left it alone
    EXPECT_GT(agent.desiredVelocity().magnitude(), 0.0f);
    EXPECT_GT(Vector3::Distance(agent.nextPosition(), {-8, 0, -1}), 0.0f);
    // Walk the body by the desired velocity, as a motor would, until it is there.
    for (int frame = 0; frame < 60 * 20 && agent.remainingDistance() > 0.05f; ++frame) {
        walker.transform().SetPosition(walker.transform().position() + agent.desiredVelocity() * Time::deltaTime());
        Step();
        NavMeshHit hit;
        ASSERT_TRUE(NavMesh::SamplePosition(walker.transform().position(), hit, 0.05f, NavMesh::AllAreas))
            << walker.transform().position().ToString();
    }
    EXPECT_NEAR(Vector3::Distance(walker.transform().position(), {8, 0, -0.5f}), 0.0f, 0.1f);
}

}  // namespace
